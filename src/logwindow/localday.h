#pragma once

#include <QDate>
#include <QDateTime>

namespace tavesko {

// A day of the user's own calendar, from its first moment to the next day's: 23 or 25 hours
// across a change of the clocks, and begun after a midnight that the change skipped.
class LocalDay {
public:
    // An invalid date is a day that holds no moment.
    explicit LocalDay(QDate day)
        : m_from(day.isValid() ? day.startOfDay().toMSecsSinceEpoch() : 0)
        , m_to(day.isValid() ? day.addDays(1).startOfDay().toMSecsSinceEpoch() : 0)
    {
    }
    // The day the moment falls in.
    static QDate of(const QDateTime& moment) { return moment.toLocalTime().date(); }

    // Compared as milliseconds since the epoch: no moment is turned into local time for it.
    bool holds(const QDateTime& moment) const
    {
        const qint64 at = moment.toMSecsSinceEpoch();
        return at >= m_from && at < m_to;
    }

private:
    qint64 m_from;
    qint64 m_to;
};

} // namespace tavesko
