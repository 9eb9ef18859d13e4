#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QLineEdit;

namespace tavesko {

// Lets the entry's caret stop blinking once the user has left it alone for a while, as GNOME
// does after ten seconds: a waiting timer should not wake the machine twice a second for
// minutes. Typing, clicking or focusing the entry makes it blink again.
class CaretRest final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultRest{10000};

    CaretRest(QLineEdit* entry, std::chrono::milliseconds rest = DefaultRest);
    ~CaretRest() override;

    bool isResting() const { return m_resting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();
    void wake();

    QTimer m_timer;
    int m_flashTime;
    bool m_resting = false;
};

} // namespace tavesko
