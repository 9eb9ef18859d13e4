#pragma once

#include "attempt.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace tavesko {

// The attempts as CSV (RFC 4180) in UTF-8, with a header row and a byte order mark for the
// spreadsheets that need one to read UTF-8: began (ISO 8601 with the local offset), length, time
// used and overtime in seconds, result, note. A text cell that begins with "=", "+", "-" or "@"
// gets a leading apostrophe, so that no spreadsheet runs it as a formula; a cell that begins with
// an apostrophe gets one more, so that the reader can take exactly one off again.
QByteArray attemptsToCsv(const QList<Attempt>& attempts);

// Reads what attemptsToCsv wrote; none when the text is no such CSV. The ids are not kept.
std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv);

} // namespace tavesko
