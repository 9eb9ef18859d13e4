#pragma once

#include "language/settingsplace.h"

#include <QStringList>
#include <variant>

namespace tavesko {

// The program's own option that keeps pelmo.ini in the user's configuration folder.
inline constexpr char UserSettingsOption[] = "--user-settings";

// What the command line asks for before any window opens: an answer to print and exit with, or a
// window that keeps its settings file in the given place and may start a countdown at once. The
// program's own options are --user-settings, --start (or a length alone), --round, --version and
// --help; Qt's own options (-platform, -session, -style...) are
// let through for QApplication to take; anything else is refused rather than silently ignored.
struct CommandLineAnswer {
    QString text;
    int exitCode;
};

struct WindowRequest {
    SettingsPlace place = SettingsPlace::CurrentDirectory;
    // The length the countdown starts with at once, as if typed into the entry; empty for none.
    QString length;
    // The key of the solving round's preset that starts at once; empty for none.
    QString roundKey;
};

// A length the entry refuses is answered with the entry's own message, in the language of the
// settings file in the place asked for.
std::variant<CommandLineAnswer, WindowRequest> readCommandLine(const QStringList& arguments);

// Whether Qt's own options name the window system or the display to open the window on.
bool choosesDisplay(const QStringList& arguments);

} // namespace tavesko
