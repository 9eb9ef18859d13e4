#pragma once

#include "texttable.h"

#include <QList>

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
    CountPastZeroMenu,
    AttemptLogMenu,
    LargeDisplayMenu,
    RoundMenu,
    ProblemDoneMenu,
    NextProblemMenu,
    SolvedMenu,
    NotSolvedMenu,
    WorkThroughSetMenu,
};

using InterfaceTextRow = TextRow<TextTarget>;
using InterfaceText = TextOf<TextTarget>;

// The texts of the language that LanguageFlag selects, in the table's order.
QList<InterfaceText> interfaceTexts(int LanguageFlag);

} // namespace tavesko
