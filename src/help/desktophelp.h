#pragma once

#include "helpcontents.h"
#include "helpfile.h"

#include <QString>

#include <chrono>

namespace tavesko {

// Shows the help file with the platform's viewer, or the program's own help where that cannot
// be done: the command never silently does nothing.
class DesktopHelp final : public HelpContents {
public:
    explicit DesktopHelp(QString helpFile,
                         std::chrono::milliseconds answerLimit = ViewerAnswerLimit);
    void showContents(QWidget* window, int LanguageFlag) override;

private:
    QString m_helpFile;
    std::chrono::milliseconds m_answerLimit;
};

} // namespace tavesko
