#pragma once

#include "attempt.h"
#include "csvform.h"
#include "csvstream.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class QIODevice;

namespace tavesko {

// The log's sets, to write each attempt's set by its name, and to read it back by its name.
using AttemptCsvSetNames = QHash<qint64, QString>;
using AttemptCsvSetIds = QHash<QString, qint64>;

// The attempts as CSV (RFC 4180, with the form's separator) in UTF-8, with a header row and a byte
// order mark for the spreadsheets that need one to read UTF-8: began (ISO 8601 with the local
// offset, and its milliseconds when it has any), length, time used and overtime in seconds with
// the form's decimal mark, result, the problem's label, genre and outcome (empty for an attempt
// without a problem), its place in a set (the set's name, the cycle and the position, from 1;
// empty outside a set), note. A text cell that begins with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, so that no spreadsheet runs it as a formula; a cell that
// begins with an apostrophe gets one more, so that the reader can take exactly one off again.
QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form,
                         const AttemptCsvSetNames& sets = {});
// The same file a piece at a time: the byte order mark and the header row, then the records of
// each piece of attempts in turn.
QByteArray attemptCsvHeader(CsvForm form);
QByteArray attemptCsvRecords(const QList<Attempt>& attempts, CsvForm form,
                             const AttemptCsvSetNames& sets = {});

// Why a file is not one attemptsToCsv wrote.
enum class AttemptCsvFault {
    // Its first line is neither header, in either form.
    NotAttemptCsv,
    UnclosedQuote,
    FieldCount,
    BadMoment,
    BadNumber,
    BadResult,
    BadGenre,
    BadOutcome,
    // A set's cells without its name, or a cycle or position that is no whole number from 1.
    BadSetPlace,
};

// The first fault of a file: the line it is on (the header is line 1), and the header's name of
// the field at fault, where one is.
struct AttemptCsvError {
    qsizetype line = 0;
    AttemptCsvFault fault = AttemptCsvFault::NotAttemptCsv;
    QString field = {};
    friend bool operator==(const AttemptCsvError&, const AttemptCsvError&) = default;
};

// Reads what attemptsToCsv wrote, in either form, also as it was written before attempts had
// problems or a place in a set, a piece at a time. The ids are not kept. It stops at the first
// fault.
class AttemptCsvReader {
public:
    // Reads the header row at once.
    explicit AttemptCsvReader(QIODevice& device);

    // The next attempts, at most the given number; fewer only at the end of the file or at a
    // fault, after which it gives none.
    QList<Attempt> next(qsizetype most);
    const std::optional<AttemptCsvError>& error() const { return m_error; }
    // The form that the header row is written in; English when it is none.
    CsvForm form() const { return m_form; }
    // The sets an attempt's set is found among by its name; with none, no attempt has a set.
    void setSets(const AttemptCsvSetIds& sets);

private:
    std::optional<Attempt> attemptOf(const csv::RecordStream::Record& record);
    bool readSetPlace(qsizetype line, const QStringList& cells, Attempt& attempt);
    void fail(qsizetype line, AttemptCsvFault fault, const QString& field = {});

    CsvForm m_form = CsvForm::English;
    const QStringList* m_header = nullptr;
    AttemptCsvSetIds m_sets;
    std::optional<csv::RecordStream> m_records;
    std::optional<AttemptCsvError> m_error;
};

// The whole of a file read at once: every attempt, or the first fault and none.
struct AttemptCsvReading {
    QList<Attempt> attempts;
    std::optional<AttemptCsvError> error;
};
AttemptCsvReading attemptsFromCsv(const QByteArray& csv, const AttemptCsvSetIds& sets = {});

} // namespace tavesko
