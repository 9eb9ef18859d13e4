#pragma once

#include <QString>

namespace tavesko {

// The one-line settings file that carries the chosen language from one run to the next.
inline constexpr char SettingsFileName[] = "pelmo.ini";

// The first three characters of the file; empty or shorter when it is missing, short,
// unreadable or not an ordinary file.
QString readLanguageTag(const QString& path);

// "Esp" selects Spanish; anything else, a missing file included, English.
int languageFlagFor(const QString& LanguageTag);

// Replaces the file's content with "English" or "Espanyol" and CR LF. The new content is written
// beside the old file and renamed over it, so a failed write leaves the old setting intact. A
// missing folder is made first. A path that holds something other than an ordinary file is left
// alone, and the write fails.
bool writeLanguageSetting(const QString& path, int LanguageFlag);

} // namespace tavesko
