/*
 * Matches the whole text against one pattern, turns the captured fields into seconds and applies
 * the sign last.
 */
#include "clocktext.h"

#include <QRegularExpression>
#include <cmath>

namespace tavesko {

namespace {

const QRegularExpression& clockPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(-?)(\d+):(\d\d)(?::(\d\d))?(?:[.,](\d+))?$)"));
    return pattern;
}

double fieldValue(const QRegularExpressionMatch& match, int field)
{
    return match.captured(field).toDouble();
}

} // namespace

std::optional<double> clockTextToSeconds(const QString& text)
{
    const QRegularExpressionMatch match = clockPattern().match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    // The fourth group decides what the first field means: "2:30" is 2 * 60 + 30 = 150, but
    // "1:00:05" is 3600 + 0 + 5 = 3605.
    const bool hasHours = match.hasCaptured(4);
    const double first = fieldValue(match, 2);
    const double second = fieldValue(match, 3);
    const double third = hasHours ? fieldValue(match, 4) : 0;
    if (second >= 60 || third >= 60)
        return std::nullopt;

    double seconds = hasHours ? first * 3600 + second * 60 + third : first * 60 + second;
    // The separator is left out of the group, so "1:30,5" and "1:30.5" both add 0.5 to 90.
    if (match.hasCaptured(5))
        seconds += (QStringLiteral("0.") + match.captured(5)).toDouble();
    // A field of hundreds of digits overflows to infinity, which is no length.
    if (!std::isfinite(seconds))
        return std::nullopt;
    // Negates the sum, fraction included: "-1:30" is -90, not -60 + 30.
    return match.captured(1).isEmpty() ? seconds : -seconds;
}

} // namespace tavesko
