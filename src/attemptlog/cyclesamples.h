#pragma once

#include "attempt.h"
#include "training/cyclesample.h"

#include <QList>

namespace tavesko {

// An attempt done stands for its place in its set: it ended in time or over time, or its
// outcome was marked once it had stopped. One still open, or interrupted with nothing marked, is
// done again.
bool isDoneInItsSet(const Attempt& attempt);

// The attempts of that set as its cycles count them; the others are left out.
QList<CycleSample> cycleSamplesOf(qint64 setId, const QList<Attempt>& attempts);

} // namespace tavesko
