#pragma once

#include "attempt.h"
#include "training/cyclesample.h"

#include <QList>

namespace tavesko {

// An attempt done stands for its place in its set: its outcome was marked, or it ended in time or
// over time; one resumed after its outcome was marked stays done, as the set's next problem is
// already the one after it. One still open, or interrupted, with nothing marked, is done again.
bool isDoneInItsSet(const Attempt& attempt);

// The attempts of that set as its cycles count them; the others are left out.
QList<CycleSample> cycleSamplesOf(qint64 setId, const QList<Attempt>& attempts);

} // namespace tavesko
