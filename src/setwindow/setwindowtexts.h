#pragma once

#include "language/texttable.h"

#include <QString>

namespace tavesko {

// Every text of the set dialog that follows the language; %1 and on stand for what each names.
enum class SetWindowText {
    WindowTitle,
    Sets,
    // The set's name and how many problems it holds.
    SetEntry,
    // The cycle, its problems done and the set's size.
    Progress,
    GoOn,
    BeginCycle,
    NoSet,
    NewSet,
    Name,
    Range,
    List,
    OpenFile,
    FileTitle,
    FileType,
    // The file's name and how many problems it gave.
    FileRead,
    Make,
    NameMissing,
    NoSource,
    NotWritten,
    // The set's name, the problem's place, the set's size and the cycle.
    TitlePlace,
};

using SetWindowTextRow = TextRow<SetWindowText>;

// One text of the table in the language that LanguageFlag selects.
QString setWindowText(SetWindowText target, int LanguageFlag);

} // namespace tavesko
