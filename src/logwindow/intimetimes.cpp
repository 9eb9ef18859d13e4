#include "intimetimes.h"

#include <algorithm>

namespace tavesko {

namespace {

// A countdown of zero or less never alarms, so that its Stop beat no alarm: never in time.
bool countsInTime(const Attempt& attempt)
{
    return attempt.result == AttemptResult::InTime && attempt.lengthSeconds > 0;
}

} // namespace

void InTimeTimes::add(const Attempt& attempt)
{
    if (countsInTime(attempt))
        m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), attempt.usedSeconds),
                        attempt.usedSeconds);
}

void InTimeTimes::addAll(const QList<Attempt>& attempts)
{
    const auto middle = static_cast<std::ptrdiff_t>(m_sorted.size());
    for (const Attempt& attempt : attempts)
        if (countsInTime(attempt))
            m_sorted.push_back(attempt.usedSeconds);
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
