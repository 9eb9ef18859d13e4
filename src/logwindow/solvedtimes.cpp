#include "solvedtimes.h"

#include "attemptlog/attemptsolved.h"

#include <algorithm>
#include <cmath>

namespace tavesko {

namespace {

void insertInOrder(std::vector<double>& times, double time)
{
    times.insert(std::upper_bound(times.begin(), times.end(), time), time);
}

void eraseOne(std::vector<double>& times, double time)
{
    const auto found = std::lower_bound(times.begin(), times.end(), time);
    if (found != times.end() && *found == time)
        times.erase(found);
}

// As medianWithFailures counts it, on times already in order: none where it is endless.
std::optional<double> medianOfOrdered(const std::vector<double>& times)
{
    if (times.empty())
        return std::nullopt;
    const std::size_t middle = times.size() / 2;
    const double median
        = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    return std::isfinite(median) ? std::optional(median) : std::nullopt;
}

} // namespace

void SolvedTimes::clear()
{
    m_attempts = 0;
    m_all.clear();
    m_genres = {};
}

void SolvedTimes::add(const Attempt& attempt)
{
    ++m_attempts;
    insertInOrder(m_all, solvedTime(attempt));
    if (!attempt.problem)
        return;
    OfGenre& genre = m_genres[std::size_t(attempt.problem->genre)];
    insertInOrder(genre.times, solvedTime(attempt));
    genre.inTime += isSolvedWithin(attempt, attempt.lengthSeconds);
}

SolvedTimes::Ends SolvedTimes::endsNow() const
{
    Ends ends;
    ends.all = m_all.size();
    for (std::size_t genre = 0; genre < m_genres.size(); ++genre)
        ends.genres[genre] = m_genres[genre].times.size();
    return ends;
}

void SolvedTimes::append(const Attempt& attempt)
{
    ++m_attempts;
    m_all.push_back(solvedTime(attempt));
    if (!attempt.problem)
        return;
    OfGenre& genre = m_genres[std::size_t(attempt.problem->genre)];
    genre.times.push_back(solvedTime(attempt));
    genre.inTime += isSolvedWithin(attempt, attempt.lengthSeconds);
}

// The times appended since the ends given go among the others.
void SolvedTimes::mergeFrom(const Ends& ends)
{
    const auto merge = [](std::vector<double>& times, std::size_t from) {
        std::sort(times.begin() + std::ptrdiff_t(from), times.end());
        std::inplace_merge(times.begin(), times.begin() + std::ptrdiff_t(from), times.end());
    };
    merge(m_all, ends.all);
    for (std::size_t genre = 0; genre < m_genres.size(); ++genre)
        merge(m_genres[genre].times, ends.genres[genre]);
}

void SolvedTimes::remove(const Attempt& attempt)
{
    --m_attempts;
    eraseOne(m_all, solvedTime(attempt));
    if (!attempt.problem)
        return;
    OfGenre& genre = m_genres[std::size_t(attempt.problem->genre)];
    eraseOne(genre.times, solvedTime(attempt));
    genre.inTime -= isSolvedWithin(attempt, attempt.lengthSeconds);
}

SolvingStatistics SolvedTimes::statistics(double limitSeconds) const
{
    SolvingStatistics statistics;
    statistics.attempts = m_attempts;
    statistics.withinLimit
        = int(std::upper_bound(m_all.begin(), m_all.end(), limitSeconds) - m_all.begin());
    if (m_attempts > 0)
        statistics.shareWithinLimit = double(statistics.withinLimit) / m_attempts;
    for (const auto& row : GenreTable) {
        const OfGenre& genre = m_genres[std::size_t(row.value)];
        if (genre.times.empty())
            continue;
        const auto count = int(genre.times.size());
        statistics.genres.append({.genre = row.value,
                                  .attempts = count,
                                  .medianSeconds = medianOfOrdered(genre.times),
                                  .shareInTime = double(genre.inTime) / count});
    }
    return statistics;
}

} // namespace tavesko
