#pragma once

#include <QString>

namespace tavesko {

// Formats with the pattern "00": rounded half away from zero, at least two digits, a minus sign
// for anything below zero even when it rounds to zero ("-00"), and "00" for zero of either sign.
QString FormatTwoDigits(double x);

} // namespace tavesko
