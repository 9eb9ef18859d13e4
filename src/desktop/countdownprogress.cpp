/*
 * Turns the time left into a fraction of the countdown's length and passes it to the task bar. A
 * start or resume is sent at once; a tick is measured against what was last sent, so small steps
 * add up. After the end, ticks do nothing until the next start or resume.
 */
#include "countdownprogress.h"

#include "taskbarprogress.h"

#include <algorithm>
#include <cmath>

namespace tavesko {

namespace {

constexpr double SecondsBetweenUpdates = 1.0;

long percentOf(double fraction)
{
    return std::lround(fraction * 100);
}

} // namespace

CountdownProgress::CountdownProgress(TaskbarProgress* taskbar)
    : m_taskbar(taskbar)
{
}

void CountdownProgress::started(double seconds)
{
    m_length = seconds;
    show(seconds);
}

void CountdownProgress::resumed(double secondsLeft)
{
    // Resume without a Start before it, or with more time than the start gave: full again.
    m_length = std::max(m_length, secondsLeft);
    show(secondsLeft);
}

void CountdownProgress::ticked(double secondsLeft)
{
    // In an hour's countdown, rounding turns 100 into 99 just after 18 seconds.
    if (!m_shown || percentOf(fractionLeft(secondsLeft)) == m_shownPercent
        || m_shownSecondsLeft - secondsLeft < SecondsBetweenUpdates)
        return;
    show(secondsLeft);
}

void CountdownProgress::ended()
{
    if (!m_shown)
        return;
    m_shown = false;
    if (m_taskbar)
        m_taskbar->hide();
}

void CountdownProgress::show(double secondsLeft)
{
    const double fraction = fractionLeft(secondsLeft);
    m_shown = true;
    m_shownSecondsLeft = secondsLeft;
    m_shownPercent = percentOf(fraction);
    if (m_taskbar)
        m_taskbar->show(fraction);
}

double CountdownProgress::fractionLeft(double secondsLeft) const
{
    // No length yet: an empty bar instead of a division by zero.
    if (m_length <= 0.0)
        return 0.0;
    return std::clamp(secondsLeft / m_length, 0.0, 1.0);
}

} // namespace tavesko
