/*
 * Measures a cycle by ticking off each place that its done marks name, then counting the ticks and
 * finding the first gap.
 */
#include "setprogress.h"

#include <algorithm>
#include <vector>

namespace tavesko {

SetProgress setProgress(int problemCount, const QList<SetMark>& marks)
{
    int latest = 1;
    for (const SetMark& mark : marks)
        latest = std::max(latest, mark.cycle);
    return cycleProgress(problemCount, latest, marks);
}

SetProgress cycleProgress(int problemCount, int cycle, const QList<SetMark>& marks)
{
    // A negative count would turn into a huge size, so it is taken as 0.
    std::vector<bool> done(std::size_t(std::max(problemCount, 0)), false);
    for (const SetMark& mark : marks) {
        // A place done twice is ticked once: in a set of 4, places 0, 2 and 2 give 2 done and 1 as
        // the next.
        if (mark.cycle == cycle && mark.done && mark.position >= 0 && mark.position < problemCount)
            done[std::size_t(mark.position)] = true;
    }
    SetProgress progress{.cycle = cycle,
                         .done = int(std::count(done.begin(), done.end(), true)),
                         .nextPosition = std::nullopt};
    const auto first = std::find(done.begin(), done.end(), false);
    if (first != done.end())
        progress.nextPosition = int(first - done.begin());
    return progress;
}

} // namespace tavesko
