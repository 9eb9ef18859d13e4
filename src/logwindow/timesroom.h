#pragma once

#include <vector>

namespace tavesko {

// Room for the given number of times more, and past them for more than the attempts of the longest
// day: kept in order for half a million attempts, the times would otherwise grow to twice their
// room as a log is read, or be copied whole at a Start after.
inline void makeRoom(std::vector<double>& times, std::size_t coming)
{
    constexpr std::size_t RoomForNewAttempts = 1000;
    if (times.size() + coming > times.capacity())
        times.reserve(times.size() + coming + RoomForNewAttempts);
}

} // namespace tavesko
