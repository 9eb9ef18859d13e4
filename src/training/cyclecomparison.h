#pragma once

#include "cycleattempts.h"
#include "cyclesample.h"
#include "problemset.h"
#include "setproblem.h"

#include <QList>
#include <array>
#include <optional>

namespace tavesko {

// How a problem went in a cycle against the cycle before. Two times that read the same to the
// tenth of a second are the same; a problem not solved in either is the same too, both being
// infinitely long.
enum class ProblemChange {
    Faster,
    Slower,
    Same,
    NewlySolved,
    NoLongerSolved,
    // Not done in this cycle yet.
    NotYetDone,
    // Done, with nothing to compare it with: the first cycle, or a position the cycle before
    // never reached.
    NoEarlier,
};

inline constexpr std::array AllProblemChanges{
    ProblemChange::Faster,      ProblemChange::Slower,         ProblemChange::Same,
    ProblemChange::NewlySolved, ProblemChange::NoLongerSolved, ProblemChange::NotYetDone,
    ProblemChange::NoEarlier};

// One done attempt's time used and whether it solved its problem.
struct ProblemTime {
    double usedSeconds = 0.0;
    bool solved = false;

    friend bool operator==(const ProblemTime&, const ProblemTime&) = default;
};

struct ProblemComparison {
    // 0-based, as in the set.
    int position = 0;
    SetProblem problem;
    std::optional<ProblemTime> now;
    std::optional<ProblemTime> before;
    ProblemChange change = ProblemChange::NotYetDone;

    // This cycle's time less the one before's, both solved; none otherwise.
    std::optional<double> gainSeconds() const;

    friend bool operator==(const ProblemComparison&, const ProblemComparison&) = default;
};

struct CycleComparison {
    int cycle = 1;
    // Every position of the set, in its order.
    QList<ProblemComparison> problems;
    // How many of each change, indexed by the change.
    std::array<int, AllProblemChanges.size()> counts{};

    int count(ProblemChange change) const { return counts.at(static_cast<std::size_t>(change)); }
};

ProblemChange changeBetween(const std::optional<ProblemTime>& now,
                            const std::optional<ProblemTime>& before);

// The cycle against the one before it, when there is one.
CycleComparison compareCycles(const ProblemSet& set, const QList<CycleSample>& samples,
                              const CycleAttempts& cycle, const CycleAttempts* before);

// The cycle of that number against the cycle before it; every position not yet done when the
// samples do not reach it.
CycleComparison compareCycle(const ProblemSet& set, const QList<CycleSample>& samples, int cycle);

} // namespace tavesko
