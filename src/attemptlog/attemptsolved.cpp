/*
 * Keeps one rule for what counts as solved, on which the time and limit functions both build.
 */
#include "attemptsolved.h"

#include "training/solvedtime.h"

namespace tavesko {

bool isSolved(const Attempt& attempt)
{
    // A mark outranks the result: an OverTime attempt marked Solved counts as solved.
    if (attempt.problem && attempt.problem->outcome != Outcome::NotMarked)
        return attempt.problem->outcome == Outcome::Solved;
    return attempt.result == AttemptResult::InTime && attempt.lengthSeconds > 0;
}

double solvedTime(const Attempt& attempt)
{
    return solvedTime(isSolved(attempt), attempt.usedSeconds);
}

bool isSolvedWithin(const Attempt& attempt, double limitSeconds)
{
    return isSolved(attempt) && attempt.usedSeconds <= limitSeconds;
}

} // namespace tavesko
