/*
 * Turns the attempts counted in each cycle into totals, a median, a pace and dates. A single walk
 * over the positions gathers the sums, the times and the latest end; what follows depends on
 * whether every position is done. Samples are reached through the cycle's indices, so both must
 * come from the same list.
 */
#include "cyclefigures.h"

#include "solvedtime.h"

#include <algorithm>
#include <vector>

namespace tavesko {

namespace {

QDateTime endOf(const CycleSample& sample)
{
    return sample.began.addMSecs(static_cast<qint64>(sample.usedSeconds * 1000.0));
}

// Counted in local days, so that a change of the clocks between the two never moves the date.
QDate nextCycleDay(const QList<int>& scheduleDays, const CycleAttempts& cycle)
{
    if (scheduleDays.isEmpty() || !cycle.began.isValid())
        return {};
    return cycle.began.toLocalTime().date().addDays(scheduleDaysOf(scheduleDays, cycle.cycle));
}

} // namespace

std::optional<double> CycleFigures::shareSolved() const
{
    if (done == 0)
        return std::nullopt;
    return static_cast<double>(solved) / done;
}

std::optional<double> CycleFigures::problemsPerHour() const
{
    if (totalSeconds <= 0.0)
        return std::nullopt;
    // 30 problems in 1800 seconds make 60 an hour.
    return done * 3600.0 / totalSeconds;
}

int scheduleDaysOf(const QList<int>& scheduleDays, int cycle)
{
    if (scheduleDays.isEmpty())
        return 0;
    // With days 28, 14, 7, cycle 2 takes index 1 and gets 14; cycle 5 is held to index 2 and gets
    // 7.
    const qsizetype index = std::clamp<qsizetype>(cycle - 1, 0, scheduleDays.size() - 1);
    return scheduleDays.at(index);
}

CycleFigures figuresOf(const ProblemSet& set, const QList<CycleSample>& samples,
                       const CycleAttempts& cycle)
{
    CycleFigures figures;
    figures.cycle = cycle.cycle;
    figures.problems = static_cast<int>(set.problems.size());
    figures.began = cycle.began;
    figures.nextCycle = nextCycleDay(set.scheduleDays, cycle);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(cycle.byPosition.size()));
    QDateTime lastEnd;
    for (int index : cycle.byPosition) {
        if (index < 0)
            continue;
        const CycleSample& sample = samples.at(index);
        ++figures.done;
        if (sample.solved)
            ++figures.solved;
        figures.totalSeconds += sample.usedSeconds;
        times.push_back(solvedTime(sample.solved, sample.usedSeconds));
        const QDateTime end = endOf(sample);
        // The latest end is sought by time, as positions need not have been done in set order.
        if (!lastEnd.isValid() || end > lastEnd)
            lastEnd = end;
    }
    figures.medianSeconds = medianWithFailures(times);
    // An empty set is neither finished nor given a time to finish.
    if (figures.done == figures.problems && figures.problems > 0)
        figures.finished = lastEnd;
    else if (figures.done > 0)
        figures.secondsToFinish
            = (figures.problems - figures.done) * figures.totalSeconds / figures.done;
    return figures;
}

QList<CycleFigures> cycleFigures(const ProblemSet& set, const QList<CycleSample>& samples)
{
    QList<CycleFigures> figures;
    for (const CycleAttempts& cycle : cyclesOf(set, samples))
        figures.append(figuresOf(set, samples, cycle));
    return figures;
}

} // namespace tavesko
