#include "cyclesamples.h"

#include "attemptsolved.h"

namespace tavesko {

bool isDoneInItsSet(const Attempt& attempt)
{
    if (attempt.problem && attempt.problem->outcome != Outcome::NotMarked)
        return true;
    return attempt.result == AttemptResult::InTime || attempt.result == AttemptResult::OverTime;
}

QList<CycleSample> cycleSamplesOf(qint64 setId, const QList<Attempt>& attempts)
{
    QList<CycleSample> samples;
    samples.reserve(attempts.size());
    for (const Attempt& attempt : attempts) {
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
