#include "../hostsystem.h"
#include "sysinfo/memoryregistry.h"
#include "sysinfo/systeminfocandidates.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

namespace tavesko {

namespace {

std::string findOnPath(std::string_view program)
{
    const QString name = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
    return QStandardPaths::findExecutable(name).toStdString();
}

// Written for the starter's splitting: a program path with blanks or quotes is put in quotes,
// and a quote inside quotes is written three times.
std::string quotedProgram(const std::string& path)
{
    if (path.find_first_of(" \t\"") == std::string::npos)
        return path;
    std::string quoted = "\"";
    for (const char c : path)
        quoted += c == '"' ? std::string("\"\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string commandLineOf(const ChosenSystemInfo& chosen)
{
    std::string command = quotedProgram(chosen.path);
    if (!chosen.arguments.empty())
        command.append(" ").append(chosen.arguments);
    return command;
}

// A registry that names the desktop's own system information program where Windows names its
// own. PATH is searched the first time a key is opened, when system information is first asked
// for, and never at start-up.
class DesktopSystemInfoRegistry final : public RegistryLayer {
public:
    RegistryResult openKey(RegistryRoot root, const std::string& subKey, std::uint32_t access,
                           RegistryHandle& key) override
    {
        if (!m_searched)
            searchPath();
        return m_store.openKey(root, subKey, access, key);
    }

    RegistryResult queryValue(RegistryHandle key, const std::string& valueName, std::uint32_t& type,
                              std::string& buffer, std::uint32_t& size) override
    {
        return m_store.queryValue(key, valueName, type, buffer, size);
    }

    RegistryResult closeKey(RegistryHandle key) noexcept override { return m_store.closeKey(key); }

private:
    void searchPath()
    {
        m_searched = true;
        const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP");
        if (const auto chosen = chooseSystemInfo(desktops.toStdString(), findOnPath))
            m_store.setText(SysInfoCommandKey, SysInfoCommandValue, commandLineOf(*chosen));
    }

    MemoryRegistry m_store;
    bool m_searched = false;
};

} // namespace

std::unique_ptr<RegistryLayer> makeHostRegistry()
{
    return std::make_unique<DesktopSystemInfoRegistry>();
}

} // namespace tavesko
