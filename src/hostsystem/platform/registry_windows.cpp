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
std::string utf8OfData(const std::vector<BYTE>& data)
{
    std::wstring wide(data.size() / sizeof(wchar_t), L'\0');
    std::copy_n(data.begin(), wide.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(wide.data()));
    return wideToUtf8(wide);
}

// The whole of a value's data, however long, and its type.
LONG readValue(HKEY key, const std::wstring& name, DWORD& type, std::vector<BYTE>& data)
{
    for (;;) {
        DWORD size = 0;
        LONG result = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
        if (result != ERROR_SUCCESS)
            return result;
        data.resize(size);
        result = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
        // A value that grew between the two calls is measured again.
        if (result == ERROR_MORE_DATA)
            continue;
        data.resize(size);
        return result;
    }
}

// The Windows registry through its wide-character functions, so that names and texts outside the
// system's 8-bit code page arrive whole, answering by the 8-bit functions' size rules:
//  - the room offered is counted in characters for a text, as the 8-bit functions counted it,
//    and in bytes for other data, so an ASCII text fits, or does not, exactly as through them;
//  - a size told back, of data read or of data that did not fit, is in the bytes the caller
//    receives: UTF-8 for a text;
//  - data that does not fit gives ERROR_MORE_DATA and leaves the buffer as it was.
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
        DWORD valueType = REG_NONE;
        std::vector<BYTE> data;
        const LONG result = readValue(openedKey(key), utf8ToWide(valueName), valueType, data);
        if (result != ERROR_SUCCESS)
            return result;
        const std::size_t room = std::min<std::size_t>(size, buffer.size());
        type = valueType;
        if (isText(valueType)) {
            const std::string text = utf8OfData(data);
            size = static_cast<std::uint32_t>(text.size());
            if (data.size() > room * sizeof(wchar_t))
                return ERROR_MORE_DATA;
            // The rest of the buffer stays as it was.
            buffer.replace(0, std::min(text.size(), buffer.size()), text);
            return ERROR_SUCCESS;
        }
        size = static_cast<std::uint32_t>(data.size());
        if (data.size() > room)
            return ERROR_MORE_DATA;
        std::copy(data.begin(), data.end(), buffer.begin());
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
