/*
 * Turns the program's arguments into either a text with an exit code or the place where the
 * settings file is kept. All options are checked before one is acted on, so a single unknown
 * option wins over help, version and the settings choice. A new option has to be added to the
 * usage text, to isKnown and to readCommandLine together.
 */
#include "commandline.h"

#include "version.h"

#include <algorithm>

namespace tavesko {

namespace {

constexpr char UserSettingsOption[] = "--user-settings";

QString usage()
{
    return QStringLiteral(
        "Usage: tavesko [--user-settings] [--version | --help]\n"
        "A countdown timer for timed exercises such as chess problems.\n"
        "\n"
        "      --user-settings  keep the settings file pelmo.ini in the user's own\n"
        "                       configuration folder ($XDG_CONFIG_HOME/tavesko, usually\n"
        "                       ~/.config/tavesko; %APPDATA%\\Tavesko on Windows) instead of\n"
        "                       the current directory\n"
        "  -v, --version        show the version and exit\n"
        "  -h, --help           show this help and exit\n");
}

bool isOneOf(const QString& argument, const char* longName, const char* shortName)
{
    return argument == QLatin1String(longName) || argument == QLatin1String(shortName);
}

bool isKnown(const QString& argument)
{
    return argument == QLatin1String(UserSettingsOption) || isOneOf(argument, "--version", "-v")
           || isOneOf(argument, "--help", "-h");
}

} // namespace

std::variant<CommandLineAnswer, SettingsPlace> readCommandLine(const QStringList& arguments)
{
    // The first argument is the program's own name. An empty list stays empty here and so ends at
    // the current directory.
    const QStringList options = arguments.mid(1);
    const auto unknown = std::find_if_not(options.begin(), options.end(), isKnown);
    // Only the first unknown option is named: "--help --foo" gives the error for --foo with exit
    // code 2, not the help with 0.
    if (unknown != options.end())
        return CommandLineAnswer{
            QStringLiteral("tavesko: unknown option '%1'\n").arg(*unknown) + usage(), 2};
    const auto has = [&](const char* longName, const char* shortName) {
        return std::any_of(options.begin(), options.end(), [&](const QString& option) {
            return isOneOf(option, longName, shortName);
        });
    };
    // Asked before the version, so "-v -h" shows the help whatever the order typed.
    if (has("--help", "-h"))
        return CommandLineAnswer{usage(), 0};
    if (has("--version", "-v"))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramTitle),
                                                               QLatin1String(ProgramVersion)),
                                 0};
    return options.contains(QLatin1String(UserSettingsOption)) ? SettingsPlace::UserFolder
                                                               : SettingsPlace::CurrentDirectory;
}

} // namespace tavesko
