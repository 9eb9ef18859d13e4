#pragma once

#include "registrylayer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

// What reading one registry value gave.
enum class KeyValueRead {
    Found,
    // The key or the value is missing, or the value does not fit.
    NotFound,
    // The value has no data at all: the lookup cannot go on and gives up at once.
    NoData,
};

// Finds the System Information program through the registry and starts it.
class SystemInfoLauncher {
public:
    SystemInfoLauncher(RegistryLayer& registry, FileProbe& files, ProgramStarter& starter);

    // Starts the program that the registry names, or shows that system information is
    // unavailable when none can be started.
    void StartSysInfo(MessageShower& messages);

    // Reads one value as text into KeyVal: a REG_SZ as it stands, a REG_DWORD as a signed decimal
    // number; any other type leaves KeyVal as it was. NotFound empties KeyVal; NoData leaves it as
    // it was. The key is closed on every path.
    KeyValueRead GetKeyValue(const RegistryRoot& KeyRoot, const std::string& KeyName,
                             const std::string& SubKeyRef, std::string& KeyVal);

private:
    std::optional<std::string> findCommand();
    bool startCommand(const std::string& command);

    RegistryLayer& m_registry;
    FileProbe& m_files;
    ProgramStarter& m_starter;
};

} // namespace tavesko
