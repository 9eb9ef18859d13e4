/*
 * Turns the program's arguments into either a text with an exit code or a request describing the
 * window to open. Both public functions drop the program's name and pass the rest through split,
 * which sorts the words in one pass and stops at the first it refuses. readCommandLine then checks
 * what is to start, answers help or version, and otherwise hands on the settings place with the
 * length or round key. choosesDisplay uses only the Qt option names from that sorting. Nothing is
 * printed here and no state is kept between calls.
 */
#include "commandline.h"

#include "contest/roundpreset.h"
#include "countdown/numbertext.h"
#include "language/interfacetexts.h"
#include "language/languagesettings.h"
#include "version.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tavesko {

namespace {

// Qt's own options, which QApplication takes from the command line itself, each with one dash
// or two: those followed by their value, those that may carry it after "=", and those that stand
// alone. X11 also knows -geometry, -title and -icon for the -qwindow ones, and -name, which the
// session manager's restart carries where the program's name differs from its file's.
constexpr std::array QtOptionsWithValue{"platform",        "platformpluginpath",
                                        "platformtheme",   "plugin",
                                        "qwindowgeometry", "geometry",
                                        "qwindowicon",     "icon",
                                        "qwindowtitle",    "title",
                                        "session",         "name",
                                        "display",         "style",
                                        "stylesheet"};
// style and stylesheet stand in the list above too, because both spellings are taken: "-style
// fusion" as two arguments and "-style=fusion" as one.
constexpr std::array QtOptionsWithAttachedValue{"style", "stylesheet", "qmljsdebugger"};
constexpr std::array QtFlags{"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Of those, the ones that choose the window system or the display to open the window on.
constexpr std::array QtDisplayOptions{"platform", "display"};

constexpr char StartOption[] = "--start";
constexpr char RoundOption[] = "--round";

// Joined by a space in the help and by a comma in the refusal of an unknown round, so both list
// whatever roundPresets() holds.
QString roundKeys(const QString& separator)
{
    QStringList keys;
    for (const RoundPreset& preset : roundPresets())
        keys << preset.key.toString();
    return keys.join(separator);
}

QString usage()
{
    // Only %1 is filled in. The percent signs of %APPDATA% survive arg() because no digit follows
    // them, so a percent sign with a digit added to this text would be taken for a placeholder.
    return QStringLiteral(
               "Usage: tavesko [--user-settings] [[--start] LENGTH | --round KEY] [Qt options]\n"
               "       tavesko --version | --help\n"
               "A countdown timer for timed exercises such as chess problems.\n"
               "\n"
               "      --start LENGTH   start the countdown at once with LENGTH, as if typed into\n"
               "                       the entry box and Start pressed: seconds (90, 90.5) or\n"
               "                       minutes and seconds (5:00); the word --start may be left "
               "out\n"
               "      --round KEY      start the solving round KEY at once, as Options > Solving\n"
               "                       round... does, KEY being one of\n"
               "        %1\n"
               "      --user-settings  keep the settings file pelmo.ini in the user's own\n"
               "                       configuration folder ($XDG_CONFIG_HOME/tavesko, usually\n"
               "                       ~/.config/tavesko; %APPDATA%\\Tavesko on Windows) instead "
               "of\n"
               "                       the current directory\n"
               "  -v, --version        show the version and exit\n"
               "  -h, --help           show this help and exit\n"
               "\n"
               "Qt's own options, such as -platform, -display, -style, -reverse, -session and\n"
               "-qwindowgeometry, are taken by Qt as in every Qt program.\n")
        .arg(roundKeys(QStringLiteral(" ")));
}

bool isOneOf(const QString& argument, const char* longName, const char* shortName)
{
    return argument == QLatin1String(longName) || argument == QLatin1String(shortName);
}

// --start and --round are missing here because they carry a value, and split deals with them
// before it asks this.
bool isOwn(const QString& argument)
{
    return argument == QLatin1String(UserSettingsOption) || isOneOf(argument, "--version", "-v")
           || isOneOf(argument, "--help", "-h");
}

template <std::size_t N>
bool names(const std::array<const char*, N>& options, QStringView name)
{
    return std::any_of(options.begin(), options.end(),
                       [&](const char* option) { return name == QLatin1String(option); });
}

// What a Qt option needs: nothing more, or the argument after it as its value.
enum class QtOption { None, Whole, WithValue };

// The name is kept without dashes or attached value, so "--style=fusion" gives "style" and can be
// compared with the lists directly.
struct QtArgument {
    QtOption kind = QtOption::None;
    QString name;
};

QtArgument qtOption(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || isOwn(argument))
        return {};
    // Two dashes are looked for first, since cutting just one from "--style" would leave "-style",
    // which is in none of the lists.
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals >= 0) {
        const QString attachedTo = name.left(equals);
        if (names(QtOptionsWithAttachedValue, attachedTo))
            return {QtOption::Whole, attachedTo};
        // A name with "=" in it can match neither list below, so "-platform=xcb" does not count as
        // a Qt option, though "-platform xcb" does.
        return {};
    }
    if (names(QtOptionsWithValue, name))
        return {QtOption::WithValue, name};
    if (names(QtFlags, name))
        return {QtOption::Whole, name};
    return {};
}

bool takesValue(const QString& argument)
{
    return argument == QLatin1String(StartOption) || argument == QLatin1String(RoundOption);
}

// "--start=5:00" as "--start" "5:00"; none for any other argument.
std::optional<std::pair<QString, QString>> attachedValue(const QString& argument)
{
    for (const char* option : {StartOption, RoundOption}) {
        // The "=" belongs to the prefix, so a longer word such as "--starting" is not mistaken for
        // --start. "--start=" gives an empty value, which still counts as one given.
        const QString prefix = QLatin1String(option) + QLatin1Char('=');
        if (argument.startsWith(prefix))
            return std::pair{QString::fromLatin1(option), argument.mid(prefix.size())};
    }
    return std::nullopt;
}

// The lists keep the order and the repeats of the command line, and lengths and round keys are
// still unchecked text. After a refusal they hold only what came before the refused argument.
struct SplitArguments {
    QStringList own;
    QStringList lengths;
    QStringList roundKeys;
    QStringList qtOptionNames;
    // Why the command line is refused; none if it is not.
    std::optional<QString> refusal;
};

// Sorts the arguments after the program's name into the program's own and Qt's, a Qt option
// taking the value that follows it; the first that is neither is refused.
SplitArguments split(const QStringList& options)
{
    SplitArguments result;
    // Whatever is not --start goes to the round keys, so another option with a value would need a
    // case of its own here.
    const auto takeValue = [&result](const QString& option, const QString& value) {
        (option == QLatin1String(StartOption) ? result.lengths : result.roundKeys) << value;
    };
    // The body moves the index on as well, past a value that belongs to the option before it.
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString& argument = options.at(i);
        if (const auto attached = attachedValue(argument)) {
            takeValue(attached->first, attached->second);
            continue;
        }
        if (takesValue(argument)) {
            if (++i == options.size()) {
                result.refusal
                    = QStringLiteral("tavesko: option '%1' needs a value\n").arg(argument);
                return result;
            }
            // The next argument is the value whatever it looks like: "--start --help" makes
            // "--help" the length and shows no help.
            takeValue(argument, options.at(i));
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-'))) {
            result.lengths << argument;
            continue;
        }
        const QtArgument qt = qtOption(argument);
        // The index moves only for an option with a value, as && stops before ++i otherwise. With
        // "-platform xcb" at 0 and 1 it becomes 1, and the loop then goes on at 2; with
        // "-platform" alone it reaches the size, 1, and is refused.
        if (qt.kind == QtOption::WithValue && ++i == options.size()) {
            result.refusal = QStringLiteral("tavesko: option '%1' needs a value\n").arg(argument);
            return result;
        }
        if (qt.kind != QtOption::None) {
            result.qtOptionNames << qt.name;
        } else if (isOwn(argument)) {
            result.own << argument;
        } else if (textToNumber(argument)) {
            // A negative length, as the entry takes it.
            result.lengths << argument;
        } else {
            result.refusal = QStringLiteral("tavesko: unknown option '%1'\n").arg(argument);
            return result;
        }
    }
    return result;
}

// The entry's own "need a number" message in the language of the settings file in the place.
QString needNumberMessage(SettingsPlace place)
{
    const int LanguageFlag = languageFlagFor(readLanguageTag(settingsFilePath(place)));
    for (const InterfaceText& text : interfaceTexts(LanguageFlag)) {
        if (text.target == TextTarget::MsgNeedNumber)
            return text.text;
    }
    // Without such a text the refusal still names the length, with nothing after the colon.
    return {};
}

// Why what is to start at once cannot start; none if it can.
std::optional<QString> startRefusal(const SplitArguments& options, SettingsPlace place)
{
    // Repeats count too: "5:00 --start 5:00" makes two and is refused. Past this line at most one
    // of the lists has an entry, and just one.
    if (options.lengths.size() + options.roundKeys.size() > 1)
        return QStringLiteral("tavesko: give one length or one round, not more\n");
    // Both texts go into a single arg() call, so a "%2" typed by the user is not itself replaced.
    if (!options.lengths.isEmpty() && !textToNumber(options.lengths.first()))
        return QStringLiteral("tavesko: '%1': %2\n")
            .arg(options.lengths.first(), needNumberMessage(place));
    if (!options.roundKeys.isEmpty() && !presetOf(options.roundKeys.first()))
        return QStringLiteral("tavesko: unknown round '%1'; the rounds are %2\n")
            .arg(options.roundKeys.first(), roundKeys(QStringLiteral(", ")));
    return std::nullopt;
}

} // namespace

std::variant<CommandLineAnswer, WindowRequest> readCommandLine(const QStringList& arguments)
{
    const SplitArguments options = split(arguments.mid(1));
    // Only refusals from the sorting are followed by the usage; those of startRefusal below stand
    // alone.
    if (options.refusal)
        return CommandLineAnswer{*options.refusal + usage(), 2};
    const auto has = [&](const char* longName, const char* shortName) {
        return std::any_of(options.own.begin(), options.own.end(), [&](const QString& option) {
            return isOneOf(option, longName, shortName);
        });
    };
    // Settled before the start is checked, because the refusal of a length is worded in the
    // language set in that place's file.
    const SettingsPlace place = options.own.contains(QLatin1String(UserSettingsOption))
                                    ? SettingsPlace::UserFolder
                                    : SettingsPlace::CurrentDirectory;
    // Comes before help and version, so "--help 5:00 6:00" is refused with 2 instead of showing
    // the help.
    if (const std::optional<QString> refusal = startRefusal(options, place))
        return CommandLineAnswer{*refusal, 2};
    if (has("--help", "-h"))
        return CommandLineAnswer{usage(), 0};
    if (has("--version", "-v"))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(QLatin1String(ProgramTitle),
                                                               QLatin1String(ProgramVersion)),
                                 0};
    // value(0) gives an empty string for an empty list, so at most one of the two is filled. The
    // length goes on as typed, not as a number.
    return WindowRequest{
        .place = place, .length = options.lengths.value(0), .roundKey = options.roundKeys.value(0)};
}

bool choosesDisplay(const QStringList& arguments)
{
    // Sorting first keeps values from passing for options: in "-title -display" the second word is
    // the title, so the answer is false. Names found before a refused argument still count.
    const QStringList qtOptions = split(arguments.mid(1)).qtOptionNames;
    return std::any_of(qtOptions.begin(), qtOptions.end(),
                       [](const QString& name) { return names(QtDisplayOptions, name); });
}

} // namespace tavesko
