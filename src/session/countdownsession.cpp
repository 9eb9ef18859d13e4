#include "countdownsession.h"

#include "countdown/clock.h"
#include "options/programoptions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavesko {

CountdownSession::CountdownSession(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_attempts(services.attemptLog)
    , m_progress(services.taskbar)
    , m_rounds(services.roundLog)
{
}

void CountdownSession::countdownStarted(double lengthSeconds)
{
    // The round that ran closes with the attempt it ran as; a planned one begins with the new one.
    endRound();
    countOvertime(false);
    showOvertime(false);
    // The attempt this Start closes counts as it stands, in or out of the set's cycle.
    if (m_attempts.current())
        m_setWork.closing(*m_attempts.current());
    // A round's problems are its own: its countdown times no next problem, which waits for the
    // countdown after it.
    m_attempts.started(lengthSeconds, now(), !m_rounds.isPlanned());
    m_rounds.begin(lengthSeconds);
    announceRound();
    m_progress.started(lengthSeconds);
    m_endWarning.started(lengthSeconds);
    showWarningColour();
    setTicking(true);
    showProblems();
}

void CountdownSession::countdownStopped()
{
    m_attempts.stopped(now());
    // The figures stop at the overtime written, read at the same instant.
    if (m_overtimeCounting)
        Q_EMIT overtimeTicked(static_cast<int>(std::floor(m_attempts.current()->overtimeSeconds)));
    countOvertime(false);
    m_progress.ended();
    m_endWarning.stopped();
    showWarningColour();
    setTicking(false);
    showProblems();
}

void CountdownSession::countdownResumed(double secondsLeft)
{
    m_attempts.resumed(now());
    m_progress.resumed(secondsLeft);
    m_endWarning.resumed(secondsLeft);
    showWarningColour();
    setTicking(true);
    showProblems();
}

void CountdownSession::countdownTicked(double secondsLeft)
{
    m_attempts.ticked(now());
    m_progress.ticked(secondsLeft);
    // With the option off the warning is not used up: turned on later, it still comes.
    if (!isOn(ProgramOption::WarnBeforeEnd))
        return;
    if (m_endWarning.ticked(secondsLeft))
        Q_EMIT warningToneDue();
    showWarningColour();
}

void CountdownSession::countdownExpired(double, ExpiryCause cause)
{
    const double used = timeUsed();
    if (cause == ExpiryCause::TimeRanOut)
        m_attempts.expired(now());
    else
        m_attempts.expiredByResume(now());
    // A Resume's alarm that cut the attempt short cuts its round short too.
    if (m_attempts.current())
        m_rounds.timeRanOut();
    else
        m_rounds.end(used);
    announceRound();
    m_progress.ended();
    m_endWarning.stopped();
    showWarningColour();
    setTicking(false);
    showProblems();
    countOvertime(isOn(ProgramOption::CountPastZero) && m_attempts.isCounting());
    if (!isOn(ProgramOption::RepeatAlarm))
        return;
    m_alarmRepeat.alarmed(now());
    m_repeating = true;
    Q_EMIT alarmRepeatChanged(true);
}

void CountdownSession::expiryAcknowledged()
{
    stopAlarmRepeat();
    if (m_rounds.awaitsScore())
        Q_EMIT scoreSheetDue(*m_rounds.current());
}

void CountdownSession::repeatTimerFired()
{
    if (m_repeating && m_alarmRepeat.soundsAgain(now()))
        Q_EMIT alarmRepeatBeepDue();
    else
        stopAlarmRepeat();
}

void CountdownSession::checkpointTimerFired()
{
    m_attempts.ticked(now());
}

// The figures measured as the attempt's time is, from its checkpoint of the same clock.
void CountdownSession::overtimeTimerFired()
{
    if (!m_overtimeCounting)
        return;
    const double reading = now();
    m_attempts.ticked(reading);
    const double over = m_attempts.runningTime(reading) - m_attempts.current()->lengthSeconds;
    showOvertime(true);
    Q_EMIT overtimeTicked(static_cast<int>(std::floor(std::max(0.0, over))));
}

void CountdownSession::optionsChanged()
{
    showWarningColour();
    // Turned off, the overtime stops counting and the figures keep what they read.
    if (!isOn(ProgramOption::CountPastZero))
        countOvertime(false);
}

void CountdownSession::end()
{
    endRound();
    m_attempts.ended(now());
    m_progress.ended();
    stopAlarmRepeat();
    runCheckpointTimer();
    countOvertime(false);
    showProblems();
}

void CountdownSession::setNextProblem(std::optional<Problem> problem)
{
    m_attempts.setNextProblem(std::move(problem));
    showProblems();
}

void CountdownSession::markOutcome(Outcome outcome)
{
    if (m_attempts.markOutcome(outcome))
        showProblems();
}

void CountdownSession::workThroughSet(ProblemSet set, int cycle,
                                      const QList<Attempt>& attemptsOfSet)
{
    if (!m_setWork.isOn())
        m_problemBeforeSet = m_attempts.nextProblem();
    m_setWork.begin(std::move(set), cycle, attemptsOfSet);
    showProblems();
}

void CountdownSession::stopWorkingThroughSet()
{
    if (!m_setWork.isOn())
        return;
    m_setWork.end();
    m_attempts.setNextProblem(std::exchange(m_problemBeforeSet, std::nullopt));
    showProblems();
}

void CountdownSession::setChanged(const ProblemSet& set)
{
    m_setWork.changed(set);
    Q_EMIT setPlaceChanged();
}

std::optional<SetPlace> CountdownSession::setPlaceInHand() const
{
    if (!m_setWork.isOn())
        return std::nullopt;
    const std::optional<Attempt>& attempt = m_attempts.current();
    if (attempt && attempt->setPlace && attempt->setPlace->setId == m_setWork.set()->id)
        return attempt->setPlace;
    return m_attempts.nextSetPlace();
}

// As things now stand: the attempt in hand, done or not, tells which problem the next Start times.
void CountdownSession::chooseSetProblem()
{
    if (!m_setWork.isOn())
        return;
    const std::optional<SetPlace> place = m_setWork.nextPlace(m_attempts.current());
    m_attempts.setNextProblem(place ? m_setWork.problemAt(*place) : std::nullopt, place);
}

void CountdownSession::startRound(Round plan)
{
    m_rounds.plan(std::move(plan));
}

void CountdownSession::problemDone()
{
    const bool last = m_rounds.problemDone(timeUsed());
    announceRound();
    if (last)
        Q_EMIT scoreSheetDue(*m_rounds.current());
}

void CountdownSession::roundScoresTyped(const Round& scores)
{
    m_rounds.scoresTyped(scores);
}

void CountdownSession::roundScored(const Round& scores)
{
    m_rounds.scored(scores);
    announceRound();
}

// As the attempt's: on the countdown's steady clock, the pauses left out.
double CountdownSession::timeUsed() const
{
    return m_attempts.runningTime(now());
}

void CountdownSession::endRound()
{
    m_rounds.end(timeUsed());
    announceRound();
}

void CountdownSession::announceRound()
{
    const bool running = m_rounds.isRunning();
    if (running == m_roundRunning)
        return;
    m_roundRunning = running;
    Q_EMIT roundRunningChanged(running);
}

double CountdownSession::now() const
{
    return m_services.clock.ClockSeconds();
}

bool CountdownSession::isOn(ProgramOption option) const
{
    return m_services.options.isOn(option);
}

void CountdownSession::showWarningColour()
{
    const bool shown = isOn(ProgramOption::WarnBeforeEnd) && m_endWarning.showsWarningColour();
    if (shown == m_warningShown)
        return;
    m_warningShown = shown;
    Q_EMIT warningColourChanged(shown);
}

void CountdownSession::setTicking(bool ticking)
{
    m_ticking = ticking;
    runCheckpointTimer();
}

// Only while the attempt's time counts with no tick to read the clock.
void CountdownSession::runCheckpointTimer()
{
    const bool runs = !m_ticking && m_attempts.isCounting();
    if (runs == m_checkpointTimerRuns)
        return;
    m_checkpointTimerRuns = runs;
    Q_EMIT checkpointTimerChanged(runs);
}

void CountdownSession::countOvertime(bool counting)
{
    if (counting == m_overtimeCounting)
        return;
    m_overtimeCounting = counting;
    Q_EMIT overtimeTimerChanged(counting);
}

void CountdownSession::showOvertime(bool shown)
{
    if (shown == m_overtimeShown)
        return;
    m_overtimeShown = shown;
    Q_EMIT overtimeShownChanged(shown);
}

void CountdownSession::showProblems()
{
    chooseSetProblem();
    const std::optional<Problem>& next = m_attempts.nextProblem();
    if (next != m_nextProblemShown) {
        m_nextProblemShown = next;
        Q_EMIT nextProblemChanged(next);
    }
    const std::optional<Attempt>& attempt = m_attempts.current();
    const std::optional<Problem> current = attempt ? attempt->problem : std::nullopt;
    if (current != m_currentProblemShown) {
        m_currentProblemShown = current;
        Q_EMIT currentProblemChanged(current);
    }
    const bool markable = m_attempts.canMarkOutcome();
    if (markable != m_outcomeMarkable) {
        m_outcomeMarkable = markable;
        Q_EMIT outcomeMarkableChanged(markable);
    }
    const std::optional<SetPlace> place = setPlaceInHand();
    const std::optional<qint64> set
        = m_setWork.isOn() ? std::optional(m_setWork.set()->id) : std::nullopt;
    if (place != m_setPlaceShown || set != m_setShown) {
        m_setPlaceShown = place;
        m_setShown = set;
        Q_EMIT setPlaceChanged();
    }
}

void CountdownSession::stopAlarmRepeat()
{
    if (!m_repeating)
        return;
    m_repeating = false;
    Q_EMIT alarmRepeatChanged(false);
}

} // namespace tavesko
