/*
 * Joins the fixed settings file name to the folder of the chosen place, looking the current
 * directory up at each call.
 */
#include "settingsplace.h"

#include "languagesettings.h"

#include <QDir>

namespace tavesko {

QString settingsFilePath(SettingsPlace place)
{
    const QDir folder(place == SettingsPlace::UserFolder ? userSettingsFolder()
                                                         : QDir::currentPath());
    return folder.absoluteFilePath(QLatin1String(SettingsFileName));
}

} // namespace tavesko
