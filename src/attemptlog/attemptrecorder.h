#pragma once

#include "attempt.h"
#include "contest/problem.h"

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

    // The time used so far is written every CheckpointSeconds of running, so that a program
    // killed outright loses no more of it.
    static constexpr double CheckpointSeconds = 10.0;

    // Unless told otherwise, the new attempt times the next problem.
    void started(double lengthSeconds, double now, bool timesNextProblem = true);
    void stopped(double now);
    void resumed(double now);
    // A reading of the clock while the attempt's time is counting.
    void ticked(double now);
    // The alarm at the end of the length: the attempt is over time, and its time goes on until
    // its last Stop or its close.
    void expired(double now);
    // The alarm of a Resume that went on from a pause not this attempt's own (0 seconds where
    // nothing was stopped), which comes whatever is left of the length. Over time only if the
    // length has truly run; otherwise the attempt was cut short, and is closed as interrupted
    // with the time that really ran.
    void expiredByResume(double now);
    // The program ends.
    void ended(double now);

    // The problem the next Start times; none: it times no problem. Each Start takes it and numbers
    // the one after on (nextLabel), in the same genre. A problem of a set comes with its place in
    // the set, which the next Start alone takes: the set's own order gives the one after it.
    void setNextProblem(std::optional<Problem> problem,
                        std::optional<SetPlace> setPlace = std::nullopt);
    const std::optional<Problem>& nextProblem() const { return m_nextProblem; }
    const std::optional<SetPlace>& nextSetPlace() const { return m_nextSetPlace; }
    // What became of the current attempt's problem, once the alarm or a Stop has come: while the
    // problem is still being solved in time, nobody can say. False when there was nothing to mark.
    bool markOutcome(Outcome outcome);
    bool canMarkOutcome() const;

    const std::optional<Attempt>& current() const { return m_attempt; }
    // Whether the current attempt's time is counting: from its Start or Resume, past the alarm,
    // up to its Stop or its close.
    bool isCounting() const { return m_attempt && m_runningSince; }
    // The current attempt's running time at this clock reading, the pauses left out.
    double runningTime(double now) const;

private:
    void close(double now);
    void takeNextProblem();
    void addRunningTime(double now);
    void settleStoppedResult();
    void send();

    AttemptSink* m_sink;
    WallClock m_wallClock;
    std::optional<Attempt> m_attempt;
    std::optional<Problem> m_nextProblem;
    std::optional<SetPlace> m_nextSetPlace;
    // The clock reading at which the attempt last began to run; none while it is stopped.
    std::optional<double> m_runningSince;
    // The running time on the steady clock, before it is recorded as the time used.
    double m_measuredSeconds = 0.0;
    // The running time the log was last given.
    double m_writtenSeconds = 0.0;
    bool m_alarmCame = false;
};

} // namespace tavesko
