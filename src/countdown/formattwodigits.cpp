#include "formattwodigits.h"

#include <cmath>

namespace tavesko {

QString FormatTwoDigits(double x)
{
    // 'f' with no decimals writes every digit of the rounded value, so figures too large for
    // any integer type still come out whole.
    const QString digits = QString::number(std::fabs(std::round(x)), 'f', 0);
    const QString padded = digits.rightJustified(2, QLatin1Char('0'));
    return x < 0 ? QLatin1Char('-') + padded : padded;
}

} // namespace tavesko
