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

} // namespace

std::optional<double> textToNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char(':')))
        return clockTextToSeconds(trimmed);
    if (const auto local = finiteNumberIn(QLocale(), trimmed))
        return local;
    return finiteNumberIn(QLocale::c(), trimmed);
}

} // namespace tavesko
