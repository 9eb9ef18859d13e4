/*
 * Adds up a round's points and orders rounds by one comparison, ranksAbove, which the full ranking
 * and the best per preset share, so that the two agree.
 */
#include "round.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavesko {

namespace {

qint64 hundredths(double points)
{
    // As doubles, 0.1 + 0.2 comes out a little above 0.3, yet both give 30 here.
    return std::llround(points * 100.0);
}

// Whether one ranks above the other.
bool ranksAbove(const Round& one, const Round& other)
{
    const qint64 onePoints = hundredths(one.points());
    const qint64 otherPoints = hundredths(other.points());
    if (onePoints != otherPoints)
        return onePoints > otherPoints;
    if (one.usedSeconds != other.usedSeconds)
        return one.usedSeconds < other.usedSeconds;
    if (one.began != other.began)
        return one.began < other.began;
    // Two rounds alike down to the id rank neither above the other, as the sort requires.
    return one.id < other.id;
}

} // namespace

double Round::points() const
{
    return std::accumulate(
        problems.begin(), problems.end(), 0.0,
        [](double sum, const RoundProblem& problem) { return sum + problem.points.value_or(0.0); });
}

QList<Round> ranked(QList<Round> rounds)
{
    std::stable_sort(rounds.begin(), rounds.end(), ranksAbove);
    return rounds;
}

QMap<QString, Round> bestPerPreset(const QList<Round>& rounds)
{
    QMap<QString, Round> best;
    for (const Round& round : rounds) {
        if (round.presetKey.isEmpty() || !round.finished)
            continue;
        const auto found = best.constFind(round.presetKey);
        // On a full tie the round met first stays, as it does in the stable sort.
        if (found == best.constEnd() || ranksAbove(round, *found))
            best.insert(round.presetKey, round);
    }
    return best;
}

} // namespace tavesko
