/*
 * Keeps solved times sorted per genre, so that the count within a limit is found by binary search
 * instead of a pass over the log. A single attempt goes in through add and out through remove;
 * addAll takes many by calling endsNow, append for each attempt, then mergeFrom, in that order.
 * Unsolved attempts have an infinite time and are only counted. The searches and the median rely
 * on the times being in order, which does not hold between append and mergeFrom.
 */
#include "solvedtimes.h"

#include "attemptlog/attemptsolved.h"
#include "timesroom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavesko {

namespace {

void insertInOrder(std::vector<double>& times, double time)
{
    // Placing the time after its equals keeps the order and moves the fewest elements.
    times.insert(std::upper_bound(times.begin(), times.end(), time), time);
}

void eraseOne(std::vector<double>& times, double time)
{
    // Finds the first time not below the one given. Equal times are interchangeable, so erasing
    // that one is enough, and a time not found erases nothing.
    const auto found = std::lower_bound(times.begin(), times.end(), time);
    if (found != times.end() && *found == time)
        times.erase(found);
}

// As medianWithFailures counts it, on the finite times in order and the endless ones after them:
// none where it is endless.
std::optional<double> medianOf(const std::vector<double>& finite, int endless)
{
    const std::size_t count = finite.size() + std::size_t(endless);
    if (count == 0)
        return std::nullopt;
    // Reads the times as if the endless ones stood after the finite ones. With 40, 60, 90 and one
    // endless, count is 4 and the median (60 + 90) / 2 = 75; with three endless, count is 6 and
    // (90 + infinity) / 2 is endless, so none is returned.
    const auto at = [&finite](std::size_t place) {
        return place < finite.size() ? finite[place] : std::numeric_limits<double>::infinity();
    };
    const std::size_t middle = count / 2;
    const double median = count % 2 == 1 ? at(middle) : (at(middle - 1) + at(middle)) / 2;
    return std::isfinite(median) ? std::optional(median) : std::nullopt;
}

} // namespace

void SolvedTimes::clear()
{
    m_attempts = 0;
    m_groups = {};
}

std::size_t SolvedTimes::groupOf(const Attempt& attempt)
{
    // The genre's value is itself the index, so genre values must stay below GenreTable.size(),
    // the place of attempts without a problem.
    return attempt.problem ? std::size_t(attempt.problem->genre) : Groups - 1;
}

void SolvedTimes::add(const Attempt& attempt)
{
    ++m_attempts;
    OfGroup& group = m_groups[groupOf(attempt)];
    const double time = solvedTime(attempt);
    if (std::isfinite(time)) {
        makeRoom(group.times, 1);
        insertInOrder(group.times, time);
    } else {
        ++group.unsolved;
    }
    group.inTime += isSolvedWithin(attempt, attempt.lengthSeconds);
}

// Must run before the first append: it notes where the sorted part of each group ends. The ends
// are indexes, not iterators, so they stay valid when a vector grows.
SolvedTimes::Ends SolvedTimes::endsNow(const Ends& coming)
{
    Ends ends;
    for (std::size_t group = 0; group < Groups; ++group) {
        ends[group] = m_groups[group].times.size();
        makeRoom(m_groups[group].times, coming[group]);
    }
    return ends;
}

void SolvedTimes::append(const Attempt& attempt)
{
    ++m_attempts;
    OfGroup& group = m_groups[groupOf(attempt)];
    const double time = solvedTime(attempt);
    if (std::isfinite(time))
        group.times.push_back(time);
    else
        ++group.unsolved;
    group.inTime += isSolvedWithin(attempt, attempt.lengthSeconds);
}

// The times appended since the ends given go among the others.
void SolvedTimes::mergeFrom(const Ends& ends)
{
    for (std::size_t group = 0; group < Groups; ++group) {
        std::vector<double>& times = m_groups[group].times;
        const auto from = std::ptrdiff_t(ends[group]);
        // Only the new tail is sorted, then merged into the part already in order: 10, 50 followed
        // by 30, 5 becomes 10, 50, 5, 30 and then 5, 10, 30, 50.
        std::sort(times.begin() + from, times.end());
        std::inplace_merge(times.begin(), times.begin() + from, times.end());
    }
}

// Works out group, time and in-time count afresh from the attempt, so it must be given as it was
// when added. An edited attempt is removed in its old form and added in its new one.
void SolvedTimes::remove(const Attempt& attempt)
{
    --m_attempts;
    OfGroup& group = m_groups[groupOf(attempt)];
    const double time = solvedTime(attempt);
    if (std::isfinite(time))
        eraseOne(group.times, time);
    else
        --group.unsolved;
    group.inTime -= isSolvedWithin(attempt, attempt.lengthSeconds);
}

SolvingStatistics SolvedTimes::statistics(double limitSeconds) const
{
    SolvingStatistics statistics;
    statistics.attempts = m_attempts;
    for (const OfGroup& group : m_groups) {
        // A time equal to the limit counts as within it: for 40, 60, 60, 90 and a limit of 60 this
        // adds 3.
        statistics.withinLimit
            += int(std::upper_bound(group.times.begin(), group.times.end(), limitSeconds)
                   - group.times.begin());
        // Under an endless limit the unsolved count too, since their infinite time does not exceed
        // it.
        if (limitSeconds >= std::numeric_limits<double>::infinity())
            statistics.withinLimit += group.unsolved;
    }
    if (m_attempts > 0)
        statistics.shareWithinLimit = double(statistics.withinLimit) / m_attempts;
    // Genres come out in the table's order, and those without attempts are left out, which also
    // keeps the divisions below from dividing by zero. Attempts without a problem count in the
    // totals above but get no row.
    for (const auto& row : GenreTable) {
        const OfGroup& genre = m_groups[std::size_t(row.value)];
        if (genre.count() == 0)
            continue;
        statistics.genres.append({.genre = row.value,
                                  .attempts = genre.count(),
                                  .medianSeconds = medianOf(genre.times, genre.unsolved),
                                  .shareInTime = double(genre.inTime) / genre.count()});
    }
    return statistics;
}

} // namespace tavesko
