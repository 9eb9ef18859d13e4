#pragma once

#include "attempt.h"

namespace tavesko {

// Solved when its problem was marked so; with no outcome marked, or no problem, when it ended in
// time (a countdown of zero or less never alarms, so it never ends in time). Marked not solved,
// over time, interrupted or open: not solved.
bool isSolved(const Attempt& attempt);

// The time used when solved, else +infinity (training/solvedtime.h).
double solvedTime(const Attempt& attempt);

// Solved, in at most the given time.
bool isSolvedWithin(const Attempt& attempt, double limitSeconds);

} // namespace tavesko
