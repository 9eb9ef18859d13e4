/*
 * Reduces an attempt to its place in a set and whether that place is done.
 */
#include "attemptsetmark.h"

namespace tavesko {

bool isDoneInItsSet(const Attempt& attempt)
{
    // A marked outcome settles it before the result is looked at: Open with Solved marked gives
    // true.
    if (attempt.problem && attempt.problem->outcome != Outcome::NotMarked)
        return true;
    return attempt.result == AttemptResult::InTime || attempt.result == AttemptResult::OverTime;
}

std::optional<SetMark> setMarkOf(const Attempt& attempt)
{
    if (!attempt.setPlace)
        return std::nullopt;
    return SetMark{.cycle = attempt.setPlace->cycle,
                   .position = attempt.setPlace->position,
                   .done = isDoneInItsSet(attempt)};
}

} // namespace tavesko
