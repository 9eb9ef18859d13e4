#pragma once

#include "countdownevents.h"
#include "loosevalue.h"

namespace tavesko {

class Clock;
class CountdownDisplay;

// The countdown's state. Each is a loose value, as the entry box delivers text and the
// arithmetic converts it on use; a value never set counts as 0, or as the empty text.
struct CountdownVariables {
    LooseValue EntryValue;
    LooseValue EndTime;
    // Kept as the design names it; nothing reads it back, each tick derives the time left anew.
    LooseValue Remaining;
    LooseValue Minutes;
    LooseValue SecondsText;
    LooseValue PausedSeconds;
    LooseValue MsgNeedNumber;
    LooseValue TitleError;
    LooseValue MsgExpired;
    LooseValue TitleWarning;
};

// Counts down against the clock, not by counting ticks: Start and Resume record the clock
// reading at which the time left is zero, and every tick derives the time left from a fresh
// reading, so a late or missed tick never makes the countdown drift. What happens to it is told
// to the events given, if any.
class CountdownClock {
public:
    CountdownClock(const Clock& clock, CountdownDisplay& display,
                   CountdownEvents* events = nullptr);

    void EntryChanged(const QString& text);
    // Whether a countdown began: an entry that is no number starts nothing.
    bool StartCountdown();
    void StopCountdown();
    void ResumeCountdown();
    void Tick();

    CountdownVariables& variables() { return m_vars; }
    const CountdownVariables& variables() const { return m_vars; }

private:
    bool hasExpired(double remaining, double minutes) const;
    void expire(double remaining);

    const Clock& m_clock;
    CountdownDisplay& m_display;
    CountdownEvents* m_events;
    CountdownVariables m_vars;
    // Whether the time left was below zero at the last tick, Start or Resume.
    bool m_wasBelowZero = false;
    // Whether a Stop came since the last Start, so that the paused seconds are this countdown's.
    bool m_stoppedSinceStart = false;
    // Why the running countdown will come to its alarm.
    ExpiryCause m_expiryCause = ExpiryCause::TimeRanOut;
};

} // namespace tavesko
