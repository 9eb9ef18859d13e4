#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QWidget;

namespace tavesko {

// The help file, by bare name: it is looked for in the current directory.
inline constexpr char HelpFileName[] = "pelmo.hlp";

// How long one question to the desktop about the help file's viewer may take.
inline constexpr std::chrono::milliseconds ViewerAnswerLimit{3000};

// Opens the help file with the platform's viewer for it without making the window wait: done
// runs on the window's thread once the answer is known, perhaps before this returns, with false
// when there is no such file or nothing on this desktop can show it. Nothing runs if the window
// is gone by then.
void openHelpFile(QWidget* window, const QString& fileName, std::chrono::milliseconds answerLimit,
                  std::function<void(bool opened)> done);

} // namespace tavesko
