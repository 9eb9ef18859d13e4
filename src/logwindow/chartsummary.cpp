/*
 * Sums up a list of attempts in one translated sentence, in a single call that keeps no state.
 */
#include "chartsummary.h"

#include "durationtext.h"

#include <algorithm>

namespace tavesko {

QString chartSummary(const QList<Attempt>& attempts, const QString& summary, const QString& none)
{
    if (attempts.isEmpty())
        return none;
    // Both iterators are read below, which needs at least one attempt: for an empty list they
    // would point past its end.
    const auto [shortest, longest] = std::minmax_element(
        attempts.begin(), attempts.end(),
        [](const Attempt& a, const Attempt& b) { return a.usedSeconds < b.usedSeconds; });
    const auto overTime = std::count_if(attempts.begin(), attempts.end(), [](const Attempt& a) {
        return a.result == AttemptResult::OverTime;
    });
    return summary.arg(attempts.size())
        .arg(durationText(shortest->usedSeconds), durationText(longest->usedSeconds))
        .arg(overTime);
}

} // namespace tavesko
