#pragma once

#include <QString>

namespace tavesko {

// A duration as the log window shows it: "4:07.3", "1:02:03", "0:09"; tenths only where there
// are any, so that the lengths typed in whole seconds read as typed.
QString durationText(double seconds);

} // namespace tavesko
