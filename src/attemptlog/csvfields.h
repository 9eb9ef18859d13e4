#pragma once

#include "csvform.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <array>
#include <optional>

namespace tavesko::csv {

// What every CSV file of the log shares: RFC 4180 records in UTF-8 behind a byte order mark, the
// form's separator and decimal mark, and text cells that no spreadsheet runs as a formula.

// The marks that a spreadsheet of the form's language reads fields and decimals by.
struct Marks {
    QChar separator;
    QChar decimal;
};

Marks marksOf(CsvForm form);
inline constexpr std::array<CsvForm, 2> Forms{CsvForm::English, CsvForm::Spanish};

// The header and the records, each line ended by CR LF, as the file's bytes.
QByteArray fileOf(const QStringList& header, const QStringList& records, Marks marks);

// A text cell that begins with "=", "+", "-", "@", a tab or a carriage return gets a leading
// apostrophe, so that no spreadsheet runs it as a formula; one that begins with an apostrophe gets
// one more, so that the reader takes exactly one off again.
QString textCell(const QString& text);
QString plainText(const QString& cell);

// As few digits as read back to the same number, never in exponent form, which not every
// spreadsheet reads as a number; none is an empty cell.
QString numberCell(double value, Marks marks);
QString numberCell(const std::optional<double>& value, Marks marks);
// Only the form's own decimal mark: a "." in the Spanish form is a thousands mark, never read.
std::optional<double> numberOf(QString cell, Marks marks);

// ISO 8601 in the local time of the moment, with its offset from UTC, and its milliseconds when
// it has any, so that a file read back keeps the moment to the millisecond.
QString momentCell(const QDateTime& moment);
// The same in the zone given, the system's: asked of the zone once for many moments, local time
// costs the C library no look at the zone's file for each.
QString momentCell(const QDateTime& moment, const QTimeZone& localZone);
// The system's zone, where it tells the offsets local time shows, in summer and in winter; none
// where the two disagree, as under an emulator whose C library takes another zone than its system.
std::optional<QTimeZone> systemZoneOfLocalTime();

// The records of a file in the form whose header row it begins with, that form's marks and which
// of the headers it is; none when it is no such file or a quoted cell never ends. The header row
// is left out.
struct Records {
    QList<QStringList> rows;
    Marks marks;
    qsizetype header = 0;
};
std::optional<Records> recordsUnder(const QByteArray& file, const QList<QStringList>& headers);

} // namespace tavesko::csv
