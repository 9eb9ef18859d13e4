#pragma once

#include "language/settingsplace.h"

#include <QString>

namespace tavesko {

// A short guide to the window, shown where no help viewer can show the help file. It names the
// settings file where this run keeps it, as the way the program was started decides.
QString helpTitle(int LanguageFlag);
QString helpText(int LanguageFlag, const SettingsLocation& settings);

} // namespace tavesko
