/*
 * Subtracts the reading taken at construction, so the clock starts near zero.
 */
#include "programclock.h"

#include "steadytime.h"

namespace tavesko {

ProgramClock::ProgramClock()
    : m_origin(steadySecondsNow())
{
}

double ProgramClock::ClockSeconds() const
{
    return steadySecondsNow() - m_origin;
}

} // namespace tavesko
