#pragma once

#include "setreading.h"

#include <QStringView>

namespace tavesko {

// A typed range, "1–300" or "1-300" (any dash, blanks around it or not), with an optional text
// before it that every label begins with: "Set A 1–300" gives "Set A 1" to "Set A 300". The
// numbers keep as many digits as the first had: "001-120" gives "001" to "120". A blank, reversed
// or unreadable range is refused, as is one of more problems than a set holds.
SetReading problemsFromRange(QStringView range);

} // namespace tavesko
