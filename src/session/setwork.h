#pragma once

#include "attemptlog/attempt.h"
#include "contest/problem.h"
#include "training/problemset.h"
#include "training/setprogress.h"

#include <QList>
#include <optional>

namespace tavesko {

// Working through a set of problems: the problem each Start times is the first of the cycle not
// yet done, as things stand at that Start. An attempt that still runs in time is not done, as the
// Start cuts it short and its problem is done again; once stopped, or past its alarm, it is done.
// Past the cycle's last problem the next cycle begins.
class SetWork {
public:
    // From the given cycle on; the set's attempts so far, of any cycle, tell what is done.
    void begin(ProblemSet set, int cycle, const QList<Attempt>& attemptsOfSet);
    void end();
    // The set's name and schedule changed in the log; its problems are as they were.
    void changed(const ProblemSet& set);
    bool isOn() const { return m_set.has_value(); }
    const std::optional<ProblemSet>& set() const { return m_set; }
    // The cycle worked through: the one begun with, or a later one reached since.
    int cycle() const { return m_cycle; }

    // An attempt is closed by a Start: what it did counts from now on.
    void closing(const Attempt& attempt);

    // The place the next Start times, with the attempt in hand as it stands; none while no set
    // with problems is on.
    std::optional<SetPlace> nextPlace(const std::optional<Attempt>& inHand) const;
    // The problem at that place, unmarked.
    std::optional<Problem> problemAt(const SetPlace& place) const;

private:
    std::optional<SetMark> markOf(const Attempt& attempt) const;

    std::optional<ProblemSet> m_set;
    int m_cycle = 1;
    // Of the attempts closed so far.
    QList<SetMark> m_marks;
};

} // namespace tavesko
