#pragma once

#include "attempt.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace tavesko {

// The two ways a spreadsheet reads the fields and numbers of a CSV file, as the language it runs
// in has it: in English "," between fields and "." before the decimals; in Spanish ";" between
// fields and "," before the decimals, its "." grouping thousands (so that "247.300" would read as
// 247300 there).
enum class CsvForm { English, Spanish };

// The attempts as CSV (RFC 4180, with the form's separator) in UTF-8, with a header row and a byte
// order mark for the spreadsheets that need one to read UTF-8: began (ISO 8601 with the local
// offset), length, time used and overtime in seconds with the form's decimal mark, result, note.
// A text cell that begins with "=", "+", "-", "@", a tab or a carriage return gets a leading
// apostrophe, so that no spreadsheet runs it as a formula; a cell that begins with an apostrophe
// gets one more, so that the reader can take exactly one off again.
QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form);

// Reads what attemptsToCsv wrote, in either form; none when the text is no such CSV. The ids are
// not kept.
std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv);

} // namespace tavesko
