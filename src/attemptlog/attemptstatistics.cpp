#include "attemptstatistics.h"

#include "attemptsolved.h"
#include "training/solvedtime.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tavesko {

namespace {

// The local day as a span of UTC milliseconds: turning each attempt's time into local time
// instead costs more than all the rest for a log of thousands. It runs from the day's first
// moment to the next day's, whatever their clock reads: where the clocks skip midnight, the day
// begins at 01:00.
class DaySpan {
public:
    explicit DaySpan(std::optional<QDate> day)
        : m_all(!day)
        , m_from(day ? day->startOfDay().toMSecsSinceEpoch() : 0)
        , m_to(day ? day->addDays(1).startOfDay().toMSecsSinceEpoch() : 0)
    {
    }
    bool holds(const QDateTime& moment) const
    {
        if (m_all)
            return true;
        const qint64 at = moment.toMSecsSinceEpoch();
        return at >= m_from && at < m_to;
    }

private:
    bool m_all;
    qint64 m_from;
    qint64 m_to;
};

// The middle one of an odd count, the mean of the two middle ones of an even count.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A countdown of zero or less never alarms, so that its Stop beat no alarm: never in time.
bool countsInTime(const Attempt& attempt)
{
    return attempt.result == AttemptResult::InTime && attempt.lengthSeconds > 0;
}

} // namespace

AttemptStatistics statisticsOf(const QList<Attempt>& attempts, std::optional<QDate> day)
{
    AttemptStatistics statistics;
    std::vector<double> usedInTime;
    const DaySpan span(day);
    for (const Attempt& attempt : attempts) {
        if (!span.holds(attempt.began))
            continue;
        ++statistics.attempts;
        if (countsInTime(attempt))
            usedInTime.push_back(attempt.usedSeconds);
    }
    statistics.inTime = int(usedInTime.size());
    if (!usedInTime.empty()) {
        statistics.bestUsedSeconds = *std::min_element(usedInTime.begin(), usedInTime.end());
        statistics.medianUsedSeconds = medianOf(std::move(usedInTime));
    }
    return statistics;
}

SolvingStatistics solvingStatisticsOf(const QList<Attempt>& attempts, double limitSeconds)
{
    SolvingStatistics statistics;
    struct OfGenre {
        int inTime = 0;
        std::vector<double> times;
    };
    std::array<OfGenre, GenreTable.size()> genres;
    for (const Attempt& attempt : attempts) {
        ++statistics.attempts;
        if (isSolvedWithin(attempt, limitSeconds))
            ++statistics.withinLimit;
        if (!attempt.problem)
            continue;
        OfGenre& ofGenre = genres[std::size_t(attempt.problem->genre)];
        ofGenre.times.push_back(solvedTime(attempt));
        if (isSolvedWithin(attempt, attempt.lengthSeconds))
            ++ofGenre.inTime;
    }
    if (statistics.attempts > 0)
        statistics.shareWithinLimit = double(statistics.withinLimit) / statistics.attempts;
    for (const auto& row : GenreTable) {
        const OfGenre& ofGenre = genres[std::size_t(row.value)];
        if (ofGenre.times.empty())
            continue;
        const auto count = int(ofGenre.times.size());
        statistics.genres.append({.genre = row.value,
                                  .attempts = count,
                                  .medianSeconds = medianWithFailures(ofGenre.times),
                                  .shareInTime = double(ofGenre.inTime) / count});
    }
    return statistics;
}

} // namespace tavesko
