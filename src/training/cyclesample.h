#pragma once

#include <QDateTime>

namespace tavesko {

// What the cycles' figures need of one attempt done as part of a set, so that they can be
// counted without the attempt log (attemptlog/cyclesamples.h makes them of attempts).
struct CycleSample {
    // The log's number for the attempt, which orders two that began at the same moment.
    qint64 id = 0;
    QDateTime began;
    // The pass through the set (from 1) and the problem's place in it (from 0).
    int cycle = 1;
    int position = 0;
    double usedSeconds = 0.0;
    // Done stands for its position; one that is not (still open, or cut short) is done again.
    bool done = false;
    bool solved = false;

    friend bool operator==(const CycleSample&, const CycleSample&) = default;
};

} // namespace tavesko
