// FormatTwoDigits for every bit pattern of a double: a finite value gives a figure of at least
// two digits, signed when below zero, that reads back as the rounded value in every user's
// locale, as the countdown's expiry test reads it back.

#include "fuzzsupport.h"

#include "countdown/formattwodigits.h"
#include "countdown/numbertext.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace tavesko;
using tavesko::fuzz::expect;

namespace {

double valueOf(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    return value;
}

const QRegularExpression& figurePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]{2,}$"));
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double x = valueOf(data, size);
    const QString figure = FormatTwoDigits(x);
    const QString input = QString::number(x, 'g', 17);
    if (!std::isfinite(x))
        return 0;

    expect(!figure.isEmpty(), "a finite value never formats as an empty text", input);
    expect(figurePattern().match(figure).hasMatch(), "a figure is two or more digits", input);
    expect(figure.startsWith(QLatin1Char('-')) == (x < 0), "a minus sign exactly below zero",
           input);
    for (const QLocale& locale : fuzz::userLocales()) {
        QLocale::setDefault(locale);
        const std::optional<double> readBack = textToNumber(figure);
        expect(readBack.has_value(), "a figure reads back as a number", input);
        expect(std::fabs(*readBack) == std::fabs(std::round(x)),
               "a figure reads back as the value rounded", input);
    }
    return 0;
}
