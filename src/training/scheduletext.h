#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace tavesko {

// The longest a cycle may be given: ten years.
inline constexpr int LongestCycleDays = 3650;

// The days of a set's cycles as the user reads and types them: "28, 14, 7, 4, 2, 1".
QString scheduleText(const QList<int>& days);

// Whole days from 1 to LongestCycleDays, apart by commas, semicolons or blanks; at least one.
// None for anything else, so that a schedule is never saved half read.
std::optional<QList<int>> scheduleFromText(QStringView text);

} // namespace tavesko
