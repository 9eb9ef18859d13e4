#pragma once

#include "attempt.h"
#include "training/setprogress.h"

#include <optional>

namespace tavesko {

// An attempt done stands for its place in its set: its outcome was marked, or it ended in time or
// over time; one resumed after its outcome was marked stays done, as the set's next problem is
// already the one after it. One still open, or interrupted, with nothing marked, is done again.
bool isDoneInItsSet(const Attempt& attempt);

// What the attempt says of its set's progress; none when it was not done as part of a set.
std::optional<SetMark> setMarkOf(const Attempt& attempt);

} // namespace tavesko
