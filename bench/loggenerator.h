#pragma once

#include <QString>

namespace tavesko::bench {

// A solver's log of the given number of attempts, ~130 a day on the days before the last of
// 2026, written straight into a new file of the layout this program writes: the store makes the
// file, the rows go in through SQLite in one transaction. Most attempts time a problem, some have
// a note; one attempt in 25 ran as a contest round of five problems (20,000 rounds in 500,000
// attempts); where the layout keeps sets, the newest attempts work through a set of 1,000
// problems in up to 10 cycles. The same count always gives the same file.
void generateLog(const QString& path, int attempts);

inline constexpr int AttemptsPerDay = 130;

} // namespace tavesko::bench
