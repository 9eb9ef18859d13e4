/*
 * Hands a launcher message to the notifier's message box, turning its UTF-8 strings into Qt
 * strings.
 */
#include "notifiermessages.h"

#include "toolkit/notifier.h"

#include <QString>

namespace tavesko {

void NotifierMessages::showMessage(const std::string& text, const std::string& title)
{
    m_notifier.messageBox(m_owner, QString::fromStdString(text), QString::fromStdString(title));
}

} // namespace tavesko
