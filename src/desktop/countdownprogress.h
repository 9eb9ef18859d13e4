#pragma once

namespace tavesko {

class TaskbarProgress;

// Follows a running countdown on the task bar. A task bar draws a handful of pixels, so a tick
// passes the time left on only when the whole percentage shown has changed and at least a second
// of the countdown has gone since it last did: a countdown of ten seconds updates once a second,
// one of an hour once every 36 seconds, and the ten ticks a second cost nothing in between.
class CountdownProgress {
public:
    // Null: there is no task bar to show it on.
    explicit CountdownProgress(TaskbarProgress* taskbar);

    // A countdown of the given length begins: the bar is full.
    void started(double seconds);
    // A stopped countdown goes on with the given time left, out of the length it started with.
    void resumed(double secondsLeft);
    void ticked(double secondsLeft);
    // Stop, expiry or exit: the bar goes away.
    void ended();

private:
    void show(double secondsLeft);
    double fractionLeft(double secondsLeft) const;

    TaskbarProgress* m_taskbar;
    double m_length = 0.0;
    bool m_shown = false;
    double m_shownSecondsLeft = 0.0;
    long m_shownPercent = 0;
};

} // namespace tavesko
