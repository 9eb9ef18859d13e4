#include "intimetimes.h"

#include <algorithm>

namespace tavesko {

void InTimeTimes::add(const Attempt& attempt)
{
    add(attempt, true);
}

void InTimeTimes::add(const Attempt& attempt, bool inPlace)
{
    if (!countsInTime(attempt))
        return;
    if (inPlace) {
        makeRoom(m_sorted, 1);
        m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), attempt.usedSeconds),
                        attempt.usedSeconds);
    } else {
        m_sorted.push_back(attempt.usedSeconds);
    }
}

// The times added at the end from the given place go among the others.
void InTimeTimes::mergeFrom(std::ptrdiff_t middle)
{
    std::sort(m_sorted.begin() + middle, m_sorted.end());
    std::inplace_merge(m_sorted.begin(), m_sorted.begin() + middle, m_sorted.end());
}

void InTimeTimes::remove(const Attempt& attempt)
{
    if (!countsInTime(attempt))
        return;
    const auto found = std::lower_bound(m_sorted.begin(), m_sorted.end(), attempt.usedSeconds);
    if (found != m_sorted.end() && *found == attempt.usedSeconds)
        m_sorted.erase(found);
}

// The middle one of an odd count, the mean of the two middle ones of an even count.
AttemptStatistics InTimeTimes::statistics(int attempts) const
{
    AttemptStatistics statistics;
    statistics.attempts = attempts;
    statistics.inTime = int(m_sorted.size());
    if (m_sorted.empty())
        return statistics;
    statistics.bestUsedSeconds = m_sorted.front();
    const std::size_t middle = m_sorted.size() / 2;
    statistics.medianUsedSeconds = m_sorted.size() % 2 == 1
                                       ? m_sorted[middle]
                                       : (m_sorted[middle - 1] + m_sorted[middle]) / 2;
    return statistics;
}

} // namespace tavesko
