#pragma once

#include <QList>

namespace tavesko {

// The chart's axis of time: from zero to a round top just above the longest time used, in at
// most five steps of a round time (tenths of a second up to days). Lengths are not counted in: a
// length of a billion seconds would flatten every bar, so one beyond the top is marked at the
// edge instead.
class TimeAxis {
public:
    enum class Place { Within, AboveTop, BelowZero };

    // Any value, also none, negative or not finite; the axis never reaches past 10^15 s.
    explicit TimeAxis(double longestUsedSeconds);

    double top() const { return m_top; }
    // Zero, each step, the top.
    QList<double> ticks() const;
    Place placeOf(double seconds) const;
    // How far up the axis a time lies, from 0 at zero to 1 at the top; a time beyond either
    // end at that end.
    double heightOf(double seconds) const;

private:
    double m_step;
    double m_top;
};

} // namespace tavesko
