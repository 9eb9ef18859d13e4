/*
 * Fills a new SQLite attempt log with reproducible made-up data. The store first creates the file
 * and its tables, then a second connection writes all rows inside one transaction. RowMaker
 * invents each attempt, bindRow hands it to the prepared insert, and the last attempt of each full
 * group of 25 also gets a contest round. Once all attempts are in, the newest ones are rewritten
 * as work on a problem set, if the layout has the column for it. An SQL error caught by the exec
 * helpers ends the process.
 */
#include "loggenerator.h"

#include "attemptlog/attemptresult.h"
#include "contest/genre.h"
#include "contest/outcome.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace tavesko::bench {

namespace {

constexpr int AttemptsPerRound = 25;
constexpr int ProblemsPerRound = 5;
constexpr int SetProblems = 1000;
constexpr int SetCycles = 10;
constexpr int SecondsApart = 300;
constexpr std::array<double, 6> Lengths{60, 120, 180, 300, 600, 900};

// std::exit runs no destructors of local objects, so a failure during the inserts leaves the
// transaction uncommitted and the file without the generated rows.
[[noreturn]] void fail(const QSqlQuery& query)
{
    std::fprintf(stderr, "generateLog: %s\n", qPrintable(query.lastError().text()));
    std::exit(1);
}

void exec(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        fail(query);
}

void exec(QSqlQuery& query)
{
    if (!query.exec())
        fail(query);
}

// Column 1 of each table_info row is the column's name. A table that doesn't exist yields no rows
// and so gives false. The table name is pasted into the statement, so pass only fixed identifiers.
bool hasColumn(QSqlDatabase& database, const QString& table, const QString& column)
{
    QSqlQuery query(database);
    exec(query, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        if (query.value(1).toString() == column)
            return true;
    return false;
}

// While hasProblem is false, label, genre and outcome hold only their defaults, and bindRow stores
// NULL for all three.
struct Row {
    QDateTime began;
    double length = 0;
    double used = 0;
    AttemptResult result = AttemptResult::InTime;
    QString note;
    bool hasProblem = false;
    QString label;
    Genre genre = Genre::Other;
    Outcome outcome = Outcome::NotMarked;
};

class RowMaker {
public:
    // Counts back from the last day so that the final attempt falls on 31 December: with 260
    // attempts, 259 / 130 = 1, so the log starts on the 30th.
    explicit RowMaker(int attempts)
        : m_first(QDate(2026, 12, 31).addDays(-((attempts - 1) / AttemptsPerDay)), QTime(7, 0),
                  Qt::UTC)
    {
    }

    // Every row draws from the one generator, and rows with a problem draw more often than others.
    // Calling with other indexes, or adding, removing or reordering a pick, changes the values of
    // what follows.
    Row make(int index)
    {
        Row row;
        // The random shift stays below 120 seconds, less than the 300 between attempts, so start
        // times rise with the index. The last slot of a day begins at 129 * 300 s after 7:00,
        // which is 17:45.
        row.began = m_first.addDays(index / AttemptsPerDay)
                        .addSecs(qint64(index % AttemptsPerDay) * SecondsApart + pick(120));
        row.length = Lengths[std::size_t(pick(int(Lengths.size())))];
        // The factor runs from 0.3 to just under 1.4. For a length of 300 and a pick of 900 it is
        // 1.29, giving 387 seconds used and an overtime result.
        row.used = row.length * (0.3 + 1.1 * double(pick(1000)) / 1000.0);
        row.result = row.used <= row.length ? AttemptResult::InTime : AttemptResult::OverTime;
        // About one in 50 is interrupted. This comes after the comparison above because it
        // replaces both the result and the time, which leaves no overtime.
        if (pick(50) == 0) {
            row.result = AttemptResult::Interrupted;
            row.used = row.length * 0.2;
        }
        if (pick(20) == 0)
            row.note = QStringLiteral("note %1").arg(index);
        row.hasProblem = pick(10) != 0;
        if (row.hasProblem) {
            row.label = QStringLiteral("Problemist %1, %2").arg(2000 + pick(27)).arg(pick(400));
            row.genre = GenreTable[std::size_t(pick(int(GenreTable.size())))].value;
            row.outcome = OutcomeTable[std::size_t(pick(int(OutcomeTable.size())))].value;
        }
        return row;
    }

private:
    // The distribution includes both ends, hence below - 1: pick(50) gives 0 to 49. The argument
    // must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }

    QDateTime m_first;
    // The fixed seed makes each new RowMaker repeat the same sequence.
    std::mt19937 m_random{20261231};
};

// Values are bound by position, so their order must match the column list of the attempts insert
// in generateLog.
void bindRow(QSqlQuery& query, const Row& row)
{
    // A null QString variant is written as SQL NULL, while a missing note is stored as an empty
    // string.
    const QVariant none(QMetaType::fromType<QString>());
    query.addBindValue(row.began.toString(Qt::ISODateWithMs));
    query.addBindValue(row.length);
    query.addBindValue(row.used);
    query.addBindValue(resultWord(row.result));
    query.addBindValue(std::max(0.0, row.used - row.length));
    query.addBindValue(row.note.isNull() ? QStringLiteral("") : row.note);
    query.addBindValue(row.hasProblem ? QVariant(row.label) : none);
    query.addBindValue(row.hasProblem ? QVariant(genreWord(row.genre)) : none);
    query.addBindValue(row.hasProblem ? QVariant(outcomeWord(row.outcome)) : none);
}

void insertRound(QSqlDatabase& database, qint64 attemptId, const Row& row, int number)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO rounds (attempt_id, preset, name, began,"
                                 " length_seconds, used_seconds, finished)"
                                 " VALUES (?, '', ?, ?, ?, ?, 1)"));
    query.addBindValue(attemptId);
    query.addBindValue(QStringLiteral("Training round %1").arg(number));
    query.addBindValue(row.began.toString(Qt::ISODateWithMs));
    query.addBindValue(row.length);
    query.addBindValue(row.used);
    exec(query);
    // Read before the query is prepared again, since the problems below need this round's id.
    const qint64 roundId = query.lastInsertId().toLongLong();
    query.prepare(QStringLiteral("INSERT INTO round_problems (round_id, position, label, genre,"
                                 " outcome, split_seconds, points) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int position = 0; position < ProblemsPerRound; ++position) {
        query.addBindValue(roundId);
        query.addBindValue(position);
        query.addBindValue(QStringLiteral("Round %1, %2").arg(number).arg(position + 1));
        query.addBindValue(genreWord(Genre::MateIn2));
        query.addBindValue(outcomeWord(position % 3 == 2 ? Outcome::NotSolved : Outcome::Solved));
        // Splits are cumulative: with 300 seconds used they are 60, 120, 180, 240 and 300. Only
        // position 2 counts as not solved and earns no points.
        query.addBindValue(row.used * (position + 1) / ProblemsPerRound);
        query.addBindValue(position % 3 == 2 ? 0.0 : 1.0);
        exec(query);
    }
}

// The set's problems, and the newest attempts placed in it cycle by cycle, each taking its
// problem's label and genre.
void placeInSet(QSqlDatabase& database, qint64 lastId, int attempts)
{
    QSqlQuery query(database);
    exec(query, QStringLiteral("INSERT INTO problem_sets (name, created) VALUES"
                               " ('Training set', '2024-01-01T00:00:00.000Z')"));
    const qint64 setId = query.lastInsertId().toLongLong();
    query.prepare(QStringLiteral(
        "INSERT INTO set_problems (set_id, position, label, genre) VALUES (?, ?, ?, ?)"));
    for (int position = 0; position < SetProblems; ++position) {
        query.addBindValue(setId);
        query.addBindValue(position);
        query.addBindValue(QStringLiteral("Set problem %1").arg(position + 1));
        query.addBindValue(genreWord(GenreTable[std::size_t(position) % GenreTable.size()].value));
        exec(query);
    }
    // At most 1000 * 10 = 10,000 attempts are placed; a shorter log is placed whole, its last
    // cycle possibly incomplete.
    const int placed = std::min(attempts, SetProblems * SetCycles);
    query.prepare(QStringLiteral("UPDATE attempts SET set_id = ?, set_cycle = ?, set_position = ?,"
                                 " problem_label = ?, genre = ? WHERE id = ?"));
    for (int i = 0; i < placed; ++i) {
        const int position = i % SetProblems;
        query.addBindValue(setId);
        // Cycles count from 1 and positions from 0: i = 1000 is cycle 2, position 0.
        query.addBindValue(i / SetProblems + 1);
        query.addBindValue(position);
        query.addBindValue(QStringLiteral("Set problem %1").arg(position + 1));
        query.addBindValue(genreWord(GenreTable[std::size_t(position) % GenreTable.size()].value));
        // Relies on the attempts having consecutive ids ending at lastId. With lastId 500,000 and
        // 10,000 placed, the ids run from 490,001 to 500,000, oldest first.
        query.addBindValue(lastId - placed + 1 + i);
        exec(query);
    }
}

} // namespace

void generateLog(const QString& path, int attempts)
{
    {
        SqliteAttemptStore store(path);
        if (!store.open()) {
            std::fprintf(stderr, "generateLog: cannot make %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    const QString name = QStringLiteral("tavesko-bench-generator");
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // Qt requires for a connection no longer in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open() || !database.transaction()) {
            std::fprintf(stderr, "generateLog: cannot open %s\n", qPrintable(path));
            std::exit(1);
        }
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO attempts (began, length_seconds, used_seconds,"
                                     " result, overtime_seconds, note, problem_label, genre,"
                                     " outcome) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        RowMaker rows(attempts);
        qint64 lastId = 0;
        for (int index = 0; index < attempts; ++index) {
            const Row row = rows.make(index);
            bindRow(query, row);
            exec(query);
            lastId = query.lastInsertId().toLongLong();
            // Index 24 closes round 1 and index 49 round 2; a remainder of fewer than 25 attempts
            // gets no round.
            if (index % AttemptsPerRound == AttemptsPerRound - 1)
                insertRound(database, lastId, row, index / AttemptsPerRound + 1);
        }
        if (hasColumn(database, QStringLiteral("attempts"), QStringLiteral("set_id")))
            placeInSet(database, lastId, attempts);
        // Must precede the checkpoint, which SQLite refuses while this connection has a write
        // transaction open.
        database.commit();
        // The journal folded into the file, so that its size per attempt is the file's alone.
        exec(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace tavesko::bench
