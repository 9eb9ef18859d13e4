#pragma once

#include "messageshower.h"

namespace tavesko {

class Notifier;

// Shows the launcher's messages in the program's own message box.
class NotifierMessages final : public MessageShower {
public:
    explicit NotifierMessages(Notifier& notifier)
        : m_notifier(notifier)
    {
    }

    void showMessage(const std::string& text, const std::string& title) override;

private:
    Notifier& m_notifier;
};

} // namespace tavesko
