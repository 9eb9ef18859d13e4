#pragma once

#include <QString>
#include <optional>

namespace tavesko {

// Reads a length written as a clock shows it: "m:ss" or "h:mm:ss", with an optional minus sign
// before it and an optional fraction on the seconds ("5:00" is 300, "1:02:03" is 3723). The
// fields after the first take exactly two digits below 60, as on a clock: "1:60" and "1:5" are
// more likely typing slips than lengths, so they are not numbers; nor is a length beyond the
// largest double.
std::optional<double> clockTextToSeconds(const QString& text);

} // namespace tavesko
