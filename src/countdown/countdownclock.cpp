#include "countdownclock.h"

#include "clock.h"
#include "countdowndisplay.h"
#include "formattwodigits.h"

#include <cmath>

namespace tavesko {

namespace {

// Values this class wrote itself always convert; a value never set counts as 0.
double numberOf(const LooseValue& value)
{
    return value.toNumber().value_or(0.0);
}

} // namespace

CountdownClock::CountdownClock(const Clock& clock, CountdownDisplay& display,
                               CountdownEvents* events)
    : m_clock(clock)
    , m_display(display)
    , m_events(events)
{
}

void CountdownClock::EntryChanged(const QString& text)
{
    m_vars.EntryValue = text;
    if (m_vars.EntryValue.isEmptyText()) {
        m_vars.EntryValue = 1.0;
        m_display.setEntryText(QStringLiteral("1"));
    }
}

bool CountdownClock::StartCountdown()
{
    m_display.beep();

    const std::optional<double> entry = m_vars.EntryValue.toNumber();
    if (!entry) {
        m_display.message(m_vars.MsgNeedNumber.toText(), m_vars.TitleError.toText());
        return false;
    }
    const double minutes = std::trunc(*entry / 60);
    m_vars.Minutes = minutes;
    m_display.showSecondsFigure(FormatTwoDigits(*entry - 60 * minutes));
    m_display.showMinutesFigure(FormatTwoDigits(minutes));
    m_vars.EndTime = m_clock.ClockSeconds() + *entry;
    m_wasBelowZero = *entry < 0;
    m_stoppedSinceStart = false;
    m_expiryCause = ExpiryCause::TimeRanOut;

    m_display.setTicksEnabled(true);
    m_display.setEntryEnabled(false);
    if (m_events)
        m_events->countdownStarted(*entry);
    return true;
}

void CountdownClock::StopCountdown()
{
    m_display.setTicksEnabled(false);
    m_display.setEntryEnabled(true);
    m_vars.PausedSeconds = numberOf(m_vars.Minutes) * 60 + numberOf(m_vars.SecondsText);
    m_stoppedSinceStart = true;
    if (m_events)
        m_events->countdownStopped();
    m_display.beep();
}

void CountdownClock::ResumeCountdown()
{
    m_display.beep();
    const double paused = numberOf(m_vars.PausedSeconds);
    m_vars.EndTime = m_clock.ClockSeconds() + paused;
    m_wasBelowZero = paused < 0;
    m_expiryCause = m_stoppedSinceStart ? ExpiryCause::TimeRanOut : ExpiryCause::ResumedWithoutStop;
    m_display.setEntryEnabled(false);
    m_display.setTicksEnabled(true);
    if (m_events)
        m_events->countdownResumed(paused);
}

void CountdownClock::Tick()
{
    const double remaining = numberOf(m_vars.EndTime) - m_clock.ClockSeconds();
    m_vars.Remaining = remaining;
    const double minutes = std::trunc(remaining / 60);
    m_vars.Minutes = minutes;

    // 59.5 s or more of a minute would round up to "60"; the minute has not passed yet.
    QString seconds = FormatTwoDigits(remaining - 60 * minutes);
    if (seconds == QLatin1String("60"))
        seconds = QStringLiteral("59");
    m_vars.SecondsText = seconds;

    m_display.showSecondsFigure(seconds);
    m_display.showMinutesFigure(FormatTwoDigits(minutes));

    const bool expired = hasExpired(remaining, minutes);
    m_wasBelowZero = remaining < 0;
    if (expired)
        expire(remaining);
    else if (m_events)
        m_events->countdownTicked(remaining);
}

void CountdownClock::expire(double remaining)
{
    m_display.setTicksEnabled(false);
    m_display.beep();
    if (m_events)
        m_events->countdownExpired(remaining, m_expiryCause);
    m_display.alarmMessage(m_vars.MsgExpired.toText(), m_vars.TitleWarning.toText());
    if (m_events)
        m_events->expiryAcknowledged();
    m_display.setEntryEnabled(true);
}

bool CountdownClock::hasExpired(double remaining, double minutes) const
{
    // The seconds text is read back as a number first, so that "-00" counts as "00".
    const bool figuresReadZero
        = FormatTwoDigits(numberOf(m_vars.SecondsText)) == QLatin1String("00")
          && FormatTwoDigits(minutes) == QLatin1String("00");
    // A tick that comes late (the machine slept or was busy) may find the time left already
    // past "-00"; falling through zero since the last reading is the end all the same. A length
    // below zero was below zero from the start and never expires this way. The figures then show
    // the time left as it is, such as 00 and -05 for a tick five seconds late, rather than a
    // made-up 00 00: they tell how late the alarm came, and a Resume after a Stop goes on from
    // them, as it goes on from whatever figures were shown.
    const bool fellThroughZero = !m_wasBelowZero && remaining < 0;
    return figuresReadZero || fellThroughZero;
}

} // namespace tavesko
