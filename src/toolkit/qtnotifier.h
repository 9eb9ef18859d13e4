#pragma once

#include "notifier.h"

#include <functional>

namespace tavesko {

// The toolkit's own modal message box, and a beep that sounds the system bell and, where given,
// a sound through the audio system, since the bell alone is silent on many desktops.
class QtNotifier final : public Notifier {
public:
    using Sound = std::function<void()>;

    explicit QtNotifier(Sound sound = {}, Sound bell = &systemBell);

    void messageBox(QWidget* owner, const QString& text, const QString& title) override;
    bool confirm(QWidget* owner, const QString& text, const QString& title) override;
    void beep() override;

    static void systemBell();

private:
    Sound m_sound;
    Sound m_bell;
};

} // namespace tavesko
