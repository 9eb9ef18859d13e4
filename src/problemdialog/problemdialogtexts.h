#pragma once

#include "language/texttable.h"

#include <QList>

namespace tavesko {

// Every text of the Next problem dialog that follows the language.
enum class ProblemDialogText {
    WindowTitle,
    Label,
    Genre,
    Explanation,
};

using ProblemDialogTextRow = TextRow<ProblemDialogText>;

// The texts of the language that LanguageFlag selects.
QList<TextOf<ProblemDialogText>> problemDialogTexts(int LanguageFlag);

} // namespace tavesko
