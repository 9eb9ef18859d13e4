#pragma once

#include "language/texttable.h"
#include "training/cyclecomparison.h"

#include <QList>

namespace tavesko {

// Every text of the log window's Sets page that follows the language; "%1" and on stand for what
// the page fills in.
enum class SetsText {
    Page,
    Set,
    NoSets,
    // The set's name and size in the list of sets.
    SetEntry,
    Schedule,
    SaveSchedule,
    ScheduleRefused,
    DeleteSet,
    // The set's name; its attempts stay.
    ConfirmDeleteSet,
    ConfirmDeleteSetTitle,
    // The place of the attempt running in a set: its position, the set's size, its name, the cycle.
    Running,
    // The place above, and how many of the set its cycle has done.
    RunningDone,
    CyclesTable,
    ComparisonTable,
    ColumnCycle,
    ColumnBegan,
    ColumnDone,
    ColumnSolved,
    ColumnShare,
    ColumnTotal,
    ColumnPerHour,
    ColumnMedian,
    ColumnFinished,
    ColumnNextCycle,
    ColumnPosition,
    ColumnProblem,
    ColumnGenre,
    // A cycle's times, and the cycle before's when there is none.
    ColumnCycleNumber,
    ColumnCycleBefore,
    ColumnChange,
    DoneOf,
    ToFinish,
    NotSolvedTime,
    // The median of a cycle in which half or more were not solved.
    NotReached,
    Faster,
    Slower,
    Same,
    NewlySolved,
    NoLongerSolved,
    NotYetDone,
    NoEarlier,
    // The chosen cycle, the one it is compared with, and the count of each change.
    Summary,
    SummaryFirst,
    SummaryCount,
};

using SetsTextRow = TextRow<SetsText>;

// The texts of the language that LanguageFlag selects.
QList<TextOf<SetsText>> setsPageTexts(int LanguageFlag);

// The word of a problem's change, as the comparison's column and its summary show it.
SetsText changeText(ProblemChange change);

} // namespace tavesko
