#pragma once

#include <QString>

class QWidget;

namespace tavesko {

// The help file, by bare name: it is looked for in the current directory.
inline constexpr char HelpFileName[] = "pelmo.hlp";

// Opens the help file with the platform's viewer for it. False when there is no such file or
// nothing on this desktop can show it.
bool openHelpFile(QWidget* window, const QString& fileName);

} // namespace tavesko
