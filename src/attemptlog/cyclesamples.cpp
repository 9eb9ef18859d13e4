/*
 * Picks out the attempts that have a place in the given set and copies from each what its cycles
 * are counted by, in the order given.
 */
#include "cyclesamples.h"

#include "attemptsetmark.h"
#include "attemptsolved.h"

namespace tavesko {

QList<CycleSample> cycleSamplesOf(qint64 setId, const QList<Attempt>& attempts)
{
    QList<CycleSample> samples;
    samples.reserve(attempts.size());
    for (const Attempt& attempt : attempts) {
        // An attempt outside any set has no place, so that is checked before its set's id is read.
        if (!attempt.setPlace || attempt.setPlace->setId != setId)
            continue;
        samples.append({.id = attempt.id,
                        .began = attempt.began,
                        .cycle = attempt.setPlace->cycle,
                        .position = attempt.setPlace->position,
                        .usedSeconds = attempt.usedSeconds,
                        .done = isDoneInItsSet(attempt),
                        .solved = isSolved(attempt)});
    }
    return samples;
}

} // namespace tavesko
