#pragma once

namespace tavesko {

// The alarm sounded again while the time-expired message stays open: every two seconds, for at
// most a minute after the alarm, so that a user who has left the board is not rung at for ever.
class AlarmRepeat {
public:
    static constexpr int IntervalMilliseconds = 2000;
    static constexpr double LongestSeconds = 60.0;

    void alarmed(double now) { m_alarm = now; }
    // Whether the alarm sounds again at this clock reading; once false, it stays false.
    bool soundsAgain(double now) const;

private:
    double m_alarm = 0.0;
};

} // namespace tavesko
