#pragma once

#include <QDate>
#include <QDateTime>

namespace tavesko {

// The user's own day: from the hour they choose on one date to that hour on the next, on the
// wall clock, so that a night owl's 02:30 belongs to the evening before when the day starts at
// 04:00. At 00:00 it is the calendar's day, begun after a midnight that the clocks skip; 23 or
// 25 hours long across a change of the clocks, and begun where the clocks resume when they skip
// its hour.
class DayStart {
public:
    static constexpr int Hours = 24;

    // At midnight.
    DayStart() = default;
    // An hour from 0 to 23; one outside is taken as the nearest.
    explicit DayStart(int hour);

    int hour() const { return m_hour; }
    // The day the moment falls in.
    QDate dayOf(const QDateTime& moment) const;
    // The day's first moment.
    QDateTime startOf(QDate day) const;

    friend bool operator==(const DayStart&, const DayStart&) = default;

private:
    int m_hour = 0;
};

} // namespace tavesko
