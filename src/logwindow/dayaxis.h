#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QFontMetrics;

namespace tavesko {

// A labelled day on the axis of days, by its index from the first day.
struct DayTick {
    qsizetype index = 0;
    QString label;

    friend bool operator==(const DayTick&, const DayTick&) = default;
};

// The days to label along an axis of the given days, each taking dayWidth pixels: every day or
// every few (as "2026-03-29"), else the first of every month or few ("2026-03"), else the first
// of every year or few ("2026"), the finest whose labels keep apart in the font.
QList<DayTick> dayTicks(QDate first, qsizetype days, double dayWidth, const QFontMetrics& metrics);

} // namespace tavesko
