#pragma once

#include "language/texttable.h"

#include <QList>

namespace tavesko {

// The texts of the trends page and of the figures of speed beneath the statistics, which follow
// the language; "%1" and on stand for what the window fills in.
enum class TrendText {
    Page,
    Genre,
    AllGenres,
    Set,
    AllSets,
    NoSet,
    // A set the log no longer names: "%1" is its number.
    SetNumber,
    Length,
    AllLengths,
    DayStart,
    RollingOver,
    // The rolling median's days, after its count.
    RollingDays,
    FigureAttempts,
    FigureMedian,
    FigureShare,
    FigureBests,
    Chart,
    TimeAxis,
    AttemptsAxis,
    ShareAxis,
    // "%1" is the rolling median's days.
    LegendRolling,
    // The chart's accessible description: days, first day, last day, attempts, the last rolling
    // median, the best time.
    ChartSummary,
    ChartEmpty,
    Percent,
    WithinLimit,
    // "%1" of "%2" attempts solved within the limit, "%3" the share.
    SolvedWithin,
    // "%1" is each genre's figures.
    ByGenre,
    // The genre, its median, its share in time.
    GenreFigures,
};

using TrendTextRow = TextRow<TrendText>;

// The texts of the language that LanguageFlag selects.
QList<TextOf<TrendText>> trendTexts(int LanguageFlag);

} // namespace tavesko
