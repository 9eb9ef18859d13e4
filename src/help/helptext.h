#pragma once

#include <QString>

namespace tavesko {

// A short guide to the window, shown where no help viewer can show the help file.
QString helpTitle(int LanguageFlag);
QString helpText(int LanguageFlag);

} // namespace tavesko
