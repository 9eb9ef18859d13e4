#pragma once

#include "notifier.h"

class QWidget;

namespace tavesko {

// The toolkit's own modal message box and system beep.
class QtNotifier final : public Notifier {
public:
    explicit QtNotifier(QWidget* parent = nullptr);

    void messageBox(const QString& text, const QString& title) override;
    void beep() override;

private:
    QWidget* m_parent;
};

} // namespace tavesko
