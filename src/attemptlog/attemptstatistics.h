#pragma once

#include "attempt.h"

#include <QDate>
#include <QList>
#include <optional>

namespace tavesko {

// What the log window shows beneath the table, for one day or for all days.
struct AttemptStatistics {
    int attempts = 0;
    int inTime = 0;
    // Of the attempts in time; none when no attempt was in time.
    std::optional<double> medianUsedSeconds;
    std::optional<double> bestUsedSeconds;

    friend bool operator==(const AttemptStatistics&, const AttemptStatistics&) = default;
};

// The attempts that began on the given local day, or all of them.
AttemptStatistics statisticsOf(const QList<Attempt>& attempts, std::optional<QDate> day);

} // namespace tavesko
