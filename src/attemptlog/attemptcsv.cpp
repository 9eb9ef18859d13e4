#include "attemptcsv.h"

#include "csvfields.h"

#include <QStringList>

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

// A problem is there when its genre is: a problem always has one, its label may be empty.
std::optional<std::optional<Problem>> problemOf(const QString& label, const QString& genre,
                                                const QString& outcome)
{
    if (genre.isEmpty() && outcome.isEmpty() && label.isEmpty())
        return std::optional<Problem>();
    const auto genreRead = genreFromWord(genre);
    const auto outcomeRead = outcomeFromWord(outcome);
    if (!genreRead || !outcomeRead)
        return std::nullopt;
    return std::optional(
        Problem{.label = csv::plainText(label), .genre = *genreRead, .outcome = *outcomeRead});
}

// The record in the cells of today's header; an older file's record is given the problem's
// cells, empty, first.
std::optional<Attempt> attemptOf(QStringList record, csv::Marks marks, bool withProblems)
{
    if (record.size() != (withProblems ? Header : HeaderWithoutProblems).size())
        return std::nullopt;
    if (!withProblems)
        record.insert(Label, 3, QString());
    const QDateTime began = QDateTime::fromString(record[Began], Qt::ISODate);
    const auto length = csv::numberOf(record[Length], marks);
    const auto used = csv::numberOf(record[Used], marks);
    const auto result = resultFromWord(csv::plainText(record[Result]));
    const auto overtime = csv::numberOf(record[Overtime], marks);
    const auto problem = problemOf(record[Label], record[Genre_], record[Outcome_]);
    if (!began.isValid() || !length || !used || !result || !overtime || !problem)
        return std::nullopt;
    return Attempt{.began = began,
                   .lengthSeconds = *length,
                   .usedSeconds = *used,
                   .result = *result,
                   .overtimeSeconds = *overtime,
                   .note = csv::plainText(record[Note]),
                   .problem = *problem,
                   .roundId = 0,
                   .setPlace = std::nullopt};
}

} // namespace

QByteArray attemptsToCsv(const QList<Attempt>& attempts, CsvForm form)
{
    const csv::Marks marks = csv::marksOf(form);
    QStringList records;
    records.reserve(attempts.size());
    for (const Attempt& attempt : attempts)
        records << recordOf(attempt, marks);
    return csv::fileOf(Header, records, marks);
}

std::optional<QList<Attempt>> attemptsFromCsv(const QByteArray& csv)
{
    const auto records = csv::recordsUnder(csv, {Header, HeaderWithoutProblems});
    if (!records)
        return std::nullopt;
    QList<Attempt> attempts;
    for (const QStringList& record : records->rows) {
        const std::optional<Attempt> attempt
            = attemptOf(record, records->marks, records->header == 0);
        if (!attempt)
            return std::nullopt;
        attempts << *attempt;
    }
    return attempts;
}

} // namespace tavesko
