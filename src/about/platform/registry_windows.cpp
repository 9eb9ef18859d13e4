#include "../hostsystem.h"
#include "systemtext_windows.h"

#include <algorithm>
#include <windows.h>

namespace tavesko {

namespace {

// Predefined keys are 32-bit values sign-extended to a handle, as the system headers build them.
HKEY rootKey(RegistryRoot root)
{
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

bool isText(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// The Windows registry through its ANSI functions.
class WindowsRegistry final : public RegistryLayer {
public:
    RegistryResult openKey(RegistryRoot root, const std::string& subKey, std::uint32_t access,
                           RegistryHandle& key) override
    {
        HKEY opened = nullptr;
        const LONG result
            = RegOpenKeyExA(rootKey(root), utf8ToAnsi(subKey).c_str(), 0, access, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<RegistryHandle>(opened) : 0;
        return result;
    }

    RegistryResult queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                              std::string& buffer, std::uint32_t& size) override
    {
        DWORD valueType = REG_NONE;
        DWORD dataSize = std::min<DWORD>(size, static_cast<DWORD>(buffer.size()));
        const LONG result
            = RegQueryValueExA(reinterpret_cast<HKEY>(key), utf8ToAnsi(valueName).c_str(), nullptr,
                               &valueType, reinterpret_cast<BYTE*>(buffer.data()), &dataSize);
        type = valueType;
        size = dataSize;
        if (result == ERROR_SUCCESS && isText(valueType)) {
            // The data is in the code page; the rest of the buffer stays as it was.
            const std::string text = ansiToUtf8(std::string_view(buffer).substr(0, dataSize));
            buffer.replace(0, dataSize, text);
            size = static_cast<std::uint32_t>(text.size());
        }
        return result;
    }

    RegistryResult closeKey(RegistryHandle key) noexcept override
    {
        return RegCloseKey(reinterpret_cast<HKEY>(key));
    }
};

} // namespace

std::unique_ptr<RegistryLayer> makeHostRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

} // namespace tavesko
