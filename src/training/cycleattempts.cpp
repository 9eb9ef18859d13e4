/*
 * Groups a set's samples by cycle in one pass and keeps, for each position, the index of the done
 * sample that counts. Those indices point into the caller's list, so a result is only meaningful
 * beside that same list, unchanged.
 */
#include "cycleattempts.h"

#include <map>

namespace tavesko {

namespace {

bool beganLater(const CycleSample& sample, const CycleSample& than)
{
    if (sample.began != than.began)
        return sample.began > than.began;
    return sample.id > than.id;
}

} // namespace

QList<CycleAttempts> cyclesOf(const ProblemSet& set, const QList<CycleSample>& samples)
{
    // Ordered by cycle number, which gives the result its order however the samples arrive.
    std::map<int, CycleAttempts> cycles;
    for (qsizetype index = 0; index < samples.size(); ++index) {
        const CycleSample& sample = samples.at(index);
        if (sample.position < 0 || sample.position >= set.problems.size())
            continue;
        auto [found, made] = cycles.try_emplace(sample.cycle);
        CycleAttempts& cycle = found->second;
        if (made) {
            cycle.cycle = sample.cycle;
            cycle.byPosition.fill(-1, set.problems.size());
        }
        // Comes before the done check, so an attempt left open still dates the cycle's start.
        if (!cycle.began.isValid() || sample.began < cycle.began)
            cycle.began = sample.began;
        if (!sample.done)
            continue;
        int& counted = cycle.byPosition[sample.position];
        if (counted < 0 || beganLater(sample, samples.at(counted)))
            counted = static_cast<int>(index);
    }
    QList<CycleAttempts> inOrder;
    inOrder.reserve(static_cast<qsizetype>(cycles.size()));
    for (auto& [number, cycle] : cycles)
        inOrder.append(std::move(cycle));
    return inOrder;
}

} // namespace tavesko
