/*
 * Writes a schedule's days as one line and reads such a line back, taking the whole text or
 * nothing.
 */
#include "scheduletext.h"

#include <QRegularExpression>
#include <QStringList>

namespace tavesko {

QString scheduleText(const QList<int>& days)
{
    QStringList words;
    words.reserve(days.size());
    for (int each : days)
        words << QString::number(each);
    return words.join(QStringLiteral(", "));
}

std::optional<QList<int>> scheduleFromText(QStringView text)
{
    static const QRegularExpression apart(QStringLiteral("[\\s,;]+"));
    QList<int> days;
    // Separators at either end leave no empty word behind: "7, 3," gives 7 and 3, while "7 x 3"
    // gives none.
    for (const QString& word : text.toString().split(apart, Qt::SkipEmptyParts)) {
        bool number = false;
        const int each = word.toInt(&number);
        if (!number || each < 1 || each > LongestCycleDays)
            return std::nullopt;
        days << each;
    }
    if (days.isEmpty())
        return std::nullopt;
    return days;
}

} // namespace tavesko
