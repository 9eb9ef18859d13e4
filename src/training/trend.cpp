/*
 * Turns the attempts that pass a filter into figures for each day and a list of successive best
 * times. trendOf sorts the accepted samples by the moment they began, lays out the days from the
 * first to the last, gives each sample the index of its day, and then fills the counts, medians
 * and bests from that one ordered list. The later steps index the laid out days and rely on the
 * order.
 */
#include "trend.h"

#include "solvedtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavesko {

namespace {

// A sample the filter keeps, with the moment it began and the index of its day.
struct Placed {
    qint64 at;
    // Points into the caller's samples, which must outlive the list.
    const TrendSample* sample;
    std::size_t day = 0;
};

std::vector<Placed> acceptedInOrder(std::span<const TrendSample> samples, const TrendFilter& filter)
{
    std::vector<Placed> placed;
    placed.reserve(samples.size());
    for (const TrendSample& sample : samples)
        if (filter.accepts(sample))
            placed.push_back({sample.began.toMSecsSinceEpoch(), &sample, 0});
    // Stable, so that attempts begun in the same millisecond keep the order they were given in.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.at < b.at; });
    return placed;
}

// Each sample's day, by the first moment of each day from the first to the one after the last in
// milliseconds since the epoch: no sample is turned into local time for it.
void placeInDays(std::vector<Placed>& placed, QDate first, QDate last, const DayStart& dayStart)
{
    std::vector<qint64> starts;
    for (QDate day = first.addDays(1); day <= last; day = day.addDays(1))
        starts.push_back(dayStart.startOf(day).toMSecsSinceEpoch());
    std::size_t day = 0;
    for (Placed& each : placed) {
        // starts[0] is the start of the second day, so index 0 stands for the first. A sample
        // exactly at a start belongs to the day that starts there. The index only moves forward,
        // which is right only for samples sorted by time.
        while (day < starts.size() && starts[day] <= each.at)
            ++day;
        each.day = day;
    }
}

bool solvedWithinLength(const TrendSample& sample)
{
    return sample.solved && sample.usedSeconds <= sample.lengthSeconds;
}

double timeOf(const Placed& placed)
{
    return solvedTime(placed.sample->solved, placed.sample->usedSeconds);
}

// Each day's counts, and its solved times with the failures as +infinity.
std::vector<std::vector<double>> countDays(const std::vector<Placed>& placed, Trend& trend)
{
    std::vector<std::vector<double>> times(std::size_t(trend.days.size()));
    for (const Placed& each : placed) {
        TrendDay& figures = trend.days[qsizetype(each.day)];
        ++figures.attempts;
        if (solvedWithinLength(*each.sample))
            ++figures.solvedInTime;
        times[each.day].push_back(timeOf(each));
    }
    return times;
}

void fillMedians(const std::vector<std::vector<double>>& times, int rollingDays, Trend& trend)
{
    const auto reach = std::size_t(std::max(1, rollingDays));
    std::vector<double> window;
    for (std::size_t day = 0; day < times.size(); ++day) {
        TrendDay& figures = trend.days[qsizetype(day)];
        figures.medianSeconds = medianWithFailures(times[day]);
        // A day without attempts keeps its share empty instead of dividing zero by zero.
        if (figures.attempts > 0)
            figures.shareSolvedInTime = double(figures.solvedInTime) / figures.attempts;
        window.clear();
        // With a reach of 7, day 2 begins at 3 - 3 = 0 and day 9 at 10 - 7 = 3, which takes days 3
        // to 9. The minimum keeps the unsigned subtraction from wrapping on the first days.
        for (std::size_t back = day + 1 - std::min(reach, day + 1); back <= day; ++back)
            window.insert(window.end(), times[back].begin(), times[back].end());
        figures.rollingMedianSeconds = medianWithFailures(window);
    }
}

QList<BestTime> bestsOf(const std::vector<Placed>& placed, const Trend& trend)
{
    QList<BestTime> bests;
    for (const Placed& each : placed) {
        const double time = timeOf(each);
        // An equal time is no new best: 50, 60, 50, 40 gives 50 and 40. Failures are infinite and
        // drop out here.
        if (std::isfinite(time) && (bests.isEmpty() || time < bests.last().seconds))
            bests.append({each.sample->began, trend.days.at(qsizetype(each.day)).day, time});
    }
    return bests;
}

} // namespace

bool TrendFilter::accepts(const TrendSample& sample) const
{
    return (!genre || sample.genre == genre) && (!setId || sample.setId == *setId)
           && (!lengthSeconds || sample.lengthSeconds == *lengthSeconds);
}

Trend trendOf(std::span<const TrendSample> samples, const TrendOptions& options)
{
    Trend trend;
    std::vector<Placed> placed = acceptedInOrder(samples, options.filter);
    if (placed.empty())
        return trend;
    const QDate first = options.dayStart.dayOf(placed.front().sample->began);
    const QDate last = options.dayStart.dayOf(placed.back().sample->began);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        TrendDay figures;
        figures.day = day;
        trend.days.append(figures);
    }
    placeInDays(placed, first, last, options.dayStart);
    fillMedians(countDays(placed, trend), options.rollingDays, trend);
    trend.bests = bestsOf(placed, trend);
    return trend;
}

} // namespace tavesko
