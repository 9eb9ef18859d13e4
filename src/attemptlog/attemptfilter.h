#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

namespace tavesko {

// Which attempts an export takes: with nothing given, every one; else those begun from `from` on
// and before `until`, and done in the set with the id `setId`, where given.
struct AttemptFilter {
    std::optional<QDateTime> from;
    std::optional<QDateTime> until;
    std::optional<qint64> setId;

    friend bool operator==(const AttemptFilter&, const AttemptFilter&) = default;
};

// The attempts begun on the local days from the first to the last, both included: from the start
// of the first (its first moment where the clocks skip its midnight) to the start of the day after
// the last.
inline AttemptFilter attemptsOfDays(QDate first, QDate last)
{
    return {.from = first.startOfDay(), .until = last.addDays(1).startOfDay(), .setId = {}};
}

} // namespace tavesko
