#pragma once

#include "language/settingsplace.h"

#include <QStringList>
#include <variant>

namespace tavesko {

// The program's own option that keeps pelmo.ini in the user's configuration folder.
inline constexpr char UserSettingsOption[] = "--user-settings";

// What the command line asks for before any window opens: an answer to print and exit with, or a
// window that keeps its settings file in the given place. The program's own options are
// --user-settings, --version and --help; Qt's own options (-platform, -session, -style...) are
// let through for QApplication to take; anything else is refused rather than silently ignored.
struct CommandLineAnswer {
    QString text;
    int exitCode;
};

std::variant<CommandLineAnswer, SettingsPlace> readCommandLine(const QStringList& arguments);

// Whether Qt's own options name the window system or the display to open the window on.
bool choosesDisplay(const QStringList& arguments);

} // namespace tavesko
