#pragma once

#include "attemptlog/attemptresult.h"
#include "language/texttable.h"

#include <QList>

namespace tavesko {

// Every text of the attempt log window that follows the language; "%1" and on stand for what the
// window fills in.
enum class LogText {
    WindowTitle,
    Place,
    Unreadable,
    UnreadableLeft,
    Unwritable,
    NoWriteAheadLog,
    Table,
    ColumnBegan,
    ColumnLength,
    ColumnUsed,
    ColumnResult,
    ColumnOvertime,
    ColumnProblem,
    ColumnGenre,
    ColumnOutcome,
    ColumnNote,
    ResultOpen,
    ResultInTime,
    ResultOverTime,
    ResultInterrupted,
    DeleteSelected,
    ClearAll,
    Close,
    Export,
    Day,
    DayStatistics,
    AllStatistics,
    Statistics,
    Chart,
    // The chart's accessible description: count, shortest and longest time used, how many over.
    ChartSummary,
    ChartEmpty,
    ConfirmClear,
    ConfirmClearTitle,
    ExportTitle,
    // The file type line of the save dialog, which says how the fields and decimals are marked.
    ExportFileType,
    ExportFailed,
    PageAttempts,
    PageRounds,
    RoundsTable,
    ColumnPlace,
    ColumnRound,
    ColumnPoints,
    ColumnSplits,
    // A best round's place: "%1" is the place.
    BestPlace,
    Show,
    AllRounds,
    OwnRounds,
    DeleteRounds,
    ConfirmDeleteRounds,
    ConfirmDeleteRoundsTitle,
    ExportRoundsTitle,
    SplitsChart,
    SplitsAxis,
    // The splits chart's accessible description: the round, its length, each problem's time.
    SplitsSummary,
    SplitsNone,
    Import,
    ImportTitle,
    ImportFileType,
    // The progress dialog's, "%1" the file's name.
    Importing,
    Exporting,
    Cancel,
    // "%1" attempts added, "%2" already in the log.
    ImportDone,
    // "%1" the file, "%2" the line, "%3" the fault.
    ImportRefused,
    ImportUnreadable,
    ImportUnwritten,
    // A fault of the file; "%1" the header's name of the field at fault.
    FaultNotAttemptCsv,
    FaultUnclosedQuote,
    FaultFieldCount,
    FaultMoment,
    FaultNumber,
    FaultResult,
    FaultGenre,
    FaultOutcome,
    // The export's choice of attempts.
    ExportWhich,
    ExportAll,
    ExportDays,
    ExportDaysTo,
    ExportSet,
    FaultSetPlace,
};

using LogTextRow = TextRow<LogText>;

// The texts of the language that LanguageFlag selects.
QList<TextOf<LogText>> logTexts(int LanguageFlag);

// The result's word as the window shows it.
constexpr LogText resultText(AttemptResult result)
{
    switch (result) {
    case AttemptResult::Open:
        return LogText::ResultOpen;
    case AttemptResult::InTime:
        return LogText::ResultInTime;
    case AttemptResult::OverTime:
        return LogText::ResultOverTime;
    case AttemptResult::Interrupted:
        break;
    }
    return LogText::ResultInterrupted;
}

} // namespace tavesko
