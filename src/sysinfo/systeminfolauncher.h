#pragma once

#include "registrylayer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tavesko {

class FileProbe;
class MessageShower;
class ProgramStarter;

// Where the registry names the System Information program: first the full command, then the
// directory that holds it.
inline constexpr char SysInfoCommandKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char SysInfoCommandValue[] = "PATH";
inline constexpr char SysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char SysInfoLocationValue[] = "MSINFO";
inline constexpr char SysInfoProgramFile[] = "\\MSINFO32.EXE";

// The lookup only reads values. Asking for more, such as the rights to set values and create
// keys, is refused on HKEY_LOCAL_MACHINE to every user who is not an administrator.
inline constexpr std::uint32_t SysInfoKeyAccess = KeyQueryValue;
inline constexpr std::size_t ValueBufferSize = 1024;

inline constexpr char SysInfoUnavailableMessage[]
    = "La información del sistema no está disponible en este momento";

// A registry value with no data at all: the lookup cannot go on and gives up at once.
class EmptyRegistryValue : public std::runtime_error {
public:
    EmptyRegistryValue()
        : std::runtime_error("registry value without data")
    {
    }
};

// Finds the System Information program through the registry and starts it.
class SystemInfoLauncher {
public:
    SystemInfoLauncher(RegistryLayer& registry, FileProbe& files, ProgramStarter& starter);

    // Starts the program that the registry names, or shows that system information is
    // unavailable when none can be started.
    void StartSysInfo(MessageShower& messages);

    // Reads one value as text into KeyVal: a REG_SZ as it stands, a REG_DWORD as a signed decimal
    // number; any other type leaves KeyVal as it was. False, with KeyVal emptied, when the key or
    // the value is missing or the value does not fit; throws EmptyRegistryValue for a value
    // without data. The key is closed on every path.
    bool GetKeyValue(const RegistryRoot& KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

private:
    std::optional<std::string> findCommand();
    bool startCommand(const std::string& command);

    RegistryLayer& m_registry;
    FileProbe& m_files;
    ProgramStarter& m_starter;
};

} // namespace tavesko
