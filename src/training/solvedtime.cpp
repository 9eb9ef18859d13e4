/*
 * Takes the median of attempt times in which a failure counts as infinitely long.
 */
#include "solvedtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tavesko {

double solvedTime(bool solved, double usedSeconds)
{
    return solved ? usedSeconds : std::numeric_limits<double>::infinity();
}

std::optional<double> medianWithFailures(std::span<const double> times)
{
    if (times.empty())
        return std::nullopt;
    std::vector<double> sorted(times.begin(), times.end());
    const std::size_t middle = sorted.size() / 2;
    // Only the upper middle is put in place, with nothing greater before it, so the lower middle
    // is the largest of the first half: 40, 10, infinity and 20 give 20 and 40, so 30.
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle), sorted.end());
    double median = sorted[middle];
    if (sorted.size() % 2 == 0)
        median
            = (*std::max_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle)) + median)
              / 2;
    if (!std::isfinite(median))
        return std::nullopt;
    return median;
}

} // namespace tavesko
