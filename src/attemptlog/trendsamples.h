#pragma once

#include "attempt.h"
#include "training/trendsample.h"

#include <QList>

namespace tavesko {

// What the trend needs of each attempt, solved as attemptsolved.h says.
TrendSample trendSampleOf(const Attempt& attempt);
QList<TrendSample> trendSamplesOf(const QList<Attempt>& attempts);

} // namespace tavesko
