/*
 * Writes rounds as CSV, one record for each problem with the round's own cells repeated on it, and
 * reads them back. In reading, addRecord takes the records in the file's order and adds each
 * problem to the last round of the list while the id stays the same, so the records of a round
 * must stand together. One record that cannot be read refuses the whole file.
 */
#include "roundcsv.h"

#include "csvfields.h"

#include <QStringList>

namespace tavesko {

namespace {

// The columns in the order of Header and of the cells that roundCells and then problemCells
// return; a change to one needs the same change in the others. Those before Position belong to the
// round, those from it on to the problem.
enum Cell {
    Id,
    Preset,
    Name,
    Began,
    Length,
    Used,
    Position,
    Label,
    Genre_,
    Outcome_,
    Split,
    Points,
    CellCount
};

// A file is recognised by exactly these words, so changing one makes files written before
// unreadable.
const QStringList Header{
    QStringLiteral("round"),    QStringLiteral("preset"),     QStringLiteral("name"),
    QStringLiteral("began"),    QStringLiteral("length (s)"), QStringLiteral("time used (s)"),
    QStringLiteral("position"), QStringLiteral("problem"),    QStringLiteral("genre"),
    QStringLiteral("outcome"),  QStringLiteral("split (s)"),  QStringLiteral("points")};

QStringList roundCells(const Round& round, csv::Marks marks)
{
    return {QString::number(round.id),
            csv::textCell(round.presetKey),
            csv::textCell(round.name),
            csv::momentCell(round.began),
            csv::numberCell(round.lengthSeconds, marks),
            csv::numberCell(round.usedSeconds, marks)};
}

QStringList problemCells(qsizetype position, const RoundProblem& problem, csv::Marks marks)
{
    // Positions count from 1 in the file; addRecord checks them against the problems read so far.
    return {QString::number(position + 1),
            csv::textCell(problem.problem.label),
            genreWord(problem.problem.genre),
            outcomeWord(problem.problem.outcome),
            csv::numberCell(problem.splitSeconds, marks),
            csv::numberCell(problem.points, marks)};
}

QStringList recordsOf(const Round& round, csv::Marks marks)
{
    const QStringList ofTheRound = roundCells(round, marks);
    // A round without problems still gets a record, or it would be lost: its 6 cells are followed
    // by 12 - 6 = 6 empty ones.
    if (round.problems.isEmpty())
        return {(ofTheRound + QStringList(CellCount - ofTheRound.size())).join(marks.separator)};
    QStringList records;
    for (qsizetype i = 0; i < round.problems.size(); ++i)
        records
            << (ofTheRound + problemCells(i, round.problems.at(i), marks)).join(marks.separator);
    return records;
}

// An empty cell is none; anything else must read as a number.
std::optional<std::optional<double>> optionalNumberOf(const QString& cell, csv::Marks marks)
{
    // Two kinds of none: the inner one is an empty cell, a value that was never there, and the
    // outer one is a cell that cannot be read, which refuses the record.
    if (cell.isEmpty())
        return std::optional<double>();
    const std::optional<double> number = csv::numberOf(cell, marks);
    if (!number)
        return std::nullopt;
    return std::optional<std::optional<double>>(number);
}

std::optional<Round> roundOf(const QStringList& record, csv::Marks marks)
{
    bool idRead = false;
    const qint64 id = record[Id].toLongLong(&idRead);
    // Qt::ISODate also reads the milliseconds that momentCell writes for a moment that has them.
    const QDateTime began = QDateTime::fromString(record[Began], Qt::ISODate);
    const auto length = csv::numberOf(record[Length], marks);
    const auto used = csv::numberOf(record[Used], marks);
    if (!idRead || !began.isValid() || !length || !used)
        return std::nullopt;
    // No column tells whether the round was finished, so each one read counts as finished.
    return Round{.id = id,
                 .presetKey = csv::plainText(record[Preset]),
                 .name = csv::plainText(record[Name]),
                 .began = began,
                 .lengthSeconds = *length,
                 .usedSeconds = *used,
                 .finished = true,
                 .problems = {}};
}

// The round's own cells agree, and it has problems that this record can follow.
bool sameCells(Round known, const Round& read)
{
    // A round still without problems here came from a record that had none, and such a round has
    // just that one record.
    if (known.problems.isEmpty())
        return false;
    // The copy's problems are dropped because the round just read has none yet; what is left to
    // compare is the round's own fields.
    known.problems.clear();
    return known == read;
}

bool hasNoProblem(const QStringList& record)
{
    for (int cell = Position; cell < CellCount; ++cell)
        if (!record[cell].isEmpty())
            return false;
    return true;
}

std::optional<RoundProblem> problemOf(const QStringList& record, csv::Marks marks)
{
    const auto genre = genreFromWord(record[Genre_]);
    const auto outcome = outcomeFromWord(record[Outcome_]);
    const auto split = optionalNumberOf(record[Split], marks);
    const auto points = optionalNumberOf(record[Points], marks);
    if (!genre || !outcome || !split || !points)
        return std::nullopt;
    return RoundProblem{
        .problem = {.label = csv::plainText(record[Label]), .genre = *genre, .outcome = *outcome},
        .splitSeconds = *split,
        .points = *points};
}

// Adds the record to the round it belongs to, the last one read when it has the same id; false
// when the record cannot be read or comes out of its round's order.
bool addRecord(QList<Round>& rounds, const QStringList& record, csv::Marks marks)
{
    // Checked before any cell is read by its index; a blank line, with its single empty cell, is
    // refused here.
    if (record.size() != CellCount)
        return false;
    const std::optional<Round> round = roundOf(record, marks);
    if (!round)
        return false;
    // Only the last round is looked at. With the ids 1, 2, 1 the third record begins another round
    // with id 1, and is refused unless its position is 1 or it has no problem.
    const bool sameRound = !rounds.isEmpty() && rounds.last().id == round->id;
    if (sameRound && !sameCells(rounds.last(), *round))
        return false;
    // The round is added before its problem is read, so after a false the list may end in a round
    // without it; roundsFromCsv then drops the list.
    if (!sameRound)
        rounds << *round;
    // A record without a problem must be the only one of its round.
    if (hasNoProblem(record))
        return !sameRound;
    const std::optional<RoundProblem> problem = problemOf(record, marks);
    bool positionRead = false;
    const qsizetype position = record[Position].toLongLong(&positionRead);
    // Positions must run 1, 2, 3 without a gap or a repeat: after two problems only 3 is taken.
    if (!problem || !positionRead || position != rounds.last().problems.size() + 1)
        return false;
    rounds.last().problems << *problem;
    return true;
}

} // namespace

QByteArray roundsToCsv(const QList<Round>& rounds, CsvForm form)
{
    const csv::Marks marks = csv::marksOf(form);
    QStringList records;
    for (const Round& round : rounds)
        records << recordsOf(round, marks);
    return csv::fileOf(Header, records, marks);
}

std::optional<QList<Round>> roundsFromCsv(const QByteArray& csv)
{
    const auto records = csv::recordsUnder(csv, {Header});
    if (!records)
        return std::nullopt;
    // A file with nothing but the header gives an empty list, unlike the none of one that cannot
    // be read.
    QList<Round> rounds;
    for (const QStringList& record : records->rows)
        if (!addRecord(rounds, record, records->marks))
            return std::nullopt;
    return rounds;
}

} // namespace tavesko
