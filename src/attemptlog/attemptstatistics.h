#pragma once

#include "attempt.h"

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

} // namespace tavesko
