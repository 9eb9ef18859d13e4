#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <span>

namespace tavesko {

// Every text of the main window that follows the language, in the order they are applied.
enum class TextTarget {
    AboutMenu,
    HelpMenu,
    ContentsMenu,
    LanguageMenu,
    ExitMenu,
    EntryTooltip,
    StartTooltip,
    StopTooltip,
    ExitTooltip,
    ResumeTooltip,
    WindowTitle,
    EntryCaption,
    MsgNeedNumber,
    TitleError,
    MsgExpired,
    TitleWarning,
    OptionsMenu,
    AlwaysOnTopMenu,
    WarnBeforeEndMenu,
    RepeatAlarmMenu,
    AttemptLogMenu,
    // The attempt log window's own texts; "%1" and on stand for what the window fills in.
    LogWindowTitle,
    LogPlace,
    LogUnreadable,
    LogUnreadableLeft,
    LogUnwritable,
    LogTable,
    LogColumnBegan,
    LogColumnLength,
    LogColumnUsed,
    LogColumnResult,
    LogColumnOvertime,
    LogColumnNote,
    LogResultOpen,
    LogResultInTime,
    LogResultOverTime,
    LogResultInterrupted,
    LogDeleteSelected,
    LogClearAll,
    LogExport,
    LogDay,
    LogDayStatistics,
    LogAllStatistics,
    LogStatistics,
    LogChart,
    LogConfirmClear,
    LogExportTitle,
    LogExportFailed,
};

// One row of the table of interface texts: where the text goes, and its two languages.
struct InterfaceTextRow {
    TextTarget target;
    QStringView english;
    QStringView spanish;
};

struct InterfaceText {
    TextTarget target;
    QString text;
};

// 1 selects English; any other value selects Spanish.
constexpr int EnglishFlag = 1;
constexpr int SpanishFlag = 0;

// Every row, in the order the texts are applied.
std::span<const InterfaceTextRow> interfaceTextTable();

// The texts of the language that LanguageFlag selects, in the table's order.
QList<InterfaceText> interfaceTexts(int LanguageFlag);

} // namespace tavesko
