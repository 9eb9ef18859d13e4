/*
 * Writes attempts as CSV records and reads them back, in an English or a Spanish form that differ
 * in their marks. Writing joins one header with records that each end their own line, so batches
 * can follow one another. Reading takes the header first, which settles the form and which of
 * three column layouts the file has; each record is then widened to today's layout and turned into
 * an attempt. The first fault is kept in the reader and ends all further reading. Sets are written
 * by name, so the caller supplies the names for writing and the ids for reading.
 */
#include "attemptcsv.h"

#include "csvfields.h"

#include <QBuffer>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace tavesko {

namespace {

// Indexes into a record of today's layout, in the same order as Header and as recordOf joins the
// cells; the three must change together. Older records fit these indexes only after attemptOf has
// widened them.
enum Cell {
    Began,
    Length,
    Used,
    Result,
    Overtime,
    Label,
    Genre_,
    Outcome_,
    SetName,
    Cycle,
    Position,
    Note,
    CellCount
};

const QStringList Header{
    QStringLiteral("began"),  QStringLiteral("length (s)"),   QStringLiteral("time used (s)"),
    QStringLiteral("result"), QStringLiteral("overtime (s)"), QStringLiteral("problem"),
    QStringLiteral("genre"),  QStringLiteral("outcome"),      QStringLiteral("set"),
    QStringLiteral("cycle"),  QStringLiteral("position"),     QStringLiteral("note")};
// Files written before attempts had a place in a set: the same cells without its three.
const QStringList HeaderBeforeSets{
    QStringLiteral("began"),  QStringLiteral("length (s)"),   QStringLiteral("time used (s)"),
    QStringLiteral("result"), QStringLiteral("overtime (s)"), QStringLiteral("problem"),
    QStringLiteral("genre"),  QStringLiteral("outcome"),      QStringLiteral("note")};
// Files written before attempts had problems: without the problem's three cells either.
const QStringList HeaderWithoutProblems{
    QStringLiteral("began"),  QStringLiteral("length (s)"),   QStringLiteral("time used (s)"),
    QStringLiteral("result"), QStringLiteral("overtime (s)"), QStringLiteral("note")};
// The reader keeps a pointer to one of these lists, chosen by the index that readHeader gives
// back.
const QList<QStringList> Headers{Header, HeaderBeforeSets, HeaderWithoutProblems};

QStringList problemCells(const std::optional<Problem>& problem)
{
    // Three empty cells rather than none, so that the cells after them keep their columns.
    if (!problem)
        return {QString(), QString(), QString()};
    return {csv::textCell(problem->label), genreWord(problem->genre),
            outcomeWord(problem->outcome)};
}

// The set by its name, the cycle from 1 and the position from 1, as the set's page shows them;
// empty for an attempt not done in a set, or in one the names do not know.
QStringList setPlaceCells(const std::optional<SetPlace>& place, const AttemptCsvSetNames& names)
{
    // An attempt without a place and a set without a name both end at constEnd, so the one test
    // below covers both.
    const auto name = place ? names.constFind(place->setId) : names.constEnd();
    if (name == names.constEnd())
        return {QString(), QString(), QString()};
    // The position counts from 0 in memory and from 1 in the file: 0 is written as 1, and
    // readSetPlace takes the 1 off again.
    return {csv::textCell(*name), QString::number(place->cycle),
            QString::number(place->position + 1)};
}

// The attempt's id and its round are not written, so an attempt read back has 0 for both.
QString recordOf(const Attempt& attempt, csv::Marks marks, const AttemptCsvSetNames& sets,
                 const std::optional<QTimeZone>& localZone)
{
    return (QStringList{localZone ? csv::momentCell(attempt.began, *localZone)
                                  : csv::momentCell(attempt.began),
                        csv::numberCell(attempt.lengthSeconds, marks),
                        csv::numberCell(attempt.usedSeconds, marks),
                        csv::textCell(resultWord(attempt.result)),
                        csv::numberCell(attempt.overtimeSeconds, marks)}
            + problemCells(attempt.problem) + setPlaceCells(attempt.setPlace, sets)
            + QStringList{csv::textCell(attempt.note)})
        .join(marks.separator);
}

// A whole number from 1 on, as a cycle and a position are written.
std::optional<int> countOf(const QString& cell)
{
    bool ok = false;
    const int value = cell.toInt(&ok);
    return ok && value >= 1 ? std::optional(value) : std::nullopt;
}

} // namespace

QByteArray attemptCsvHeader(CsvForm form)
{
    return csv::fileOf(Header, {}, csv::marksOf(form));
}

QByteArray attemptCsvRecords(const QList<Attempt>& attempts, CsvForm form,
                             const AttemptCsvSetNames& sets)
{
    const csv::Marks marks = csv::marksOf(form);
    // Looked up once for the whole batch and handed to each record.
    const std::optional<QTimeZone> localZone = csv::systemZoneOfLocalTime();
    QString text;
    for (const Attempt& attempt : attempts)
        text += recordOf(attempt, marks, sets, localZone) + QStringLiteral("\r\n");
    return text.toUtf8();
}

QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form,
                         const AttemptCsvSetNames& sets)
{
    return attemptCsvHeader(form) + attemptCsvRecords(attempts, form, sets);
}

AttemptCsvReader::AttemptCsvReader(QIODevice& device)
{
    const std::optional<csv::Header> header = csv::readHeader(device, Headers);
    // Without a known header m_records stays empty, and next() then gives nothing.
    if (!header) {
        fail(1, AttemptCsvFault::NotAttemptCsv);
        return;
    }
    m_form = header->separator == csv::marksOf(CsvForm::Spanish).separator ? CsvForm::Spanish
                                                                           : CsvForm::English;
    m_header = &Headers[header->index];
    m_records.emplace(device, header->separator, 2);
}

// An empty list means the end of the file or a fault, and error() tells which. Attempts handed out
// by earlier calls are not taken back when a later record fails.
QList<Attempt> AttemptCsvReader::next(qsizetype most)
{
    QList<Attempt> attempts;
    if (m_error || !m_records)
        return attempts;
    // The cap matters because attemptsFromCsv asks for the largest qsizetype, far more than could
    // be reserved; beyond 4096 the list grows as needed.
    attempts.reserve(std::min<qsizetype>(most, 4096));
    while (attempts.size() < most) {
        const std::optional<csv::RecordStream::Record> record = m_records->next();
        if (!record) {
            // The stream also stops giving records at a quote that is never closed; only its line,
            // 0 when there is none, tells that from the plain end.
            if (m_records->unclosedQuoteLine() != 0)
                fail(m_records->unclosedQuoteLine(), AttemptCsvFault::UnclosedQuote);
            break;
        }
        std::optional<Attempt> attempt = attemptOf(*record);
        if (!attempt)
            break;
        attempts << std::move(*attempt);
    }
    // A fault in the fifth record of a call drops the four read before it in that call.
    if (m_error)
        attempts.clear();
    return attempts;
}

void AttemptCsvReader::fail(qsizetype line, AttemptCsvFault fault, const QString& field)
{
    m_error = AttemptCsvError{.line = line, .fault = fault, .field = field};
}

void AttemptCsvReader::setSets(const AttemptCsvSetIds& sets)
{
    m_sets = sets;
}

// The record in the cells of today's header; an older file's record is given the cells it has
// not, empty. A problem is there when its genre is: a problem always has one, its label may be
// empty.
std::optional<Attempt> AttemptCsvReader::attemptOf(const csv::RecordStream::Record& record)
{
    // Checked before any cell is indexed, since the inserts and lookups below rely on the count.
    if (record.cells.size() != m_header->size()) {
        fail(record.line, AttemptCsvFault::FieldCount);
        return std::nullopt;
    }
    QStringList cells = record.cells;
    // The order of the two inserts matters. A six-cell record has its note at 5; three cells put
    // in at Label move it to 8, and three more at SetName move it to 11, where Note expects it. A
    // nine-cell record needs only the second insert.
    if (m_header->size() < HeaderBeforeSets.size())
        cells.insert(Label, 3, QString());
    if (m_header->size() < Header.size())
        cells.insert(SetName, 3, QString());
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
    // Read before the problem's cells, because a record without a problem returns early and would
    // lose its place in the set.
    if (!readSetPlace(record.line, cells, attempt))
        return std::nullopt;
    // Text in just one of the three cells is enough to make the genre and the outcome required.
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

// A set the log does not know (another machine's, or one removed since) leaves the attempt outside
// any set: its problem stays.
bool AttemptCsvReader::readSetPlace(qsizetype line, const QStringList& cells, Attempt& attempt)
{
    if (cells[SetName].isEmpty() && cells[Cycle].isEmpty() && cells[Position].isEmpty())
        return true;
    if (cells[SetName].isEmpty()) {
        fail(line, AttemptCsvFault::BadSetPlace, Header[SetName]);
        return false;
    }
    const std::optional<int> cycle = countOf(cells[Cycle]);
    const std::optional<int> position = countOf(cells[Position]);
    if (!cycle || !position) {
        // The cycle is named when both are bad, the position only when the cycle is good.
        fail(line, AttemptCsvFault::BadSetPlace, Header[cycle ? Position : Cycle]);
        return false;
    }
    // Looked up after the numbers are checked, so a bad cycle or position is a fault even when the
    // set is unknown.
    const auto set = m_sets.constFind(csv::plainText(cells[SetName]));
    if (set != m_sets.constEnd())
        attempt.setPlace = SetPlace{.setId = *set, .cycle = *cycle, .position = *position - 1};
    return true;
}

AttemptCsvReading attemptsFromCsv(const QByteArray& csv, const AttemptCsvSetIds& sets)
{
    QBuffer buffer;
    // QBuffer ignores setData once it is open, so the content goes in first.
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    AttemptCsvReader reader(buffer);
    // Set before the first record is read, as each record looks its set up at once.
    reader.setSets(sets);
    AttemptCsvReading reading;
    reading.attempts = reader.next(std::numeric_limits<qsizetype>::max());
    reading.error = reader.error();
    return reading;
}

} // namespace tavesko
