#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptstatistics.h"

#include <QList>
#include <array>
#include <vector>

namespace tavesko {

// The solved times of the attempts (endless for those not solved), of all and of each genre, kept
// in order as attempts come, change and go: the solving figures of all days, as
// solvingStatisticsOf gives them, for any limit at once, however long the log.
class SolvedTimes {
public:
    void clear();
    void add(const Attempt& attempt);
    void addAll(const QList<Attempt>& attempts);
    void remove(const Attempt& attempt);
    SolvingStatistics statistics(double limitSeconds) const;

private:
    struct OfGenre {
        std::vector<double> times;
        int inTime = 0;
    };

    int m_attempts = 0;
    std::vector<double> m_all;
    std::array<OfGenre, GenreTable.size()> m_genres;
};

} // namespace tavesko
