#pragma once

#include "contest/round.h"
#include "csvform.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace tavesko {

// The rounds as CSV, one record per problem of a round, so that a spreadsheet sums, filters and
// charts them as they stand: the round's id, preset key (empty for one's own), name, when it began
// (ISO 8601 with the local offset), length and time used in seconds, then the problem's position
// (from 1), label, genre, outcome, split (the round's time used when it was done, in seconds) and
// points; a split or points not given is an empty cell. A round without problems is one record
// with those cells empty. Same form, encoding and formula guard as the attempts' CSV.
QByteArray roundsToCsv(const QList<Round>& rounds, CsvForm form);

// Reads what roundsToCsv wrote, in either form, the records of each round id together in the
// order of their positions; none when the text is no such CSV. The attempt a round ran as is not
// in the file, and a round read is finished.
std::optional<QList<Round>> roundsFromCsv(const QByteArray& csv);

} // namespace tavesko
