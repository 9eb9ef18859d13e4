#include "systeminfolauncher.h"

#include "fileprobe.h"
#include "messageshower.h"
#include "programstarter.h"
#include "version.h"

namespace tavesko {

namespace {

// Closes the key when the lookup leaves, whichever way it leaves; an open that failed left 0.
class OpenedKey {
public:
    explicit OpenedKey(RegistryLayer& registry)
        : m_registry(registry)
    {
    }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() { m_registry.closeKey(m_key); }

    RegistryHandle& handle() { return m_key; }

private:
    RegistryLayer& m_registry;
    RegistryHandle m_key = 0;
};

// Texts are stored with a final NUL, which is not part of them; data without one keeps all of it.
std::string keptData(const std::string& buffer, std::uint32_t size)
{
    const std::size_t length = buffer[size - 1] == '\0' ? size - 1 : size;
    return buffer.substr(0, length);
}

// Little-endian; data shorter than four bytes counts as if the missing high bytes were zero.
std::int32_t dwordOf(const std::string& data)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < data.size() && i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << (8 * i);
    return static_cast<std::int32_t>(value);
}

} // namespace

SystemInfoLauncher::SystemInfoLauncher(RegistryLayer& registry, FileProbe& files,
                                       ProgramStarter& starter)
    : m_registry(registry)
    , m_files(files)
    , m_starter(starter)
{
}

void SystemInfoLauncher::StartSysInfo(MessageShower& messages)
{
    if (const std::optional<std::string> command = findCommand())
        if (startCommand(*command))
            return;
    messages.showMessage(SysInfoUnavailableMessage, ProgramTitle);
}

std::optional<std::string> SystemInfoLauncher::findCommand()
{
    std::string command;
    // The full command is trusted as it stands: it may carry arguments, so it is not a file name.
    switch (GetKeyValue(HkeyLocalMachine, SysInfoCommandKey, SysInfoCommandValue, command)) {
    case KeyValueRead::Found:
        return command;
    case KeyValueRead::NoData:
        return std::nullopt;
    case KeyValueRead::NotFound:
        break;
    }
    if (GetKeyValue(HkeyLocalMachine, SysInfoLocationKey, SysInfoLocationValue, command)
        == KeyValueRead::Found) {
        const std::string program = command + SysInfoProgramFile;
        // Quoted, because the directory usually has blanks: unquoted, Windows would first try
        // to start whatever program C:\Program.exe or its like happened to be.
        if (m_files.isOrdinaryFile(program))
            return '"' + program + '"';
    }
    return std::nullopt;
}

bool SystemInfoLauncher::startCommand(const std::string& command)
{
    // A value of another type leaves the command empty, and an empty command starts nothing.
    return !command.empty() && m_starter.start(command);
}

KeyValueRead SystemInfoLauncher::GetKeyValue(const RegistryRoot& KeyRoot,
                                             const std::string& KeyName,
                                             const std::string& SubKeyRef, std::string& KeyVal)
{
    OpenedKey key(m_registry);
    if (m_registry.openKey(KeyRoot, KeyName, SysInfoKeyAccess, key.handle()) != ErrorSuccess) {
        KeyVal.clear();
        return KeyValueRead::NotFound;
    }
    std::string buffer(ValueBufferSize, '\0');
    auto size = static_cast<std::uint32_t>(ValueBufferSize);
    std::uint32_t type = 0;
    // Data cut to the buffer would start the wrong program: too long counts as not there.
    if (m_registry.queryValue(key.handle(), SubKeyRef, type, buffer, size) != ErrorSuccess
        || size > buffer.size()) {
        KeyVal.clear();
        return KeyValueRead::NotFound;
    }
    if (size == 0)
        return KeyValueRead::NoData;
    const std::string data = keptData(buffer, size);
    if (type == RegSz)
        KeyVal = data;
    else if (type == RegDword)
        KeyVal = std::to_string(dwordOf(data));
    return KeyValueRead::Found;
}

} // namespace tavesko
