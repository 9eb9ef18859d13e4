#pragma once

#include "helpcontents.h"
#include "helpfile.h"
#include "language/settingsplace.h"

#include <QString>

#include <chrono>

namespace tavesko {

// Shows the help file with the platform's viewer, or the program's own help where that cannot
// be done: the command never silently does nothing. The program's own help names the settings
// file of this run.
class DesktopHelp final : public HelpContents {
public:
    DesktopHelp(QString helpFile, SettingsLocation settings,
                std::chrono::milliseconds answerLimit = ViewerAnswerLimit);
    void showContents(QWidget* window, int LanguageFlag) override;

private:
    QString m_helpFile;
    SettingsLocation m_settings;
    std::chrono::milliseconds m_answerLimit;
};

} // namespace tavesko
