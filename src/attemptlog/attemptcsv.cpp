#include "attemptcsv.h"

#include "csvfields.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace tavesko {

namespace {

enum Cell { Began, Length, Used, Result, Overtime, Label, Genre_, Outcome_, Note, CellCount };

const QStringList Header{
    QStringLiteral("began"),  QStringLiteral("length (s)"),   QStringLiteral("time used (s)"),
    QStringLiteral("result"), QStringLiteral("overtime (s)"), QStringLiteral("problem"),
    QStringLiteral("genre"),  QStringLiteral("outcome"),      QStringLiteral("note")};
// Files written before attempts had problems: the same cells without the problem's three.
const QStringList HeaderWithoutProblems{
    QStringLiteral("began"),  QStringLiteral("length (s)"),   QStringLiteral("time used (s)"),
    QStringLiteral("result"), QStringLiteral("overtime (s)"), QStringLiteral("note")};
const QList<QStringList> Headers{Header, HeaderWithoutProblems};

QStringList problemCells(const std::optional<Problem>& problem)
{
    if (!problem)
        return {QString(), QString(), QString()};
    return {csv::textCell(problem->label), genreWord(problem->genre),
            outcomeWord(problem->outcome)};
}

QString recordOf(const Attempt& attempt, csv::Marks marks)
{
    return (QStringList{csv::momentCell(attempt.began),
                        csv::numberCell(attempt.lengthSeconds, marks),
                        csv::numberCell(attempt.usedSeconds, marks),
                        csv::textCell(resultWord(attempt.result)),
                        csv::numberCell(attempt.overtimeSeconds, marks)}
            + problemCells(attempt.problem) + QStringList{csv::textCell(attempt.note)})
        .join(marks.separator);
}

} // namespace

QByteArray attemptCsvHeader(CsvForm form)
{
    return csv::fileOf(Header, {}, csv::marksOf(form));
}

QByteArray attemptCsvRecords(const QList<Attempt>& attempts, CsvForm form)
{
    const csv::Marks marks = csv::marksOf(form);
    QString text;
    for (const Attempt& attempt : attempts)
        text += recordOf(attempt, marks) + QStringLiteral("\r\n");
    return text.toUtf8();
}

QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form)
{
    return attemptCsvHeader(form) + attemptCsvRecords(attempts, form);
}

AttemptCsvReader::AttemptCsvReader(QIODevice& device)
{
    const std::optional<csv::Header> header = csv::readHeader(device, Headers);
    if (!header) {
        fail(1, AttemptCsvFault::NotAttemptCsv);
        return;
    }
    m_form = header->separator == csv::marksOf(CsvForm::Spanish).separator ? CsvForm::Spanish
                                                                           : CsvForm::English;
    m_withProblems = header->index == 0;
    m_records.emplace(device, header->separator, 2);
}

QList<Attempt> AttemptCsvReader::next(qsizetype most)
{
    QList<Attempt> attempts;
    if (m_error || !m_records)
        return attempts;
    attempts.reserve(std::min<qsizetype>(most, 4096));
    while (attempts.size() < most) {
        const std::optional<csv::RecordStream::Record> record = m_records->next();
        if (!record) {
            if (m_records->unclosedQuoteLine() != 0)
                fail(m_records->unclosedQuoteLine(), AttemptCsvFault::UnclosedQuote);
            break;
        }
        std::optional<Attempt> attempt = attemptOf(*record);
        if (!attempt)
            break;
        attempts << std::move(*attempt);
    }
    if (m_error)
        attempts.clear();
    return attempts;
}

void AttemptCsvReader::fail(qsizetype line, AttemptCsvFault fault, const QString& field)
{
    m_error = AttemptCsvError{.line = line, .fault = fault, .field = field};
}

// The record in the cells of today's header; an older file's record is given the problem's cells,
// empty, first. A problem is there when its genre is: a problem always has one, its label may be
// empty.
std::optional<Attempt> AttemptCsvReader::attemptOf(const csv::RecordStream::Record& record)
{
    const QStringList& header = m_withProblems ? Header : HeaderWithoutProblems;
    if (record.cells.size() != header.size()) {
        fail(record.line, AttemptCsvFault::FieldCount);
        return std::nullopt;
    }
    QStringList cells = record.cells;
    if (!m_withProblems)
        cells.insert(Label, 3, QString());
    const csv::Marks marks = csv::marksOf(m_form);
    Attempt attempt;
    attempt.began = QDateTime::fromString(cells[Began], Qt::ISODate);
    if (!attempt.began.isValid()) {
        fail(record.line, AttemptCsvFault::BadMoment, Header[Began]);
        return std::nullopt;
    }
    for (const auto& [cell, value] :
         {std::pair{Length, &attempt.lengthSeconds}, std::pair{Used, &attempt.usedSeconds},
          std::pair{Overtime, &attempt.overtimeSeconds}}) {
        const std::optional<double> number = csv::numberOf(cells[cell], marks);
        if (!number) {
            fail(record.line, AttemptCsvFault::BadNumber, Header[cell]);
            return std::nullopt;
        }
        *value = *number;
    }
    const std::optional<AttemptResult> result = resultFromWord(csv::plainText(cells[Result]));
    if (!result) {
        fail(record.line, AttemptCsvFault::BadResult, Header[Result]);
        return std::nullopt;
    }
    attempt.result = *result;
    attempt.note = csv::plainText(cells[Note]);
    if (cells[Label].isEmpty() && cells[Genre_].isEmpty() && cells[Outcome_].isEmpty())
        return attempt;
    const std::optional<Genre> genre = genreFromWord(cells[Genre_]);
    if (!genre) {
        fail(record.line, AttemptCsvFault::BadGenre, Header[Genre_]);
        return std::nullopt;
    }
    const std::optional<Outcome> outcome = outcomeFromWord(cells[Outcome_]);
    if (!outcome) {
        fail(record.line, AttemptCsvFault::BadOutcome, Header[Outcome_]);
        return std::nullopt;
    }
    attempt.problem
        = Problem{.label = csv::plainText(cells[Label]), .genre = *genre, .outcome = *outcome};
    return attempt;
}

AttemptCsvReading attemptsFromCsv(const QByteArray& csv)
{
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    AttemptCsvReader reader(buffer);
    AttemptCsvReading reading;
    reading.attempts = reader.next(std::numeric_limits<qsizetype>::max());
    reading.error = reader.error();
    return reading;
}

} // namespace tavesko
