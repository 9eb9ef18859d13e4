#pragma once

#include <QtGlobal>

namespace tavesko {

// The most a set may hold, so that no source, however large, makes a set the log and its windows
// cannot handle at ease; the longest method trains on about a hundredth of it.
inline constexpr qsizetype MaxSetProblems = 100'000;
// In characters as the user sees them (a character outside the basic plane counts once).
inline constexpr qsizetype MaxLabelLength = 200;

} // namespace tavesko
