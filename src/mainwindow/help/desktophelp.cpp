/*
 * Tries the platform's viewer on the stored help file path first, and shows the built-in help
 * window when that attempt reports false.
 */
#include "desktophelp.h"

#include "helpfile.h"
#include "helpwindow.h"

#include <utility>

namespace tavesko {

DesktopHelp::DesktopHelp(QString helpFile)
    : m_helpFile(std::move(helpFile))
{
}

void DesktopHelp::showContents(QWidget* window, int LanguageFlag)
{
    if (!openHelpFile(window, m_helpFile))
        HelpWindow::showFor(window, LanguageFlag);
}

} // namespace tavesko
