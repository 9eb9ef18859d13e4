#include "../hostsystem.h"
#include "../memoryregistry.h"
#include "../systeminfocandidates.h"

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

} // namespace

std::unique_ptr<RegistryLayer> makeHostRegistry()
{
    auto store = std::make_unique<MemoryRegistry>();
    const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP");
    if (const auto chosen = chooseSystemInfo(desktops.toStdString(), findOnPath))
        store->setText(SysInfoCommandKey, SysInfoCommandValue, commandLineOf(*chosen));
    return store;
}

} // namespace tavesko
