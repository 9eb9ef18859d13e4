#include "desktophelp.h"

#include "helpwindow.h"

#include <utility>

namespace tavesko {

DesktopHelp::DesktopHelp(QString helpFile, SettingsLocation settings,
                         std::chrono::milliseconds answerLimit)
    : m_helpFile(std::move(helpFile))
    , m_settings(std::move(settings))
    , m_answerLimit(answerLimit)
{
}

void DesktopHelp::showContents(QWidget* window, int LanguageFlag)
{
    // The answer may come after this object is gone: it takes its own copy of the place.
    openHelpFile(window, m_helpFile, m_answerLimit,
                 [window, LanguageFlag, settings = m_settings](bool opened) {
                     if (!opened)
                         HelpWindow::showFor(window, LanguageFlag, settings);
                 });
}

} // namespace tavesko
