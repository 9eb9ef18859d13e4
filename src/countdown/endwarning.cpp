#include "endwarning.h"

namespace tavesko {

namespace {

// The figures round the time left to whole seconds: they read 10 from 10.5 s down, as they read
// 00, and the alarm comes, from 0.5 s down.
constexpr double FiguresReadWarning = EndWarning::WarningSeconds + 0.5;

} // namespace

void EndWarning::started(double lengthSeconds)
{
    m_applies = lengthSeconds > WarningSeconds;
    m_warned = false;
    m_running = true;
}

void EndWarning::resumed(double secondsLeft)
{
    m_running = true;
    if (secondsLeft >= FiguresReadWarning)
        m_warned = false;
}

void EndWarning::stopped()
{
    m_running = false;
}

bool EndWarning::ticked(double secondsLeft)
{
    if (!m_running || !m_applies || m_warned || secondsLeft >= FiguresReadWarning)
        return false;
    m_warned = true;
    return true;
}

} // namespace tavesko
