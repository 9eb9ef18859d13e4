#pragma once

#include "attempt.h"
#include "csvform.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace tavesko {

// The attempts as CSV (RFC 4180, with the form's separator) in UTF-8, with a header row and a byte
// order mark for the spreadsheets that need one to read UTF-8: began (ISO 8601 with the local
// offset), length, time used and overtime in seconds with the form's decimal mark, result, the
// problem's label, genre and outcome (empty for an attempt without a problem), note. A text cell
// that begins with "=", "+", "-", "@", a tab or a carriage return gets a leading apostrophe, so
// that no spreadsheet runs it as a formula; a cell that begins with an apostrophe gets one more,
// so that the reader can take exactly one off again.
QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form);

// Reads what attemptsToCsv wrote, in either form, also as it was written before attempts had
// problems; none when the text is no such CSV. The ids are not kept.
std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv);

} // namespace tavesko
