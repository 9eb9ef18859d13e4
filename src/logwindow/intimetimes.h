#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptstatistics.h"

#include "timesroom.h"

#include <QList>
#include <algorithm>
#include <vector>

namespace tavesko {

// The times used of the attempts that count in time, as statisticsOf counts them (ended in time,
// of a length above zero), kept in order: the median and the best of all days follow each change
// of a log of any size at once.
class InTimeTimes {
public:
    void clear() { m_sorted.clear(); }
    void add(const Attempt& attempt);
    template <typename Attempts>
    void addAll(const Attempts& attempts)
    {
        const auto middle = static_cast<std::ptrdiff_t>(m_sorted.size());
        makeRoom(m_sorted, std::size_t(std::ranges::count_if(attempts, countsInTime)));
        for (const Attempt& attempt : attempts)
            add(attempt, false);
        mergeFrom(middle);
    }
    void remove(const Attempt& attempt);
    // The figures of the given number of attempts, these among them.
    AttemptStatistics statistics(int attempts) const;

private:
    // A countdown of zero or less never alarms, so that its Stop beat no alarm: never in time.
    static bool countsInTime(const Attempt& attempt)
    {
        return attempt.result == AttemptResult::InTime && attempt.lengthSeconds > 0;
    }
    void add(const Attempt& attempt, bool inPlace);
    void mergeFrom(std::ptrdiff_t middle);

    std::vector<double> m_sorted;
};

} // namespace tavesko
