#include "attemptstatistics.h"

#include <algorithm>
#include <vector>

namespace tavesko {

namespace {

bool beganOn(const Attempt& attempt, std::optional<QDate> day)
{
    return !day || attempt.began.toLocalTime().date() == *day;
}

// The middle one of an odd count, the mean of the two middle ones of an even count.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

AttemptStatistics statisticsOf(const QList<Attempt>& attempts, std::optional<QDate> day)
{
    AttemptStatistics statistics;
    std::vector<double> usedInTime;
    for (const Attempt& attempt : attempts) {
        if (!beganOn(attempt, day))
            continue;
        ++statistics.attempts;
        if (attempt.result == AttemptResult::InTime)
            usedInTime.push_back(attempt.usedSeconds);
    }
    statistics.inTime = int(usedInTime.size());
    if (!usedInTime.empty()) {
        statistics.bestUsedSeconds = *std::min_element(usedInTime.begin(), usedInTime.end());
        statistics.medianUsedSeconds = medianOf(std::move(usedInTime));
    }
    return statistics;
}

} // namespace tavesko
