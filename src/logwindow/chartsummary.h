#pragma once

#include "attemptlog/attempt.h"

#include <QList>
#include <QString>

namespace tavesko {

// The chart's data in a sentence, for those who cannot see it: the summary text filled in with the
// count, the shortest and longest time used and how many went over time; the text for none when
// the day has no attempts.
QString chartSummary(const QList<Attempt>& attempts, const QString& summary, const QString& none);

} // namespace tavesko
