#pragma once

#include <optional>
#include <span>

namespace tavesko {

// A solver's speed as the measure of it reads best: the time of each attempt solved, and any
// attempt not solved as infinitely long, so that a failure never makes the median faster.
// How an attempt counts as solved is the attempt log's (attemptlog/attemptsolved.h).

// The time used when solved, else +infinity.
double solvedTime(bool solved, double usedSeconds);

// The middle time of an odd count, the mean of the two middle ones of an even count, failures
// among them as +infinity; none when there are no times or when the median is a failure, as it is
// when half of them or more failed ("not reached").
std::optional<double> medianWithFailures(std::span<const double> times);

} // namespace tavesko
