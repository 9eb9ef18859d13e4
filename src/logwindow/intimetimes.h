#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptstatistics.h"

#include <QList>
#include <vector>

namespace tavesko {

// The times used of the attempts that count in time, as statisticsOf counts them (ended in time,
// of a length above zero), kept in order: the median and the best of all days follow each change
// of a log of any size at once.
class InTimeTimes {
public:
    void clear() { m_sorted.clear(); }
    void add(const Attempt& attempt);
    void addAll(const QList<Attempt>& attempts);
    void remove(const Attempt& attempt);
    // The figures of the given number of attempts, these among them.
    AttemptStatistics statistics(int attempts) const;

private:
    std::vector<double> m_sorted;
};

} // namespace tavesko
