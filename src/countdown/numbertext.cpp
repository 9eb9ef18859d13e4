#include "numbertext.h"

#include "clocktext.h"

#include <QLocale>
#include <cmath>

namespace tavesko {

namespace {

std::optional<double> finiteNumberIn(const QLocale& locale, const QString& text)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Plain whole numbers, such as the seconds figure that every tick reads back, mean the same in
// every locale; reading them directly spares the locale's parser on each tick.
std::optional<double> plainWholeNumber(const QString& text)
{
    constexpr qsizetype MostDigits = 15;
    const bool negative = text.startsWith(QLatin1Char('-'));
    const qsizetype digits = text.size() - (negative ? 1 : 0);
    if (digits < 1 || digits > MostDigits)
        return std::nullopt;
    double value = 0;
    for (qsizetype i = text.size() - digits; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<double> textToNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const auto plain = plainWholeNumber(trimmed))
        return plain;
    if (trimmed.contains(QLatin1Char(':')))
        return clockTextToSeconds(trimmed);
    if (const auto local = finiteNumberIn(QLocale(), trimmed))
        return local;
    return finiteNumberIn(QLocale::c(), trimmed);
}

} // namespace tavesko
