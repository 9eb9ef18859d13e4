#include "../steadytime.h"

#include <windows.h>

namespace tavesko {

double steadySecondsNow()
{
    // The performance counter does not follow the time of day and keeps counting across sleep.
    static const double ticksPerSecond = [] {
        LARGE_INTEGER frequency{};
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticksPerSecond;
}

} // namespace tavesko
