#include "desktophelp.h"

#include "helpwindow.h"

#include <utility>

namespace tavesko {

DesktopHelp::DesktopHelp(QString helpFile, std::chrono::milliseconds answerLimit)
    : m_helpFile(std::move(helpFile))
    , m_answerLimit(answerLimit)
{
}

void DesktopHelp::showContents(QWidget* window, int LanguageFlag)
{
    openHelpFile(window, m_helpFile, m_answerLimit, [window, LanguageFlag](bool opened) {
        if (!opened)
            HelpWindow::showFor(window, LanguageFlag);
    });
}

} // namespace tavesko
