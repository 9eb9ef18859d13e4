#include "../hostsystem.h"
#include "systemtext_windows.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace tavesko {

namespace {

// Predefined keys are 32-bit values sign-extended to a handle, as the system headers build them.
HKEY rootKey(RegistryRoot root)
{
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(root)));
}

HKEY openedKey(RegistryHandle key)
{
    return reinterpret_cast<HKEY>(key);
}

bool isText(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Texts come as UTF-16; a stray odd byte at the end is no character and is dropped.
std::string utf8OfData(const std::vector<BYTE>& data, DWORD size)
{
    std::wstring wide(size / sizeof(wchar_t), L'\0');
    std::copy_n(data.begin(), wide.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(wide.data()));
    return wideToUtf8(wide);
}

// The Windows registry through its wide-character functions, so that names and texts outside the
// system's 8-bit code page arrive whole. A text's data has as much room in characters as the
// caller offers in bytes, so an ASCII text fits, or does not, exactly as through the 8-bit
// functions; its size is then given in the bytes of its UTF-8 form.
class WindowsRegistry final : public RegistryLayer {
public:
    RegistryResult openKey(RegistryRoot root, const std::string& subKey, std::uint32_t access,
                           RegistryHandle& key) override
    {
        HKEY opened = nullptr;
        const LONG result
            = RegOpenKeyExW(rootKey(root), utf8ToWide(subKey).c_str(), 0, access, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<RegistryHandle>(opened) : 0;
        return result;
    }

    RegistryResult queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                              std::string& buffer, std::uint32_t& size) override
    {
        const std::wstring name = utf8ToWide(valueName);
        const DWORD room = std::min<DWORD>(size, static_cast<DWORD>(buffer.size()));
        std::vector<BYTE> data(std::size_t{room} * sizeof(wchar_t));
        DWORD valueType = REG_NONE;
        DWORD dataSize = static_cast<DWORD>(data.size());
        LONG result = RegQueryValueExW(openedKey(key), name.c_str(), nullptr, &valueType,
                                       data.data(), &dataSize);
        // With no room at all the call only measures the data.
        if (result == ERROR_SUCCESS && dataSize > data.size())
            result = ERROR_MORE_DATA;
        type = valueType;
        size = dataSize;
        if (result == ERROR_MORE_DATA && isText(valueType)) {
            // Read it whole only to tell its size in UTF-8.
            data.resize(dataSize);
            if (RegQueryValueExW(openedKey(key), name.c_str(), nullptr, &valueType, data.data(),
                                 &dataSize)
                == ERROR_SUCCESS)
                size = static_cast<std::uint32_t>(utf8OfData(data, dataSize).size());
            return ERROR_MORE_DATA;
        }
        if (result == ERROR_SUCCESS && !isText(valueType) && dataSize > room)
            result = ERROR_MORE_DATA;
        if (result != ERROR_SUCCESS)
            return result;
        if (isText(valueType)) {
            // The rest of the buffer stays as it was.
            const std::string text = utf8OfData(data, dataSize);
            buffer.replace(0, std::min<std::size_t>(text.size(), buffer.size()), text);
            size = static_cast<std::uint32_t>(text.size());
        } else {
            std::copy_n(data.begin(), dataSize, buffer.begin());
        }
        return ERROR_SUCCESS;
    }

    RegistryResult closeKey(RegistryHandle key) noexcept override
    {
        return RegCloseKey(openedKey(key));
    }
};

} // namespace

std::unique_ptr<RegistryLayer> makeHostRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

} // namespace tavesko
