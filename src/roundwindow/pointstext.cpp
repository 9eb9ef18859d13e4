/*
 * Converts points and times between numbers and the text of the score sheet. The same pattern and
 * limit serve the check while typing and the final reading, so they can't disagree on any text but
 * an empty one.
 */
#include "pointstext.h"

#include "language/texttable.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tavesko {

namespace {

constexpr double MostPoints = 5.0;

const QRegularExpression& pointsPattern()
{
    // One digit, then perhaps a mark and up to two decimals: "2," passes, "12" and ".5" do not.
    // "5.5" matches here and is refused by MostPoints.
    static const QRegularExpression pattern(QStringLiteral("^[0-5](?:[.,][0-9]{0,2})?$"));
    return pattern;
}

double numberOf(QStringView text)
{
    QString plain = text.toString();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    return plain.toDouble();
}

} // namespace

bool isPointsPrefix(QStringView text)
{
    return text.isEmpty()
           || (pointsPattern().match(text.toString()).hasMatch() && numberOf(text) <= MostPoints);
}

std::optional<double> pointsFromText(QStringView text)
{
    if (text.isEmpty() || !isPointsPrefix(text))
        return std::nullopt;
    return numberOf(text);
}

QString pointsText(double points, int LanguageFlag)
{
    // Two fixed decimals guarantee a mark that stops the stripping of zeros: 0 goes "0.00", "0.",
    // "0".
    QString text = QString::number(std::round(points * 100) / 100, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (LanguageFlag != EnglishFlag)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString roundTimeText(double seconds)
{
    const auto whole = qint64(std::llround(std::max(0.0, seconds)));
    const qint64 hours = whole / 3600;
    // Minutes are padded to two digits only after hours: 3605 gives "1:00:05", 65 gives "1:05".
    const QString minutesAndSeconds
        = QStringLiteral("%1:%2")
              .arg(hours ? (whole / 60) % 60 : whole / 60, hours ? 2 : 1, 10, QLatin1Char('0'))
              .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return hours ? QStringLiteral("%1:%2").arg(hours).arg(minutesAndSeconds) : minutesAndSeconds;
}

} // namespace tavesko
