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

} // namespace

QStringList sessionRestartCommand(const QStringList& startArguments,
                                  const QStringList& proposedCommand)
{
    if (proposedCommand.isEmpty() || !keepsUserSettings(startArguments)
        || keepsUserSettings(proposedCommand))
        return proposedCommand;
    return proposedCommand + QStringList{QLatin1String(UserSettingsOption)};
}

} // namespace tavesko
