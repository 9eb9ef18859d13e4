#pragma once

#include "attempt.h"
#include "contest/genre.h"

#include <QDate>
#include <QList>
#include <optional>

namespace tavesko {

// What the log window shows beneath the table, for one day or for all days.
struct AttemptStatistics {
    int attempts = 0;
    // Those of a length above zero: a countdown of zero or less never alarms.
    int inTime = 0;
    // Of the attempts counted in time; none when no attempt was.
    std::optional<double> medianUsedSeconds;
    std::optional<double> bestUsedSeconds;

    friend bool operator==(const AttemptStatistics&, const AttemptStatistics&) = default;
};

// The attempts that began on the given local day (from its start to the next day's), or all of
// them.
AttemptStatistics statisticsOf(const QList<Attempt>& attempts, std::optional<QDate> day);

// How fast the attempts of one genre were solved: the median counts an attempt not solved as
// infinitely long (none when half of them or more were not: "not reached"), and the share is of
// those solved within their own length.
struct GenreStatistics {
    Genre genre = Genre::Other;
    int attempts = 0;
    std::optional<double> medianSeconds;
    double shareInTime = 0.0;

    friend bool operator==(const GenreStatistics&, const GenreStatistics&) = default;
};

// The measure of a solver's speed that reads best, beside the counts above: the share of the
// attempts solved within a limit the user chooses, an attempt not solved never within any, and
// the same per genre.
struct SolvingStatistics {
    int attempts = 0;
    int withinLimit = 0;
    // From 0 to 1; none without attempts.
    std::optional<double> shareWithinLimit;
    // Each genre that has attempts, in the order of the genres' table; an attempt without a
    // problem has none.
    QList<GenreStatistics> genres;

    friend bool operator==(const SolvingStatistics&, const SolvingStatistics&) = default;
};

SolvingStatistics solvingStatisticsOf(const QList<Attempt>& attempts, double limitSeconds);

} // namespace tavesko
