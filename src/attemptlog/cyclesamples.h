#pragma once

#include "attempt.h"
#include "training/cyclesample.h"

#include <QList>

namespace tavesko {

// The attempts of that set as its cycles count them; the others are left out.
QList<CycleSample> cycleSamplesOf(qint64 setId, const QList<Attempt>& attempts);

} // namespace tavesko
