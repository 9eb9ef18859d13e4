#pragma once

namespace tavesko {

// The warning as a countdown nears its end: a tone once, as the figures come to read 10 seconds
// left, and the warning colour from then until the countdown stops or ends. Only a countdown
// longer than the warning itself warns, so that a short one does not start with the warning.
class EndWarning {
public:
    static constexpr double WarningSeconds = 10.0;

    // A Start that starts a countdown of this length.
    void started(double lengthSeconds);
    // Goes on with the countdown of the last Start, if any, from the seconds left; going back
    // above the warning, it warns again on the way down.
    void resumed(double secondsLeft);
    // Stop, or the end of the countdown.
    void stopped();
    // A fresh reading of the time left; true when the tone is to sound now.
    bool ticked(double secondsLeft);

    bool showsWarningColour() const { return m_running && m_warned; }

private:
    bool m_applies = false;
    bool m_warned = false;
    bool m_running = false;
};

} // namespace tavesko
