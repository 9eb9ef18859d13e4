#pragma once

#include "notifier.h"

class QWidget;

namespace tavesko {

class Beeper;

// The toolkit's own modal message box, and a beep that sounds the system bell and, where given,
// a sound through the audio system, since the bell alone is silent on many desktops.
class QtNotifier final : public Notifier {
public:
    explicit QtNotifier(QWidget* parent = nullptr, Beeper* sound = nullptr);

    void messageBox(const QString& text, const QString& title) override;
    void beep() override;

private:
    QWidget* m_parent;
    Beeper* m_sound;
};

} // namespace tavesko
