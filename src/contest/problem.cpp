#include "problem.h"

namespace tavesko {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits counted up by one as written, never read as a number, so that no run of digits is
// too long: the nines at the end turn to zeros and the first digit before them goes up, or a 1
// comes in front.
QString countedUp(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return u'1' + digits;
}

} // namespace

QString nextLabel(const QString& label)
{
    if (label.isEmpty())
        return label;
    qsizetype start = label.size();
    while (start > 0 && isDigit(label[start - 1]))
        --start;
    if (start == label.size())
        return label + QStringLiteral(" 2");
    return label.left(start) + countedUp(label.mid(start));
}

} // namespace tavesko
