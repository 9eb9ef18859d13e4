#pragma once

#include "attemptlog/attempt.h"
#include "training/problemset.h"

#include <QString>

namespace tavesko {

// Where a problem stands in its set, as the title bar shows it: "Set A · 12/300 · cycle 2".
QString setPlaceText(const ProblemSet& set, const SetPlace& place, int LanguageFlag);

} // namespace tavesko
