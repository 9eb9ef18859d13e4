#pragma once

#include <QList>
#include <optional>

namespace tavesko {

// What one attempt done as part of a set says of its progress: its cycle and place, and whether
// it ended solved or not solved. One that a Start cut short, or that still runs, is not done: its
// problem is done again.
struct SetMark {
    int cycle = 1;
    int position = 0;
    bool done = false;

    friend bool operator==(const SetMark&, const SetMark&) = default;
};

// How far a set's latest cycle has come.
struct SetProgress {
    // The latest cycle any attempt reached; the first before any.
    int cycle = 1;
    // The places of that cycle done at least once.
    int done = 0;
    // Its first place not yet done; none once the cycle is complete.
    std::optional<int> nextPosition;

    friend bool operator==(const SetProgress&, const SetProgress&) = default;
};

// The progress of a set of the given size from its attempts' marks, in any order; marks of places
// beyond the set count for nothing.
SetProgress setProgress(int problemCount, const QList<SetMark>& marks);

// The progress of the given cycle, whichever came later.
SetProgress cycleProgress(int problemCount, int cycle, const QList<SetMark>& marks);

} // namespace tavesko
