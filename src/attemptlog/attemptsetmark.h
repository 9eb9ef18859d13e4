#pragma once

#include "attempt.h"
#include "training/setprogress.h"

#include <optional>

namespace tavesko {

// What the attempt says of its set's progress; none when it was not done as part of a set. Done
// once its problem was marked solved or not solved, or it ended in time or over time; open or
// interrupted, it is not.
std::optional<SetMark> setMarkOf(const Attempt& attempt);

} // namespace tavesko
