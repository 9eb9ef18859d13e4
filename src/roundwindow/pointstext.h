#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace tavesko {

// A problem's points as typed on the score sheet: 0 to 5, with up to two decimals after a point
// or a comma, whichever the solver's keyboard has; none for an empty field.
std::optional<double> pointsFromText(QStringView text);
// Whether the text could still become points with more typing: what the field lets through.
bool isPointsPrefix(QStringView text);
// Points with the decimal mark of the language that LanguageFlag selects: "2.5", "2,5", "5".
QString pointsText(double points, int LanguageFlag);
// A time used as the score sheet shows it, "12:05", "1:40:00".
QString roundTimeText(double seconds);

} // namespace tavesko
