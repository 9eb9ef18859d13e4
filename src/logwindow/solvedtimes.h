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
    // Sorted once, not put in place one by one.
    template <typename Attempts>
    void addAll(const Attempts& attempts)
    {
        const Ends ends = endsNow();
        for (const Attempt& attempt : attempts)
            append(attempt);
        mergeFrom(ends);
    }
    void remove(const Attempt& attempt);
    SolvingStatistics statistics(double limitSeconds) const;

private:
    struct Ends {
        std::size_t all = 0;
        std::array<std::size_t, GenreTable.size()> genres{};
    };
    Ends endsNow() const;
    void append(const Attempt& attempt);
    void mergeFrom(const Ends& ends);

    struct OfGenre {
        std::vector<double> times;
        int inTime = 0;
    };

    int m_attempts = 0;
    std::vector<double> m_all;
    std::array<OfGenre, GenreTable.size()> m_genres;
};

} // namespace tavesko
