#include "programclock.h"

namespace tavesko {

ProgramClock::ProgramClock(Source source)
    : m_source(source)
    , m_origin(source())
{
}

double ProgramClock::ClockSeconds() const
{
    return m_source() - m_origin;
}

} // namespace tavesko
