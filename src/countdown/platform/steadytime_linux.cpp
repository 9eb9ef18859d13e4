#include "../steadytime.h"

#include <ctime>

namespace tavesko {

double steadySecondsNow()
{
    // CLOCK_BOOTTIME, unlike CLOCK_MONOTONIC, includes time spent suspended.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace tavesko
