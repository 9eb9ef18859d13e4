#pragma once

#include "attemptlog/attempt.h"

#include <QDateTime>

namespace tavesko {

// An attempt as the recorder ends it: over time by as much as it used past its length.
inline Attempt attemptOf(const QDateTime& began, double length, double used, AttemptResult result)
{
    Attempt attempt;
    attempt.began = began;
    attempt.lengthSeconds = length;
    attempt.usedSeconds = used;
    attempt.result = result;
    attempt.overtimeSeconds = result == AttemptResult::OverTime ? used - length : 0;
    return attempt;
}

} // namespace tavesko
