#include "daystart.h"

#include <algorithm>

namespace tavesko {

namespace {

// Whether the moment's wall clock reads the day's hour or later.
bool reached(qint64 secondsSinceEpoch, QDate day, QTime hour)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    return local.date() > day || (local.date() == day && local.time() >= hour);
}

// The first second whose wall clock reads the hour, between the date's first moment and the next
// date's. Where the clocks skip the hour, that is where they resume; where they go back over it,
// its first reading. With whole hours and the clocks' changes of this world, the wall clock never
// reads the hour and then falls back below it on the same day, so the search may halve.
QDateTime firstReading(QDate day, QTime hour)
{
    qint64 before = day.startOfDay().toSecsSinceEpoch();
    qint64 after = day.addDays(1).startOfDay().toSecsSinceEpoch();
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        (reached(middle, day, hour) ? after : before) = middle;
    }
    return QDateTime::fromSecsSinceEpoch(after);
}

} // namespace

DayStart::DayStart(int hour)
    : m_hour(std::clamp(hour, 0, Hours - 1))
{
}

QDate DayStart::dayOf(const QDateTime& moment) const
{
    const QDateTime local = moment.toLocalTime();
    QDate day = local.time() < QTime(m_hour, 0) ? local.date().addDays(-1) : local.date();
    // Where the clocks go back over the day's start, its wall time is read twice: the day is the
    // one whose span holds the moment.
    if (startOf(day.addDays(1)) <= moment)
        day = day.addDays(1);
    else if (moment < startOf(day))
        day = day.addDays(-1);
    return day;
}

QDateTime DayStart::startOf(QDate day) const
{
    // At midnight the calendar's own day, as the rest of the log counts it.
    if (m_hour == 0)
        return day.startOfDay();
    const QTime hour(m_hour, 0);
    const QDateTime exact(day, hour);
    // Invalid in a skipped hour; the later reading of an hour read twice.
    if (exact.isValid() && !reached(exact.toSecsSinceEpoch() - 1, day, hour))
        return exact;
    return firstReading(day, hour);
}

} // namespace tavesko
