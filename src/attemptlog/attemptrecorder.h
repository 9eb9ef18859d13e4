#pragma once

#include "attempt.h"

#include <QDateTime>
#include <functional>
#include <optional>

namespace tavesko {

class AttemptSink;

// Turns the countdown's events into the changes of one attempt at a time. The times given are
// the countdown's own clock readings in seconds, so that the time used is measured on the same
// steady clock as the countdown; the wall clock only stamps when an attempt began.
//
// An attempt begins at a Start that starts a countdown and stays the current one until the next
// such Start or the end of the program. Stop pauses it and Resume goes on with it. A Resume with
// no attempt (before the first Start of a run) records nothing: it counts down from the 0 seconds
// no Stop has set and raises the alarm at once, which times no problem.
class AttemptRecorder {
public:
    using WallClock = std::function<QDateTime()>;

    // Null sink: nothing is recorded.
    explicit AttemptRecorder(AttemptSink* sink, WallClock wallClock = &QDateTime::currentDateTime);

    void started(double lengthSeconds, double now);
    void stopped(double now);
    void resumed(double now);
    // The alarm: the attempt is over time, and its time goes on until its last Stop or its close.
    void expired(double now);
    // The program ends.
    void ended(double now);

    const std::optional<Attempt>& current() const { return m_attempt; }

private:
    void close(double now);
    void addRunningTime(double now);
    void settleStoppedResult();
    void send();

    AttemptSink* m_sink;
    WallClock m_wallClock;
    std::optional<Attempt> m_attempt;
    // The clock reading at which the attempt last began to run; none while it is stopped.
    std::optional<double> m_runningSince;
    // The running time on the steady clock, before it is recorded as the time used.
    double m_measuredSeconds = 0.0;
    bool m_alarmCame = false;
};

} // namespace tavesko
