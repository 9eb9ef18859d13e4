/*
 * Chooses one spacing of date labels for an axis and lists the days it falls on. The spacings are
 * tried from the finest to the coarsest, and the first whose closest labels still fit side by side
 * is used for the whole axis.
 */
#include "dayaxis.h"

#include <QFontMetrics>
#include <array>
#include <functional>

namespace tavesko {

namespace {

constexpr int LabelGap = 12;

// One way of labelling: the days to label (every step-th of its kind) and how each reads.
struct Spacing {
    // The fewest days between two labels.
    int shortestDays;
    // Empty for the steps of days, which are counted from the first day of the axis and not from
    // the calendar.
    std::function<bool(QDate)> labels;
    QString format;
};

QList<Spacing> spacings()
{
    QList<Spacing> all;
    for (const int step : {1, 2, 7, 14})
        all.append({step, nullptr, QStringLiteral("yyyy-MM-dd")});
    // 28 days is the shortest a month can be, so labels that fit at that distance fit in every
    // month.
    for (const int months : {1, 2, 3, 6})
        all.append(
            {28 * months,
             [months](QDate day) { return day.day() == 1 && (day.month() - 1) % months == 0; },
             QStringLiteral("yyyy-MM")});
    for (const int years : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000})
        all.append({365 * years,
                    [years](QDate day) {
                        return day.day() == 1 && day.month() == 1 && day.year() % years == 0;
                    },
                    QStringLiteral("yyyy")});
    return all;
}

} // namespace

QList<DayTick> dayTicks(QDate first, qsizetype days, double dayWidth, const QFontMetrics& metrics)
{
    QList<DayTick> ticks;
    if (days <= 0 || !first.isValid())
        return ticks;
    for (const Spacing& spacing : spacings()) {
        const int labelWidth = metrics.horizontalAdvance(first.toString(spacing.format)) + LabelGap;
        // With 10 pixels a day and 82 for a label, steps of 1, 2 and 7 days give 10, 20 and 70 and
        // are passed over; 14 gives 140 and is taken.
        if (spacing.shortestDays * dayWidth < labelWidth)
            continue;
        for (qsizetype index = 0; index < days; ++index) {
            const QDate day = first.addDays(index);
            const bool labelled
                = spacing.labels ? spacing.labels(day) : index % spacing.shortestDays == 0;
            if (labelled)
                ticks.append({index, day.toString(spacing.format)});
        }
        return ticks;
    }
    return ticks;
}

} // namespace tavesko
