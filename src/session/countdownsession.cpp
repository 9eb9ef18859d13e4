#include "countdownsession.h"

#include "countdown/clock.h"
#include "options/programoptions.h"

namespace tavesko {

CountdownSession::CountdownSession(Services services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_attempts(services.attemptLog)
    , m_progress(services.taskbar)
{
}

void CountdownSession::countdownStarted(double lengthSeconds)
{
    m_attempts.started(lengthSeconds, now());
    m_progress.started(lengthSeconds);
    m_endWarning.started(lengthSeconds);
    showWarningColour();
    setTicking(true);
}

void CountdownSession::countdownStopped()
{
    m_attempts.stopped(now());
    m_progress.ended();
    m_endWarning.stopped();
    showWarningColour();
    setTicking(false);
}

void CountdownSession::countdownResumed(double secondsLeft)
{
    m_attempts.resumed(now());
    m_progress.resumed(secondsLeft);
    m_endWarning.resumed(secondsLeft);
    showWarningColour();
    setTicking(true);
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
    if (cause == ExpiryCause::TimeRanOut)
        m_attempts.expired(now());
    else
        m_attempts.expiredByResume(now());
    m_progress.ended();
    m_endWarning.stopped();
    showWarningColour();
    setTicking(false);
    if (!isOn(ProgramOption::RepeatAlarm))
        return;
    m_alarmRepeat.alarmed(now());
    m_repeating = true;
    Q_EMIT alarmRepeatChanged(true);
}

void CountdownSession::expiryAcknowledged()
{
    stopAlarmRepeat();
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

void CountdownSession::optionsChanged()
{
    showWarningColour();
}

void CountdownSession::end()
{
    m_attempts.ended(now());
    m_progress.ended();
    stopAlarmRepeat();
    runCheckpointTimer();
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

void CountdownSession::stopAlarmRepeat()
{
    if (!m_repeating)
        return;
    m_repeating = false;
    Q_EMIT alarmRepeatChanged(false);
}

} // namespace tavesko
