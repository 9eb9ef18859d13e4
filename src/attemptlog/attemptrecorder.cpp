#include "attemptrecorder.h"

#include "attemptsink.h"

#include <algorithm>
#include <utility>

namespace tavesko {

AttemptRecorder::AttemptRecorder(AttemptSink* sink, WallClock wallClock)
    : m_sink(sink)
    , m_wallClock(std::move(wallClock))
{
}

void AttemptRecorder::started(double lengthSeconds, double now, bool timesNextProblem)
{
    close(now);
    m_attempt = Attempt();
    m_attempt->began = m_wallClock();
    m_attempt->lengthSeconds = lengthSeconds;
    if (timesNextProblem)
        takeNextProblem();
    m_runningSince = now;
    m_measuredSeconds = 0.0;
    m_writtenSeconds = 0.0;
    m_alarmCame = false;
    if (m_sink)
        m_sink->attemptBegun(*m_attempt);
}

void AttemptRecorder::stopped(double now)
{
    if (!m_attempt || !m_runningSince)
        return;
    addRunningTime(now);
    settleStoppedResult();
    send();
}

void AttemptRecorder::resumed(double now)
{
    if (!m_attempt || m_runningSince)
        return;
    m_runningSince = now;
    if (!m_alarmCame)
        m_attempt->result = AttemptResult::Open;
    send();
}

void AttemptRecorder::ticked(double now)
{
    if (!m_attempt || !m_runningSince)
        return;
    const double running = runningTime(now);
    if (running - m_writtenSeconds < CheckpointSeconds)
        return;
    // As it stands while it runs: open, or over time once the alarm has come.
    m_attempt->usedSeconds = m_alarmCame ? std::max(running, m_attempt->lengthSeconds) : running;
    if (m_alarmCame)
        m_attempt->overtimeSeconds
            = std::max(0.0, m_attempt->usedSeconds - m_attempt->lengthSeconds);
    send();
    m_writtenSeconds = running;
}

void AttemptRecorder::expiredByResume(double now)
{
    if (!m_attempt)
        return;
    const double length = m_attempt->lengthSeconds;
    if (m_alarmCame || (length >= 0.0 && runningTime(now) >= length)) {
        expired(now);
        return;
    }
    if (m_runningSince)
        addRunningTime(now);
    m_attempt->usedSeconds = m_measuredSeconds;
    m_attempt->result = AttemptResult::Interrupted;
    send();
    m_attempt.reset();
}

void AttemptRecorder::expired(double now)
{
    if (!m_attempt)
        return;
    m_alarmCame = true;
    if (m_runningSince) {
        addRunningTime(now);
        m_runningSince = now;
    }
    settleStoppedResult();
    send();
}

void AttemptRecorder::ended(double now)
{
    close(now);
}

void AttemptRecorder::setNextProblem(std::optional<Problem> problem,
                                     std::optional<SetPlace> setPlace)
{
    if (problem)
        problem->outcome = Outcome::NotMarked;
    m_nextProblem = std::move(problem);
    m_nextSetPlace = m_nextProblem ? setPlace : std::nullopt;
}

bool AttemptRecorder::canMarkOutcome() const
{
    return m_attempt && m_attempt->problem && (m_alarmCame || !m_runningSince);
}

bool AttemptRecorder::markOutcome(Outcome outcome)
{
    if (!canMarkOutcome() || m_attempt->problem->outcome == outcome)
        return false;
    m_attempt->problem->outcome = outcome;
    // Only the outcome changed: the running time is written at its own checkpoints.
    if (m_sink)
        m_sink->attemptChanged(*m_attempt);
    return true;
}

void AttemptRecorder::takeNextProblem()
{
    m_attempt->problem = m_nextProblem;
    m_attempt->setPlace = std::exchange(m_nextSetPlace, std::nullopt);
    if (m_nextProblem)
        m_nextProblem->label = nextLabel(m_nextProblem->label);
}

void AttemptRecorder::close(double now)
{
    if (!m_attempt)
        return;
    if (m_runningSince) {
        addRunningTime(now);
        settleStoppedResult();
        // Cut short while it ran in time: nobody said it was solved.
        if (m_attempt->result == AttemptResult::InTime)
            m_attempt->result = AttemptResult::Interrupted;
        send();
    }
    m_attempt.reset();
    m_runningSince.reset();
}

void AttemptRecorder::addRunningTime(double now)
{
    m_measuredSeconds = runningTime(now);
    m_runningSince.reset();
}

double AttemptRecorder::runningTime(double now) const
{
    return m_measuredSeconds + (m_runningSince ? std::max(0.0, now - *m_runningSince) : 0.0);
}

void AttemptRecorder::settleStoppedResult()
{
    // A Stop after the length has passed is over time even when the alarm's tick came late and
    // the alarm had not sounded yet. A negative length counts away from zero and never ends.
    const double length = m_attempt->lengthSeconds;
    const bool over = m_alarmCame || (length >= 0.0 && m_measuredSeconds >= length);
    m_attempt->result = over ? AttemptResult::OverTime : AttemptResult::InTime;
    // The figures read zero, and the alarm comes, up to half a second before the exact end, and
    // each Resume drops the fraction of a second the Stop left: the running time measured at the
    // alarm can fall short of the length. Once the alarm has come the whole length was spent, so
    // the measured time is raised to it; where it is more (a late tick, the time after the alarm)
    // it is what the user really took and stands.
    m_attempt->usedSeconds = m_alarmCame ? std::max(m_measuredSeconds, length) : m_measuredSeconds;
    m_attempt->overtimeSeconds = over ? std::max(0.0, m_attempt->usedSeconds - length) : 0.0;
}

void AttemptRecorder::send()
{
    m_writtenSeconds = m_measuredSeconds;
    if (m_sink)
        m_sink->attemptChanged(*m_attempt);
}

} // namespace tavesko
