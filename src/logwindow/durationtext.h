#pragma once

#include <QString>

namespace tavesko {

// A duration as the log window shows it: "4:07.3", "1:02:03", "0:09", "-0:30", "277777:46:40"
// for a billion seconds; tenths only where there are any, so that the lengths typed in whole
// seconds read as typed. Only finite durations read sensibly.
QString durationText(double seconds);

} // namespace tavesko
