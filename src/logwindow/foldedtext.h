#pragma once

#include <QString>
#include <string>

namespace tavesko {

// A text as QString::compare with Qt::CaseInsensitive sees it, each UTF-16 unit's code point
// folded as it folds it (a low surrogate with its high one before it as the whole character): two
// keys in plain order are in the order of the texts compared whatever their case, and equal
// exactly when those are. Folded once for each text, a sort of thousands of texts compares numbers.
std::u32string foldedText(const QString& text);

} // namespace tavesko
