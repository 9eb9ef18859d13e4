#pragma once

#include <QString>

namespace tavesko {

// Where the settings file lies: in the current directory, as a start by hand expects, or in the
// user's own configuration folder, as a start from the desktop's menu wants.
enum class SettingsPlace { CurrentDirectory, UserFolder };

// The settings file of one run: its full path, and the place the command line chose for it.
struct SettingsLocation {
    SettingsPlace place;
    QString path;
};

// The user's own folder for this program's settings: $XDG_CONFIG_HOME/tavesko (~/.config/tavesko)
// on Linux, the roaming application-data folder on Windows. It need not exist yet.
QString userSettingsFolder();

// The settings file's full path for the given place; the folder is not made here, so that a
// start never leaves a folder behind: the first write makes it.
QString settingsFilePath(SettingsPlace place);

} // namespace tavesko
