#pragma once

#include "sysinfo/messageshower.h"

class QWidget;

namespace tavesko {

class Notifier;

// Shows the launcher's messages in the program's own message box, over the owner window.
class NotifierMessages final : public MessageShower {
public:
    NotifierMessages(Notifier& notifier, QWidget* owner)
        : m_notifier(notifier)
        , m_owner(owner)
    {
    }

    void showMessage(const std::string& text, const std::string& title) override;

private:
    Notifier& m_notifier;
    QWidget* m_owner;
};

} // namespace tavesko
