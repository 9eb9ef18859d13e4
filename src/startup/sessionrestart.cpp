#include "sessionrestart.h"

#include "commandline.h"

#include <variant>

namespace tavesko {

namespace {

bool keepsUserSettings(const QStringList& arguments)
{
    const auto commandLine = readCommandLine(arguments);
    const auto* window = std::get_if<WindowRequest>(&commandLine);
    return window && window->place == SettingsPlace::UserFolder;
}

// Takes out "--start VALUE", "--start=VALUE" or the bare VALUE, and likewise for --round.
void removeRequest(QStringList& command, QLatin1String option, const QString& value)
{
    if (value.isEmpty())
        return;
    if (command.removeOne(option + QLatin1Char('=') + value))
        return;
    const qsizetype at = command.indexOf(value, 1);
    if (at < 0)
        return;
    if (command.at(at - 1) == option)
        command.remove(at - 1, 2);
    else
        command.remove(at);
}

// A session restored later is not the moment to start a countdown again: the length or round the
// program was started with is left out of the command that restores it.
QStringList withoutStartRequests(QStringList command)
{
    const auto commandLine = readCommandLine(command);
    const auto* window = std::get_if<WindowRequest>(&commandLine);
    if (!window)
        return command;
    removeRequest(command, QLatin1String("--start"), window->length);
    removeRequest(command, QLatin1String("--round"), window->roundKey);
    return command;
}

} // namespace

QStringList sessionRestartCommand(const QStringList& startArguments,
                                  const QStringList& proposedCommand)
{
    const QStringList command = withoutStartRequests(proposedCommand);
    if (command.isEmpty() || !keepsUserSettings(startArguments) || keepsUserSettings(command))
        return command;
    return command + QStringList{QLatin1String(UserSettingsOption)};
}

} // namespace tavesko
