#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QLabel;
class QLineEdit;

namespace tavesko::bench {

// The plainest Qt Widgets window with what the countdown window has on it: a menu bar, two
// 36 pt figures, an entry box and four buttons. Enter in the entry starts a countdown that sets
// both figures every 100 ms, as the program does, so that each of the program's figures has a
// baseline built with the same toolkit and flags.
class BareWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Seconds, with fractions, from a fixed origin.
    using Clock = std::function<double()>;

    explicit BareWindow(Clock clock);

    void startCountdown(double seconds);
    double endTime() const { return m_endTime; }
    QLabel* minutesFigure() const { return m_minutes; }
    QLabel* secondsFigure() const { return m_seconds; }
    QTimer* tickTimer() { return &m_timer; }

private:
    void tick();

    Clock m_clock;
    QLabel* m_minutes = nullptr;
    QLabel* m_seconds = nullptr;
    QLineEdit* m_entry = nullptr;
    QTimer m_timer;
    double m_endTime = 0;
};

} // namespace tavesko::bench
