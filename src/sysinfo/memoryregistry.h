#pragma once

#include "registrylayer.h"

#include <map>
#include <string>

namespace tavesko {

// A registry held in memory, answering as the Windows registry functions do: names compare
// without regard to case, a missing key or value gives ErrorFileNotFound, data larger than the
// room offered gives ErrorMoreData with the size it needs. Its keys all lie under
// HKEY_LOCAL_MACHINE, and a key exists once a value has been put in it. It is read as a user
// who is not an administrator reads that root: an open that asks for any right beyond reading
// gives ErrorAccessDenied.
class MemoryRegistry final : public RegistryLayer {
public:
    void setValue(const std::string& subKey, const std::string& valueName, std::uint32_t type,
                  std::string data);
    // A REG_SZ, stored as the registry stores texts, with a final NUL.
    void setText(const std::string& subKey, const std::string& valueName, const std::string& text);

    RegistryResult openKey(RegistryRoot root, const std::string& subKey, std::uint32_t access,
                           RegistryHandle& key) override;
    RegistryResult queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                              std::string& buffer, std::uint32_t& size) override;
    RegistryResult closeKey(RegistryHandle key) noexcept override;

private:
    struct Value {
        std::uint32_t type;
        std::string data;
    };
    using Values = std::map<std::string, Value>;

    std::map<std::string, Values> m_keys;
    std::map<RegistryHandle, const Values*> m_open;
    RegistryHandle m_lastHandle = 0;
};

} // namespace tavesko
