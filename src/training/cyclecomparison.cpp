/*
 * Sets one cycle of a set against the cycle before it, position by position. The samples are first
 * grouped into cycles, whose indices lead back to the time and outcome of each position's counted
 * attempt. Each pair of times is then classed as one change and tallied, so the counts add up to
 * the size of the set.
 */
#include "cyclecomparison.h"

#include <cmath>

namespace tavesko {

namespace {

std::optional<ProblemTime> timeAt(const QList<CycleSample>& samples, const CycleAttempts* cycle,
                                  int position)
{
    if (!cycle)
        return std::nullopt;
    // Needs byPosition to have an entry for every position of the set, as cyclesOf fills it.
    const int index = cycle->byPosition.at(position);
    if (index < 0)
        return std::nullopt;
    const CycleSample& sample = samples.at(index);
    return ProblemTime{sample.usedSeconds, sample.solved};
}

// As the window shows them.
double tenths(double seconds)
{
    // 12.26 and 12.34 both give 123 and so compare as equal; 12.36 gives 124.
    return std::round(seconds * 10.0);
}

} // namespace

std::optional<double> ProblemComparison::gainSeconds() const
{
    if (!now || !before || !now->solved || !before->solved)
        return std::nullopt;
    // Negative when this cycle was faster: 20 seconds now against 30 before gives -10.
    return now->usedSeconds - before->usedSeconds;
}

ProblemChange changeBetween(const std::optional<ProblemTime>& now,
                            const std::optional<ProblemTime>& before)
{
    if (!now)
        return ProblemChange::NotYetDone;
    if (!before)
        return ProblemChange::NoEarlier;
    if (now->solved != before->solved)
        return now->solved ? ProblemChange::NewlySolved : ProblemChange::NoLongerSolved;
    // Both outcomes are equal by here, so one unsolved means both are.
    if (!now->solved)
        return ProblemChange::Same;
    const double nowTenths = tenths(now->usedSeconds);
    const double beforeTenths = tenths(before->usedSeconds);
    if (nowTenths == beforeTenths)
        return ProblemChange::Same;
    return nowTenths < beforeTenths ? ProblemChange::Faster : ProblemChange::Slower;
}

CycleComparison compareCycles(const ProblemSet& set, const QList<CycleSample>& samples,
                              const CycleAttempts& cycle, const CycleAttempts* before)
{
    CycleComparison comparison;
    comparison.cycle = cycle.cycle;
    comparison.problems.reserve(set.problems.size());
    for (int position = 0; position < set.problems.size(); ++position) {
        ProblemComparison row;
        row.position = position;
        row.problem = set.problems.at(position);
        row.now = timeAt(samples, &cycle, position);
        row.before = timeAt(samples, before, position);
        row.change = changeBetween(row.now, row.before);
        ++comparison.counts.at(static_cast<std::size_t>(row.change));
        comparison.problems.append(std::move(row));
    }
    return comparison;
}

CycleComparison compareCycle(const ProblemSet& set, const QList<CycleSample>& samples, int cycle)
{
    const QList<CycleAttempts> cycles = cyclesOf(set, samples);
    const CycleAttempts* now = nullptr;
    const CycleAttempts* before = nullptr;
    for (const CycleAttempts& each : cycles) {
        // Only the number directly below counts: if cycle 2 has no samples, cycle 3 is compared
        // with nothing, not with cycle 1.
        if (each.cycle == cycle)
            now = &each;
        else if (each.cycle == cycle - 1)
            before = &each;
    }
    if (now)
        return compareCycles(set, samples, *now, before);
    // An empty cycle of full length, so that every position reads as not done and the earlier
    // times still show.
    CycleAttempts none;
    none.cycle = cycle;
    none.byPosition.fill(-1, set.problems.size());
    return compareCycles(set, samples, none, before);
}

} // namespace tavesko
