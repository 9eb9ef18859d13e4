/*
 * Runs the SQLite attempt store against real log files: new, empty, of earlier and newer layouts,
 * spoilt, locked by another connection or in a folder that cannot be made. A test acts through
 * SqliteAttemptStore, then checks what the store reads back, often as text lines from rowsOf() and
 * roundRowsOf(). Many also look at the same file through LogFile, a second connection, so that a
 * mistake the store makes alike in writing and reading still shows. Where a file must stay
 * untouched, its bytes are taken before the store opens it and compared afterwards.
 */
#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

namespace {

// Every row of the table with each value quoted as SQLite keeps it, its type shown by the
// quoting: 120.5 and '120.5' differ, NULL and '' too.
QStringList quotedRows(LogFile& file, const QString& table, const QStringList& columns)
{
    // Columns are named one by one, not taken with *, so that columns added by a later layout do
    // not change the text being compared.
    QStringList quoted;
    for (const QString& column : columns)
        quoted << QStringLiteral("quote(%1)").arg(column);
    QStringList rows;
    // group_concat brings the whole table back as the single value that LogFile::value() is asked
    // for. The inner query orders by rowid, so that the rows come in the same order before and
    // after a change of layout.
    const QString statement = QStringLiteral("SELECT group_concat(row, ' / ') FROM (SELECT %1 AS"
                                             " row FROM %2 ORDER BY rowid)")
                                  .arg(quoted.join(QStringLiteral(" || ' ' || ")), table);
    // An empty table gives NULL, which becomes an empty string and so no rows. A stored value must
    // not contain " / ", or its row would be split in two.
    return file.value(statement).toString().split(QStringLiteral(" / "), Qt::SkipEmptyParts);
}

// The columns of the first layout; bringsLayoutUpToDate() adds those of the second to fourth as
// the file under test has them.
const QStringList AttemptColumnsBeforeProblems{"id",           "began",  "length_seconds",
                                               "used_seconds", "result", "overtime_seconds"};
const QStringList RoundColumns{"id",           "attempt_id", "preset",
                               "name",         "began",      "length_seconds",
                               "used_seconds", "finished",   "owner"};
const QStringList RoundProblemColumns{"round_id", "position",      "label", "genre",
                                      "outcome",  "split_seconds", "points"};

// A sound log whose table pages are then overwritten, as a failing disk might leave it.
void writeCorruptLog(const QString& path)
{
    {
        // The inner block closes the store before the pages are overwritten, so that no open
        // connection still holds or writes them.
        SqliteAttemptStore store(path);
        for (int i = 0; i < 50; ++i)
            store.insert(attemptOf(300, i, AttemptResult::InTime));
    }
    spoilTablePages(path);
}

// One line for each attempt, in the order the store gives them. The problem, round and set parts
// appear only when the attempt has them, so their absence is checked by the same comparison.
QStringList rowsOf(AttemptStore& store)
{
    QStringList rows;
    for (const Attempt& attempt : store.attempts()) {
        // The result word and the note go in through one arg() call, so that a "%1" inside a note
        // would not itself be filled in.
        QString row = QStringLiteral("%1 %2 %3 [%4]")
                          .arg(attempt.id)
                          .arg(attempt.usedSeconds)
                          .arg(resultWord(attempt.result), attempt.note);
        if (attempt.problem)
            row += QStringLiteral(" {%1, %2, %3}")
                       .arg(attempt.problem->label, genreWord(attempt.problem->genre),
                            outcomeWord(attempt.problem->outcome));
        // A roundId of 0 means that the attempt belongs to no round.
        if (attempt.roundId != 0)
            row += QStringLiteral(" round %1").arg(attempt.roundId);
        if (attempt.setPlace)
            row += QStringLiteral(" set %1 cycle %2 at %3")
                       .arg(attempt.setPlace->setId)
                       .arg(attempt.setPlace->cycle)
                       .arg(attempt.setPlace->position);
        rows << row;
    }
    return rows;
}

// "7 national-2 used 20 finished: A mate in 3 solved 12.5 5; B other not marked - -"
QStringList roundRowsOf(AttemptStore& store)
{
    // "-" keeps a value never entered apart from a 0 that was: a problem with no split time and no
    // points won ends in "- 0".
    const auto number = [](const std::optional<double>& value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    QStringList rows;
    for (const Round& round : store.rounds()) {
        QStringList problems;
        for (const RoundProblem& problem : round.problems)
            problems << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(problem.problem.label, genreWord(problem.problem.genre),
                                 outcomeWord(problem.problem.outcome), number(problem.splitSeconds),
                                 number(problem.points));
        // A round with an empty preset key shows as two spaces in a row, as in "2  attempt 0", and
        // the expected texts have to match that.
        rows << QStringLiteral("%1 %2 attempt %3 used %4%5: %6")
                    .arg(round.id)
                    .arg(round.presetKey)
                    .arg(round.attemptId)
                    .arg(round.usedSeconds)
                    .arg(round.finished ? QStringLiteral(" finished") : QString(),
                         problems.join(QStringLiteral("; ")));
    }
    return rows;
}

// A round just begun: 20 minutes, three problems A, B and C, nothing marked, timed or scored. Pass
// 0 as attemptId for a round that no attempt belongs to. The name is the same for every preset, so
// rounds are told apart by key or id.
Round roundOf(const QString& preset, const QDateTime& began, qint64 attemptId)
{
    Round round;
    round.presetKey = preset;
    round.name = QStringLiteral("World championship, round 1: three mates in 2");
    round.began = began;
    round.lengthSeconds = 1200;
    round.attemptId = attemptId;
    for (const QString& label : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        round.problems << RoundProblem{
            .problem = {.label = label, .genre = Genre::MateIn2, .outcome = Outcome::NotMarked},
            .splitSeconds = std::nullopt,
            .points = std::nullopt};
    return round;
}

// A set of the given labels, each a mate in 2, made at noon UTC on the day given.
ProblemSet setOf(const QStringList& labels, const QString& name = QStringLiteral("Set A"),
                 const QDate& made = QDate(2026, 12, 1))
{
    // The id is left for the store to give, and the schedule is empty unless the test fills it in.
    ProblemSet set;
    set.name = name;
    set.created = QDateTime(made, QTime(12, 0), Qt::UTC);
    for (const QString& label : labels)
        set.problems << SetProblem{.label = label, .genre = Genre::MateIn2};
    return set;
}

// Position counts from 0, and both the time used and the label follow from it, so that attempts
// can be told apart in text: position 1 gives 31 s and the label "2". The attempt is in time and
// its problem solved; a test that needs another state changes it afterwards.
Attempt setAttempt(qint64 setId, int cycle, int position, const QDateTime& began)
{
    Attempt attempt = attemptOf(300, 30 + position, AttemptResult::InTime);
    attempt.began = began;
    attempt.problem = Problem{.label = QString::number(position + 1),
                              .genre = Genre::MateIn2,
                              .outcome = Outcome::Solved};
    attempt.setPlace = SetPlace{.setId = setId, .cycle = cycle, .position = position};
    return attempt;
}

} // namespace

// Each test makes its own temporary folder, so none relies on another having run, and ids in a new
// log can be expected to start from 1.
class TestAttemptStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bringsLayoutUpToDate_data();
    void bringsLayoutUpToDate();
    void movesUnreadableFileAside_data();
    void movesUnreadableFileAside();
    void newerLayoutIsReadNeverWritten();
    void fileSystemWithoutSharedMemoryIsSaid();
    void seesOtherConnectionsChanges_data();
    void seesOtherConnectionsChanges();
    void closingGivesUpWaitingForALock();
    void unwritableFolderRecordsNothing();
    void everyChangeIsCommittedAtOnce();
    void newestFirst();
    void problemsAreWrittenAndRead();
    void roundsAreWrittenAndRead();
    void roundDeletedMeanwhileGetsNothingBack();
    void roundsOfDeadRunsAreFinished();
    void setsAreWrittenAndRead();
    void setPlacesAreWrittenAndRead();
    void removedSetLeavesItsAttempts();
};

// The expected rows are what the store reads after opening, newest first. Attempt 2 was left open
// in the earlier layouts and must come back as interrupted with its 42 s kept; the other two must
// not change.
void TestAttemptStore::bringsLayoutUpToDate_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no file yet") << "none" << QStringList{};
    QTest::newRow("empty file") << "empty" << QStringList{};
    QTest::newRow("first layout, an attempt left running")
        << "first"
        << QStringList{"3 75.25 over time []", "2 42 interrupted []", "1 120.5 in time []"};
    QTest::newRow("second layout, an attempt left running")
        << "second"
        << QStringList{"3 75.25 over time []", "2 42 interrupted []",
                       "1 120.5 in time [Problem 4]"};
    QTest::newRow("third layout, an attempt its dead run left running")
        << "third"
        << QStringList{"3 75.25 over time []", "2 42 interrupted []",
                       "1 120.5 in time [Problem 4]"};
    QTest::newRow("fourth layout, with a problem and a round")
        << "fourth"
        << QStringList{"3 75.25 over time [] round 1", "2 42 interrupted []",
                       "1 120.5 in time [Problem 4] {Problemist 2024, 17, mate in 2, solved}"};
}

// Writes a log as an earlier layout had it, notes each value through a second connection, lets the
// store open the file and compares the values again. At the end it writes one of each kind of
// record, to show that the upgraded tables take them.
void TestAttemptStore::bringsLayoutUpToDate()
{
    QFETCH(QString, before);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    // A file of zero bytes is a valid new database to SQLite. For "none" nothing is written, so
    // the store has to create the file.
    if (before == QLatin1String("empty"))
        writeFile(path, {});
    // indexOf() gives -1 for "none" and "empty", so layout is 0 for them and 1 to 4 for the
    // earlier layouts.
    const qsizetype layout = QStringList{"first", "second", "third", "fourth"}.indexOf(before) + 1;
    if (layout > 0)
        writeEarlierLayout(path, int(layout));
    // Each layout keeps the columns of the one before it, so the list grows step by step and holds
    // just what the old file has; asking it for a later column would fail.
    QStringList oldColumns = AttemptColumnsBeforeProblems;
    if (layout >= 2)
        oldColumns << "note";
    if (layout >= 3)
        oldColumns << "owner";
    if (layout >= 4)
        oldColumns << "problem_label"
                   << "genre"
                   << "outcome";
    QStringList oldRows;
    QStringList oldRounds;
    // Read before the store opens the file, as afterwards the old values could no longer be seen.
    // The block also closes this connection, so that it cannot stand in the way of the upgrade.
    if (layout > 0) {
        LogFile file(path);
        oldRows = quotedRows(file, "attempts", oldColumns);
        // Without this, two empty lists would compare equal further down and the test would pass
        // having checked nothing.
        QCOMPARE(oldRows.size(), 3);
        if (layout >= 4)
            oldRounds = quotedRows(file, "rounds", RoundColumns)
                        + quotedRows(file, "round_problems", RoundProblemColumns);
    }

    SqliteAttemptStore store(path);
    QVERIFY(store.open());
    QCOMPARE(rowsOf(store), rows);
    QCOMPARE(store.rounds().size(), layout >= 4 ? 1 : 0);
    QCOMPARE(store.sets(), QList<ProblemSet>());

    LogFile file(path);
    // The version is read from the file itself: a store that upgraded the tables but left the old
    // number would do the upgrade again at its next start.
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(),
             SqliteAttemptStore::SchemaVersion);
    QCOMPARE(file.value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    QCOMPARE(store.status(), AttemptLogStatus());
    // Each old value as it was, but the one open attempt's result; the new columns NULL.
    oldRows.replaceInStrings(QStringLiteral("'open'"), QStringLiteral("'interrupted'"));
    // Comparing quoted values also catches a change of type, such as 120.5 turned into text, which
    // the rows read through the store would not show.
    QCOMPARE(quotedRows(file, "attempts", oldColumns), oldRows);
    if (layout >= 4)
        QCOMPARE(quotedRows(file, "rounds", RoundColumns)
                     + quotedRows(file, "round_problems", RoundProblemColumns),
                 oldRounds);
    else
        QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM attempts WHERE problem_label IS"
                                           " NOT NULL OR genre IS NOT NULL OR outcome IS NOT"
                                           " NULL")),
                 0);
    // None of the four earlier layouts had sets, so this holds whichever one the file came from.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM attempts WHERE set_id IS NOT NULL"
                                       " OR set_cycle IS NOT NULL OR set_position IS NOT NULL")),
             0);

    // The layout takes what this version writes.
    Attempt attempt = attemptOf(60, 1, AttemptResult::InTime);
    attempt.problem = Problem{.label = QStringLiteral("Problemist 2024, 17"),
                              .genre = Genre::Helpmate,
                              .outcome = Outcome::Solved};
    // The order is set, attempt, round, because each names the id of the one before: the attempt
    // holds the set's id and the round holds the attempt's.
    const std::optional<qint64> setId = store.insertSet(setOf({"1", "2"}));
    QVERIFY(setId.has_value());
    attempt.setPlace = SetPlace{.setId = *setId, .cycle = 1, .position = 1};
    const std::optional<qint64> id = store.insert(attempt);
    QVERIFY(id.has_value());
    const std::optional<qint64> roundId
        = store.insertRound(roundOf(QStringLiteral("wcsc-4"), attempt.began, *id));
    QVERIFY(roundId.has_value());
    // The attempt was written before its round and not updated since, yet it reads back with the
    // round's id: the link comes from the attempt id stored with the round.
    QCOMPARE(rowsOf(store).front(),
             QStringLiteral("%1 1 in time [] {Problemist 2024, 17, helpmate, solved} round %2 set"
                            " %3 cycle 1 at 1")
                 .arg(*id)
                 .arg(*roundId)
                 .arg(*setId));
}

void TestAttemptStore::movesUnreadableFileAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "text";
    QTest::newRow("database with spoilt pages") << "corrupt";
    QTest::newRow("a layout version below the first") << "negative";
}

// The file cannot be used as a log, so the store must put it aside whole under another name and
// begin a new one in its place.
void TestAttemptStore::movesUnreadableFileAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    // Three ways to be unreadable: no database at all, a database whose pages are damaged, and a
    // sound one whose version number, -3, makes no sense.
    if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("These are my chess notes, not a database.\n").repeated(200));
    else if (kind == QLatin1String("corrupt"))
        writeCorruptLog(path);
    else
        writeEarlierLayout(path, -3);
    // Taken before the store is made, to compare with the file moved aside below.
    const QByteArray original = fileContent(path);

    SqliteAttemptStore store(path);
    QVERIFY(store.open());

    const AttemptLogStatus status = store.status();
    // The two flags speak of different files: readable is false because the old log could not be
    // read, writable is true because the new one takes attempts.
    QVERIFY(!status.readable);
    QVERIFY(status.writable);
    // The name carries a date of eight digits and a time of six, as in
    // attempts-unreadable-20261219-120000.sqlite. The digits come from the clock, so only the
    // pattern can be checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^attempts-unreadable-\\d{8}-\\d{6}\\.sqlite$"))
                 .match(QFileInfo(status.movedAsideTo).fileName())
                 .hasMatch(),
             qPrintable(status.movedAsideTo));
    // It stays in the log's own folder, where the user can find it.
    QCOMPARE(QFileInfo(status.movedAsideTo).absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(fileContent(status.movedAsideTo), original);
    // The new log starts empty and works at once, without a second call to open().
    QCOMPARE(store.attempts(), QList<Attempt>());
    QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());
    QCOMPARE(store.attempts().size(), 1);
}

// Moved aside, a newer version's log would leave that version a new log and its history in a file
// it never reads again.
void TestAttemptStore::newerLayoutIsReadNeverWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    writeNewerLayout(path);
    const QByteArray original = fileContent(path);

    SqliteAttemptStore store(path);
    // open() answers whether the log can be written, so it fails here although every read below
    // works.
    QVERIFY(!store.open());
    // What this version knows of it, the open attempt and round left to the version that owns
    // the layout.
    QCOMPARE(rowsOf(store), (QStringList{"2 20 open [] round 1",
                                         "1 10.5 in time [first] {Problemist 2024, 17, mate in 2,"
                                         " solved} set 1 cycle 2 at 0"}));
    // Sets are read in full, with their schedule and the genre of each problem, even though they
    // cannot be changed.
    const QList<ProblemSet> sets = store.sets();
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.front().name, "Set A");
    QCOMPARE(sets.front().created, QDateTime(QDate(2026, 11, 1), QTime(9, 0), Qt::UTC));
    QCOMPARE(sets.front().scheduleDays, (QList<int>{7, 3}));
    QCOMPARE(sets.front().problems,
             (QList<SetProblem>{{.label = "Problemist 2024, 17", .genre = Genre::MateIn2},
                                {.label = "2", .genre = Genre::Other}}));
    QCOMPARE(store.attemptsOfSet(1).size(), 1);
    // From here on every kind of change is tried. Each must be refused by its return value, an
    // empty optional or false, and the comparison of bytes at the end shows that none got through.
    QCOMPARE(store.insertSet(sets.front()), std::nullopt);
    QVERIFY(!store.updateSet(sets.front()));
    QVERIFY(!store.removeSet(1));
    QCOMPARE(roundRowsOf(store), QStringList{"1 national-2 attempt 2 used 20: A mate in 3 solved"
                                             " 12.5 5; B other not marked - -"});
    QCOMPARE(store.insert(attemptOf(60, 1, AttemptResult::InTime)), std::nullopt);
    QVERIFY(!store.setNote(1, QStringLiteral("note")));
    QVERIFY(!store.setProblem(1, std::nullopt));
    QVERIFY(!store.clear());
    // A round that is really in the log, so that updateRound() is refused because of the layout
    // and not because the round is unknown.
    Round round = store.rounds().front();
    QCOMPARE(store.insertRound(round), std::nullopt);
    round.finished = true;
    QVERIFY(!store.updateRound(round));
    QVERIFY(!store.removeRounds({1}));

    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = true, .movedAsideTo = {}, .writable = false}));
    // Equal bytes also rule out a changed version number or journal mode, which no read through
    // the store would show.
    QCOMPARE(fileContent(path), original);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*unreadable*")}, QDir::Files),
             QStringList());
}

// The unix-dotfile layer, as where a file system has no shared memory: SQLite then keeps its
// rollback journal, whatever the store asks for.
void TestAttemptStore::fileSystemWithoutSharedMemoryIsSaid()
{
#ifdef Q_OS_WIN
    // QSKIP leaves the test here; the rest is still compiled on Windows but not run.
    QSKIP("every SQLite file system layer on Windows has shared memory");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    // The second argument names the SQLite file system layer to open the file with. This one locks
    // by means of a file beside the log and offers no shared memory, which write-ahead logging
    // needs between connections.
    SqliteAttemptStore store(path, QStringLiteral("unix-dotfile"));

    QVERIFY(store.open());
    QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());
    // The store works as usual and only its status tells the difference: writeAheadLog is false
    // while readable and writable stay true.
    QCOMPARE(store.status(),
             (AttemptLogStatus{
                 .readable = true, .movedAsideTo = {}, .writable = true, .writeAheadLog = false}));
    QCOMPARE(rowsOf(store), QStringList{"1 1 in time []"});
}

void TestAttemptStore::seesOtherConnectionsChanges_data()
{
    QTest::addColumn<bool>("newer");
    QTest::newRow("a log it writes") << false;
    QTest::newRow("a newer version's log, only read") << true;
}

// changedElsewhere() must report a change by another connection once, and neither the store's own
// changes nor the mere opening of another connection.
void TestAttemptStore::seesOtherConnectionsChanges()
{
    QFETCH(bool, newer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (newer)
        writeNewerLayout(path);
    SqliteAttemptStore store(path);
    QCOMPARE(store.open(), !newer);
    // Both results are dropped on purpose. The calls bring the store up to date with the file, so
    // that nothing from before or during its opening counts as news later.
    store.attempts();
    store.changedElsewhere();
    LogFile other(path);

    QVERIFY(!store.changedElsewhere());
    // Only a log the store may write can show that its own insert is not reported. The insert also
    // gives the UPDATE below a row to change in the new log.
    if (!newer) {
        QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());
        QVERIFY2(!store.changedElsewhere(), "its own change");
    }
    // The newer log needs no insert for this, as it already holds two attempts.
    QVERIFY(other.run(QStringLiteral("UPDATE attempts SET note = 'elsewhere'")));
    QVERIFY(store.changedElsewhere());
    // Asking uses up the news: the second call answers false for the same change.
    QVERIFY(!store.changedElsewhere());
}

// As a closing program does, once its final wait has run out.
void TestAttemptStore::closingGivesUpWaitingForALock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    QVERIFY(store.open());
    LogFile other(path);
    // BEGIN IMMEDIATE takes the write lock at once and keeps it, as no COMMIT follows. Any write
    // by the store now has to wait.
    QVERIFY(other.run(QStringLiteral("BEGIN IMMEDIATE")));
    const std::atomic<bool> closing{true};
    // The flag is already true when the first write is tried, so the store gives up instead of
    // waiting for a lock that is never released.
    store.setClosingFlag(&closing);

    // Has to come before the call that warns. It is also a check: Qt Test fails the test if the
    // message does not appear. The text must hold the attempt's times, as the log will not have
    // them.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^tavesko: not written to the attempt log .*attempts\\.sqlite before"
                             " the end: the attempt begun .*, 300 s long, 12\\.5 s used, open$")));
    QCOMPARE(store.insert(attemptOf(300, 12.5, AttemptResult::Open)), std::nullopt);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("the note \"mate\" of attempt 7$")));
    // The log has no attempt 7, but the write does not get that far: it fails on the lock, and the
    // warning must still give the note's text.
    QVERIFY(!store.setNote(7, QStringLiteral("mate")));
}

void TestAttemptStore::unwritableFolderRecordsNothing()
{
    QTemporaryDir dir;
    // A file stands where the log's folder should be: even root cannot make the folder.
    writeFile(dir.filePath(QStringLiteral("tavesko")), "not a folder");
    // The path leads through the plain file, so neither the folder nor the log can be created.
    SqliteAttemptStore store(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")));

    QVERIFY(!store.open());
    QCOMPARE(store.insert(attemptOf(60, 1, AttemptResult::InTime)), std::nullopt);
    QVERIFY(!store.setNote(1, QStringLiteral("note")));
    // Reading gives an empty list, not an error, so callers need no separate case for a log that
    // could not be made.
    QCOMPARE(store.attempts(), QList<Attempt>());
    // readable stays true because there was no log that failed to be read; only writing is
    // impossible.
    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = true, .movedAsideTo = {}, .writable = false}));
    QCOMPARE(fileContent(dir.filePath(QStringLiteral("tavesko"))), "not a folder");
}

// Another connection sees only committed changes, so each check through it shows that the store
// did not leave a transaction open. The store is not opened explicitly, so the first insert also
// has to work without that call.
void TestAttemptStore::everyChangeIsCommittedAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    LogFile other(path);
    const auto count = [&other] {
        return other.value(QStringLiteral("SELECT count(*) FROM attempts")).toInt();
    };

    Attempt attempt = attemptOf(300, 0, AttemptResult::Open);
    attempt.id = store.insert(attempt).value_or(0);
    // A failed insert would give 0 here, which the count on the next line would show.
    const qint64 second = store.insert(attemptOf(60, 5, AttemptResult::InTime)).value_or(0);
    QCOMPARE(count(), 2);
    // 310.25 s used of 300 leave 10.25 s of overtime. The values are fractions, so a column that
    // cut them to whole numbers would show.
    attempt.usedSeconds = 310.25;
    attempt.result = AttemptResult::OverTime;
    attempt.overtimeSeconds = 10.25;
    QVERIFY(store.update(attempt));
    QCOMPARE(other
                 .value(QStringLiteral("SELECT used_seconds || ' ' || result || ' ' ||"
                                       " overtime_seconds FROM attempts WHERE id = %1")
                            .arg(attempt.id))
                 .toString(),
             "310.25 over time 10.25");
    // The quotation marks and the comma must arrive unchanged, as a note is free text.
    QVERIFY(store.setNote(second, QStringLiteral("Problem 12, \"mate in 3\"")));
    QCOMPARE(other.value(QStringLiteral("SELECT note FROM attempts WHERE id = %1").arg(second)),
             "Problem 12, \"mate in 3\"");
    // remove() is given one id and must leave the other attempt, while clear() empties the table.
    QVERIFY(store.remove({attempt.id}));
    QCOMPARE(count(), 1);
    QVERIFY(store.clear());
    QCOMPARE(count(), 0);
    // Ids are never given twice, so that a change for a removed attempt cannot reach another.
    QVERIFY(store.insert(attemptOf(60, 0, AttemptResult::Open)).value_or(0) > second);
}

void TestAttemptStore::newestFirst()
{
    QTemporaryDir dir;
    SqliteAttemptStore store(dir.filePath(QStringLiteral("attempts.sqlite")));
    const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC);
    // Stored in neither rising nor falling order of time: by id alone the newest first would be
    // 30, -60, 10, by start it is 30, 10, -60.
    for (const int minutes : {10, -60, 30}) {
        Attempt attempt = attemptOf(300, minutes, AttemptResult::InTime);
        attempt.began = noon.addSecs(minutes * 60);
        store.insert(attempt);
    }

    QList<QDateTime> began;
    for (const Attempt& attempt : store.attempts())
        began << attempt.began;
    QCOMPARE(began, (QList<QDateTime>{noon.addSecs(1800), noon.addSecs(600), noon.addSecs(-3600)}));
}

// An attempt's problem through each way it is written: begun with it, changed with the attempt,
// set from the log window, taken away.
void TestAttemptStore::problemsAreWrittenAndRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    Attempt attempt = attemptOf(300, 0, AttemptResult::Open);
    attempt.problem = Problem{.label = QStringLiteral("Problemist 2024, 17"),
                              .genre = Genre::MateIn2,
                              .outcome = Outcome::NotMarked};
    attempt.id = store.insert(attempt).value_or(0);
    const qint64 plain = store.insert(attemptOf(60, 5, AttemptResult::InTime)).value_or(0);
    QCOMPARE(rowsOf(store),
             (QStringList{QStringLiteral("%1 5 in time []").arg(plain),
                          QStringLiteral("%1 0 open [] {Problemist 2024, 17, mate in 2, not"
                                         " marked}")
                              .arg(attempt.id)}));

    // The time, the result and the problem's outcome change together, and one update() must write
    // them all.
    attempt.usedSeconds = 42;
    attempt.result = AttemptResult::InTime;
    attempt.problem->outcome = Outcome::Solved;
    QVERIFY(store.update(attempt));
    QCOMPARE(store.attempts().back(), attempt);

    // The empty label is deliberate: a problem may have no label and is still a problem.
    const Problem edited{.label = QString(), .genre = Genre::Study, .outcome = Outcome::NotSolved};
    QVERIFY(store.setProblem(plain, edited));
    QCOMPARE(store.attempts().front().problem, edited);
    LogFile file(path);
    // Quoted, the empty label is '' and not NULL, so the three values run together as '' 'study'
    // 'not solved' without the spaces. A NULL label would read back as if it had never been given.
    QCOMPARE(file.value(QStringLiteral("SELECT quote(problem_label) || quote(genre) ||"
                                       " quote(outcome) FROM attempts WHERE id = %1")
                            .arg(plain)),
             "'''study''not solved'");

    QVERIFY(store.setProblem(attempt.id, std::nullopt));
    QCOMPARE(store.attempts().back().problem, std::nullopt);
    // Just one attempt has all three columns NULL, the one whose problem was taken away; the other
    // still has the edited problem.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM attempts WHERE problem_label IS NULL"
                                       " AND genre IS NULL AND outcome IS NULL")),
             1);

    // Put back as it was, problem and all.
    QVERIFY(store.remove({plain}));
    Attempt removed = attemptOf(60, 5, AttemptResult::InTime);
    removed.id = plain;
    // A minute later than the attempt still in the log, so that the restored one is sure to come
    // first and front() finds it.
    removed.began = store.attempts().front().began.addSecs(60);
    removed.problem = edited;
    QVERIFY(store.restore({removed}));
    QCOMPARE(store.attempts().front().problem, edited);
}

void TestAttemptStore::roundsAreWrittenAndRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC);
    const qint64 attempt = store.insert(attemptOf(1200, 0, AttemptResult::Open)).value_or(0);
    Round round = roundOf(QStringLiteral("wcsc-1"), noon, attempt);
    round.id = store.insertRound(round).value_or(0);
    // The expected text further down starts with this id.
    QCOMPARE(round.id, 1);
    // A round with no preset and no attempt. It is stored second but began a day earlier, so it
    // has to be listed after the first.
    const qint64 older = store.insertRound(roundOf(QString(), noon.addDays(-1), 0)).value_or(0);

    round.usedSeconds = 1100.5;
    round.finished = true;
    // The three problems cover different mixtures: A is solved with time and points, B has both
    // but is not marked, C has 0 points and no time. Each field has to be kept by itself, without
    // one implying another.
    round.problems[0].splitSeconds = 300.25;
    round.problems[0].points = 5;
    round.problems[0].problem.outcome = Outcome::Solved;
    round.problems[1].splitSeconds = 1100.5;
    round.problems[1].points = 2.75;
    round.problems[2].points = 0;
    round.problems[2].problem.outcome = Outcome::NotSolved;
    QVERIFY(store.updateRound(round));

    QCOMPARE(roundRowsOf(store),
             (QStringList{QStringLiteral("1 wcsc-1 attempt %1 used 1100.5 finished: A mate in 2"
                                         " solved 300.25 5; B mate in 2 not marked 1100.5 2.75;"
                                         " C mate in 2 not solved - 0")
                              .arg(attempt),
                          QStringLiteral("%1  attempt 0 used 0: A mate in 2 not marked - -; B mate"
                                         " in 2 not marked - -; C mate in 2 not marked - -")
                              .arg(older)}));
    // The text above shows which field went wrong; this also compares the fields it leaves out,
    // such as the name and the start.
    QCOMPARE(store.rounds().front(), round);
    QCOMPARE(store.attempts().front().roundId, round.id);

    // A round of one's own may lose a problem.
    round.problems.removeLast();
    // The update has to delete the stored row of the problem that is gone, not just write the two
    // that remain.
    QVERIFY(store.updateRound(round));
    QCOMPARE(store.rounds().front().problems.size(), 2);

    QVERIFY(store.removeRounds({round.id}));
    QCOMPARE(store.rounds().size(), 1);
    // Removing a round leaves its attempt in the log, which now belongs to no round.
    QCOMPARE(store.attempts().front().roundId, 0);
    LogFile file(path);
    // Looked up in the table itself, since the rows of a removed round could not be seen through
    // rounds().
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM round_problems WHERE round_id = %1")
                            .arg(round.id)),
             0);
}

// The log window may delete the round a countdown is still timing: its next change writes nothing.
void TestAttemptStore::roundDeletedMeanwhileGetsNothingBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    Round round = roundOf(QStringLiteral("wcsc-1"), QDateTime::currentDateTime(), 0);
    round.id = store.insertRound(round).value_or(0);
    QVERIFY(store.removeRounds({round.id}));

    round.problems[0].points = 5;
    // The update reports success although the round is gone, so true does not prove that the round
    // is in the log.
    QVERIFY(store.updateRound(round));
    QCOMPARE(store.rounds(), QList<Round>());
    LogFile file(path);
    // Problem rows written without their round would stay unseen in the file, so the table is
    // counted directly.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM round_problems")), 0);
}

// As an attempt left open is closed as interrupted: at the start, and when another copy's round
// is seen once that copy has died. A live copy's round runs on.
void TestAttemptStore::roundsOfDeadRunsAreFinished()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC);
    {
        // Leaving the block destroys the store while its round is unfinished, which is how a run
        // that has ended leaves it.
        SqliteAttemptStore dead(path);
        QVERIFY(dead.insertRound(roundOf(QStringLiteral("wcsc-1"), noon, 0)).has_value());
    }
    // Held by pointer so that the test can end this copy halfway, while the store under test stays
    // open.
    auto dying = std::make_unique<SqliteAttemptStore>(path);
    QVERIFY(dying->insertRound(roundOf(QStringLiteral("wcsc-2"), noon.addSecs(60), 0)));

    SqliteAttemptStore store(path);
    QVERIFY(store.open());
    const auto finished = [&store] {
        QStringList flags;
        for (const Round& round : store.rounds())
            flags << QStringLiteral("%1 %2").arg(round.presetKey).arg(round.finished);
        return flags;
    };
    // The newer round comes first and is still running, because the store that began it is alive.
    // The round of the dead one was finished when this store opened.
    QCOMPARE(finished(), (QStringList{"wcsc-2 0", "wcsc-1 1"}));
    // The first call takes in whatever happened before; the second shows that a live copy's round
    // alone is no news.
    store.changedElsewhere();
    QVERIFY(!store.changedElsewhere());

    dying.reset();
    // Once the copy is gone, the call has to notice it and answer true, and the round then reads
    // as finished.
    QVERIFY(store.changedElsewhere());
    QCOMPARE(finished(), (QStringList{"wcsc-2 1", "wcsc-1 1"}));
}

void TestAttemptStore::setsAreWrittenAndRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    // The empty label in the middle and its different genre show that problems keep their order
    // and that a label may be missing.
    ProblemSet older = setOf({"Problemist 2024, 17", "", "Problemist 2024, 19"});
    older.problems[1].genre = Genre::Study;
    ProblemSet newer = setOf({"1"}, QStringLiteral("Tactics \"300\""), QDate(2026, 12, 2));
    newer.scheduleDays = {10, 5};
    // Stored as it is made: the newer one first.
    newer.id = store.insertSet(newer).value_or(0);
    older.id = store.insertSet(older).value_or(0);
    QVERIFY(newer.id > 0);
    QVERIFY(older.id > newer.id);
    // The set made on 1 December comes first although its id is the higher one, so the list does
    // not run by rising id.
    QCOMPARE(store.sets(), (QList<ProblemSet>{older, newer}));

    older.name = QStringLiteral("Set B");
    older.scheduleDays = {3};
    // Only the name and schedule: the problems stay as made.
    ProblemSet edited = older;
    edited.problems.removeLast();
    // The edited copy lacks its last problem. The update succeeds, but the comparison is with the
    // set of three problems, which must still be there.
    QVERIFY(store.updateSet(edited));
    QCOMPARE(store.sets(), (QList<ProblemSet>{older, newer}));

    LogFile file(path);
    QCOMPARE(
        file.value(QStringLiteral("SELECT schedule FROM problem_sets WHERE id = %1").arg(older.id)),
        "3");
    // Three problems of one set and one of the other: the update has neither removed nor doubled a
    // row.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM set_problems")), 4);
}

// Begun with its place, changed with the attempt, put back as it was; each set's attempts of
// every cycle, oldest first.
void TestAttemptStore::setPlacesAreWrittenAndRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    const qint64 set = store.insertSet(setOf({"1", "2"})).value_or(0);
    const qint64 other = store.insertSet(setOf({"1"}, QStringLiteral("Set B"))).value_or(0);
    const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC);
    // The attempt of cycle 2 is stored before that of cycle 1, so that an order by id would give
    // the wrong result below.
    Attempt second = setAttempt(set, 2, 0, noon.addDays(1));
    second.result = AttemptResult::Open;
    second.id = store.insert(second).value_or(0);
    Attempt first = setAttempt(set, 1, 1, noon);
    first.id = store.insert(first).value_or(0);
    Attempt plain = attemptOf(60, 5, AttemptResult::InTime);
    plain.began = noon.addSecs(60);
    plain.id = store.insert(plain).value_or(0);
    // Begun between the other two set attempts, so that it would turn up between them if sets were
    // not kept apart.
    const Attempt ofOther = setAttempt(other, 1, 0, noon.addSecs(120));
    QVERIFY(store.insert(ofOther).has_value());

    QCOMPARE(store.attemptsOfSet(set), (QList<Attempt>{first, second}));
    second.usedSeconds = 12.5;
    second.result = AttemptResult::InTime;
    // The place is changed along with the time and result, as update() has to write all three.
    second.setPlace->position = 1;
    QVERIFY(store.update(second));
    QCOMPARE(store.attemptsOfSet(set).back(), second);
    QCOMPARE(store.attemptsOfSet(other).size(), 1);
    // A set id that does not exist gives an empty list.
    QCOMPARE(store.attemptsOfSet(other + 1), QList<Attempt>());

    QVERIFY(store.remove({first.id}));
    // The attempt comes back with its id and set place, and takes its old position before the
    // later one.
    QVERIFY(store.restore({first}));
    QCOMPARE(store.attemptsOfSet(set), (QList<Attempt>{first, second}));
    LogFile file(path);
    // An attempt outside any set has NULL in all three columns. Zeros would not do, since position
    // 0 is the first problem of a set.
    QCOMPARE(file.value(QStringLiteral("SELECT quote(set_id) || quote(set_cycle) ||"
                                       " quote(set_position) FROM attempts WHERE id = %1")
                            .arg(plain.id)),
             "NULLNULLNULL");
}

void TestAttemptStore::removedSetLeavesItsAttempts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path);
    // Stored first, this set gets id 1, which the expected rows below name.
    const ProblemSet kept = setOf({"1"}, QStringLiteral("Set B"));
    const qint64 keptId = store.insertSet(kept).value_or(0);
    const qint64 removed = store.insertSet(setOf({"1", "2"})).value_or(0);
    const QDateTime noon(QDate(2026, 12, 19), QTime(12, 0), Qt::UTC);
    for (int position = 0; position < 2; ++position)
        QVERIFY(store.insert(setAttempt(removed, 1, position, noon.addSecs(position))));
    QVERIFY(store.insert(setAttempt(keptId, 3, 0, noon.addSecs(10))));

    QVERIFY(store.removeSet(removed));
    QCOMPARE(store.sets().size(), 1);
    QCOMPARE(store.sets().front().name, kept.name);
    QCOMPARE(store.attemptsOfSet(removed), QList<Attempt>());
    // Attempts 1 and 2 lose their place in the removed set but keep their time, result and
    // problem. Attempt 3 belongs to the other set and keeps its place.
    QCOMPARE(rowsOf(store),
             (QStringList{"3 30 in time [] {1, mate in 2, solved} set 1 cycle 3 at 0",
                          "2 31 in time [] {2, mate in 2, solved}",
                          "1 30 in time [] {1, mate in 2, solved}"}));
    LogFile file(path);
    QCOMPARE(
        file.value(
            QStringLiteral("SELECT count(*) FROM set_problems WHERE set_id = %1").arg(removed)),
        0);
}

// Needs no display, as it starts without a GUI application. The .moc file is included because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAttemptStore)
#include "tst_attemptstore.moc"
