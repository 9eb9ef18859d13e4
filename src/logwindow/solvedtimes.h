#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptstatistics.h"

#include <QList>
#include <array>
#include <vector>

namespace tavesko {

// The solved times of the attempts, of each genre and of those without a problem, kept in order as
// attempts come, change and go: the solving figures of all days, as solvingStatisticsOf gives
// them, for any limit at once, however long the log. Those not solved, endless, all come last:
// they are counted, not kept.
class SolvedTimes {
public:
    void clear();
    void add(const Attempt& attempt);
    // Sorted once, not put in place one by one.
    template <typename Attempts>
    void addAll(const Attempts& attempts)
    {
        Ends coming{};
        for (const Attempt& attempt : attempts)
            ++coming[groupOf(attempt)];
        const Ends ends = endsNow(coming);
        for (const Attempt& attempt : attempts)
            append(attempt);
        mergeFrom(ends);
    }
    void remove(const Attempt& attempt);
    SolvingStatistics statistics(double limitSeconds) const;

private:
    // The attempts of each genre, and last those without a problem: those of all days are counted
    // in each, not kept again.
    static constexpr std::size_t Groups = GenreTable.size() + 1;
    using Ends = std::array<std::size_t, Groups>;

    struct OfGroup {
        // Finite, in order.
        std::vector<double> times;
        int unsolved = 0;
        int inTime = 0;

        int count() const { return int(times.size()) + unsolved; }
    };

    static std::size_t groupOf(const Attempt& attempt);
    // Where the times kept end, with room made for those coming.
    Ends endsNow(const Ends& coming);
    void append(const Attempt& attempt);
    void mergeFrom(const Ends& ends);

    int m_attempts = 0;
    std::array<OfGroup, Groups> m_groups;
};

} // namespace tavesko
