#pragma once

#include <QString>

namespace tavesko {

// The figures of a time past the alarm: the minutes marked with a leading "+", so that overtime
// never reads as time left.
struct OvertimeFigures {
    QString minutes;
    QString seconds;
};

OvertimeFigures overtimeFigures(int seconds);

} // namespace tavesko
