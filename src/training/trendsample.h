#pragma once

#include "contest/genre.h"

#include <QDateTime>
#include <optional>

namespace tavesko {

// What the trend of an attempt needs, and no more, so that a log of hundreds of thousands of
// attempts can be read for it lean.
struct TrendSample {
    QDateTime began;
    double lengthSeconds = 0.0;
    double usedSeconds = 0.0;
    // As attemptlog/attemptsolved.h says.
    bool solved = false;
    // None without a problem.
    std::optional<Genre> genre;
    // The set it was done in; 0 for none.
    qint64 setId = 0;

    friend bool operator==(const TrendSample&, const TrendSample&) = default;
};

} // namespace tavesko
