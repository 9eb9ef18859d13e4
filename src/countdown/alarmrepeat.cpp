#include "alarmrepeat.h"

namespace tavesko {

bool AlarmRepeat::soundsAgain(double now) const
{
    // A repeat timer that fires a few milliseconds late still rings on the minute itself.
    constexpr double Lateness = 0.25;
    const double since = now - m_alarm;
    return since >= 0.0 && since <= LongestSeconds + Lateness;
}

} // namespace tavesko
