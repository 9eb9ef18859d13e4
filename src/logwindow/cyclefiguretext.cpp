/*
 * Turns the numbers of a table of cycles into short texts, rounding each before its sign is
 * chosen, so that a change too small to show never reads as negative.
 */
#include "cyclefiguretext.h"

#include "durationtext.h"
#include "language/texttable.h"

#include <cmath>

namespace tavesko {

namespace {

QString withDecimalMark(QString text, int LanguageFlag)
{
    return LanguageFlag == EnglishFlag ? text : text.replace(u'.', u',');
}

QString signOf(double value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace

QString shareText(double share, int LanguageFlag)
{
    const QString percent = QString::number(std::round(share * 100.0), 'f', 0);
    return LanguageFlag == EnglishFlag ? percent + u'%' : percent + QStringLiteral("\u00a0%");
}

QString oneDecimalText(double value, int LanguageFlag)
{
    return withDecimalMark(QString::number(value, 'f', 1), LanguageFlag);
}

QString signedDurationText(double seconds)
{
    // A change that rounds to nothing reads as none, without a sign of its own.
    if (std::round(std::abs(seconds) * 10.0) == 0.0)
        return QStringLiteral("+") + durationText(0);
    // The magnitude alone goes to durationText, which would write a minus of its own: -30 gives
    // "-" and "0:30".
    return signOf(seconds) + durationText(std::abs(seconds));
}

QString signedWholeText(double value)
{
    const double rounded = std::round(value);
    return signOf(rounded) + QString::number(std::abs(rounded), 'f', 0);
}

QString signedDecimalText(double value, int LanguageFlag)
{
    // Rounded first so that the sign fits the digits shown: -0.04 becomes a negative zero, which
    // signOf does not count as below zero, and reads "+0.0".
    const double rounded = std::round(value * 10.0) / 10.0;
    return signOf(rounded) + oneDecimalText(std::abs(rounded), LanguageFlag);
}

} // namespace tavesko
