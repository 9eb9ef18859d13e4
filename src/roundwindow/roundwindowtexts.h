#pragma once

#include "language/texttable.h"

#include <QList>
#include <QString>

namespace tavesko {

// Every text of the round dialog and the score sheet that follows the language; "%1" and on
// stand for what the dialog fills in.
enum class RoundText {
    ChooseTitle,
    Round,
    OwnRound,
    OwnRoundName,
    Name,
    ProblemCount,
    LengthMinutes,
    ProblemGenre,
    Start,
    Cancel,
    SheetTitle,
    // The round's name, its time used and its length.
    SheetHeading,
    Problem,
    Split,
    NotDone,
    Points,
    Outcome,
    Total,
    PointsTip,
    Save,
};

using RoundTextRow = TextRow<RoundText>;

// The text of the language that LanguageFlag selects.
QString roundText(RoundText target, int LanguageFlag);

} // namespace tavesko
