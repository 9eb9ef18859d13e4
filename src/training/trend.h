#pragma once

#include "contest/genre.h"
#include "daystart.h"
#include "trendsample.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <optional>
#include <span>

namespace tavesko {

// Which attempts a trend follows; each part left empty takes them all.
struct TrendFilter {
    // An attempt without a problem has no genre, and so is left out by any genre.
    std::optional<Genre> genre{};
    // 0 keeps the attempts done in no set.
    std::optional<qint64> setId{};
    std::optional<double> lengthSeconds{};

    bool accepts(const TrendSample& sample) const;

    friend bool operator==(const TrendFilter&, const TrendFilter&) = default;
};

struct TrendOptions {
    DayStart dayStart;
    // The days the rolling median reaches over, the day itself the last of them; at least 1.
    int rollingDays = 7;
    TrendFilter filter;
};

// One of the user's days. The medians count an attempt not solved as infinitely long: none when
// the day has no attempts, and none when half of them or more were not solved ("not reached").
struct TrendDay {
    QDate day;
    int attempts = 0;
    // Solved within the attempt's own length.
    int solvedInTime = 0;
    std::optional<double> medianSeconds;
    // From 0 to 1; none without attempts.
    std::optional<double> shareSolvedInTime;
    // Over the attempts of this day and of the days before it that the rolling median reaches.
    std::optional<double> rollingMedianSeconds;

    friend bool operator==(const TrendDay&, const TrendDay&) = default;
};

// An attempt solved faster than every one before it.
struct BestTime {
    QDateTime began;
    QDate day;
    double seconds = 0.0;

    friend bool operator==(const BestTime&, const BestTime&) = default;
};

struct Trend {
    // Every day from the first attempt's to the last's, those without attempts included.
    QList<TrendDay> days;
    // Oldest first: each new best as it came.
    QList<BestTime> bests;

    friend bool operator==(const Trend&, const Trend&) = default;
};

// The samples in any order.
Trend trendOf(std::span<const TrendSample> samples, const TrendOptions& options);

} // namespace tavesko
