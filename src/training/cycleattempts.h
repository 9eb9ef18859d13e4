#pragma once

#include "cyclesample.h"
#include "problemset.h"

#include <QDateTime>
#include <QList>

namespace tavesko {

// The attempts one pass through a set counts: for each position of the set the index (into the
// samples given) of its last attempt done in that cycle, or -1 while none is.
struct CycleAttempts {
    int cycle = 1;
    QList<int> byPosition;
    // The first attempt of the cycle, whether done or not.
    QDateTime began;
};

// Every cycle the set's samples reach, the first first; a cycle without any attempt is left out,
// as are samples of positions the set does not have. A position done more than once in a cycle
// counts the last of them, by when it began.
QList<CycleAttempts> cyclesOf(const ProblemSet& set, const QList<CycleSample>& samples);

} // namespace tavesko
