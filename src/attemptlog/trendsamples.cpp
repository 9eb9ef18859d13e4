/*
 * Reduces attempts to the samples a trend is made from, one per attempt and in the order given.
 */
#include "trendsamples.h"

#include "attemptsolved.h"

namespace tavesko {

TrendSample trendSampleOf(const Attempt& attempt)
{
    // An attempt with no problem gives no genre, and one with no place in a set gives setId 0.
    return {.began = attempt.began,
            .lengthSeconds = attempt.lengthSeconds,
            .usedSeconds = attempt.usedSeconds,
            .solved = isSolved(attempt),
            .genre = attempt.problem ? std::optional(attempt.problem->genre) : std::nullopt,
            .setId = attempt.setPlace ? attempt.setPlace->setId : 0};
}

QList<TrendSample> trendSamplesOf(const QList<Attempt>& attempts)
{
    QList<TrendSample> samples;
    samples.reserve(attempts.size());
    for (const Attempt& attempt : attempts)
        samples.append(trendSampleOf(attempt));
    return samples;
}

} // namespace tavesko
