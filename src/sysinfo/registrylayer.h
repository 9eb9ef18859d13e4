#pragma once

#include <cstdint>
#include <string>

namespace tavesko {

// A root key, such as HKEY_LOCAL_MACHINE, as the 32-bit value the registry functions know it by.
using RegistryRoot = std::uint32_t;
// An open key; 0 is no key.
using RegistryHandle = std::uintptr_t;
// The registry functions' result: 0 on success, otherwise a system error code.
using RegistryResult = std::int32_t;

inline constexpr RegistryRoot HkeyLocalMachine = 0x80000002u;

inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

// Access rights asked for when a key is opened. KeyRead is every right to read a key; whatever
// lies outside it is a right to change something.
inline constexpr std::uint32_t KeyQueryValue = 0x0001;
inline constexpr std::uint32_t KeyRead = 0x20019;

inline constexpr RegistryResult ErrorSuccess = 0;
inline constexpr RegistryResult ErrorFileNotFound = 2;
inline constexpr RegistryResult ErrorAccessDenied = 5;
inline constexpr RegistryResult ErrorInvalidHandle = 6;
inline constexpr RegistryResult ErrorMoreData = 234;

// The three registry calls the system information lookup makes, and nothing more, so that the
// lookup runs unchanged on the Windows registry and on a stand-in store. Texts are UTF-8; the
// Windows layer converts them to and from UTF-16 around each call.
class RegistryLayer {
public:
    virtual ~RegistryLayer() = default;

    // Opens subKey under root with the rights access asks for; key receives the open key, or 0
    // when the result is not 0.
    virtual RegistryResult openKey(RegistryRoot root, const std::string& subKey,
                                   std::uint32_t access, RegistryHandle& key)
        = 0;

    // Reads the value valueName of an open key into the start of buffer. On entry size is the
    // room in buffer in bytes; on return it is the size of the value's data, and type its type.
    // Data that does not fit gives ErrorMoreData. A layer may lengthen buffer when it converts a
    // text, so only a size past buffer's own length means the data did not fit.
    virtual RegistryResult queryValue(RegistryHandle key, const std::string& valueName,
                                      std::uint32_t& type, std::string& buffer, std::uint32_t& size)
        = 0;

    // Closes an open key; closing 0 or a key already closed fails harmlessly.
    virtual RegistryResult closeKey(RegistryHandle key) noexcept = 0;
};

} // namespace tavesko
