#pragma once

#include <QString>
#include <optional>

namespace tavesko {

// Reads a number the way the user typed it: in the user's locale (its decimal separator, blanks
// around the number allowed), falling back to the plain C form so that "90.4" reads everywhere.
// Infinities, NaN and overflowing exponents are not numbers: they must never reach the
// countdown's arithmetic. A length written as a clock shows it ("5:00") reads as seconds.
std::optional<double> textToNumber(const QString& text);

} // namespace tavesko
