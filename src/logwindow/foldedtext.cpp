/*
 * Gives one folded code point for each UTF-16 unit, so a surrogate pair yields two entries: the
 * high half as it is, then the whole character folded.
 */
#include "foldedtext.h"

#include <QChar>

namespace tavesko {

std::u32string foldedText(const QString& text)
{
    std::u32string folded;
    folded.reserve(std::size_t(text.size()));
    char16_t last = 0;
    for (const QChar unit : text) {
        char32_t character = unit.unicode();
        if (unit.isLowSurrogate() && QChar::isHighSurrogate(last))
            character = QChar::surrogateToUcs4(last, unit.unicode());
        last = unit.unicode();
        folded.push_back(QChar::toCaseFolded(character));
    }
    return folded;
}

} // namespace tavesko
