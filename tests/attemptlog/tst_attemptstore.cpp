#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

namespace {

// A file as an earlier version of the program laid it out, one attempt still running when that
// program died: the first layout had no notes, the second no owners.
void writeEarlierLayout(const QString& path, int version)
{
    LogFile file(path);
    file.run(QStringLiteral("CREATE TABLE attempts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " began TEXT NOT NULL, length_seconds REAL NOT NULL,"
                            " used_seconds REAL NOT NULL, result TEXT NOT NULL,"
                            " overtime_seconds REAL NOT NULL DEFAULT 0)"));
    file.run(QStringLiteral("INSERT INTO attempts VALUES"
                            " (1, '2026-12-01T10:00:00.000Z', 300, 120.5, 'in time', 0),"
                            " (2, '2026-12-01T10:10:00.000Z', 300, 42.0, 'open', 0)"));
    if (version == 2) {
        file.run(QStringLiteral("ALTER TABLE attempts ADD COLUMN note TEXT NOT NULL DEFAULT ''"));
        file.run(QStringLiteral("UPDATE attempts SET note = 'Problem 4' WHERE id = 1"));
    }
    file.run(QStringLiteral("PRAGMA user_version=%1").arg(version));
}

// A sound log whose table pages are then overwritten, as a failing disk might leave it.
void writeCorruptLog(const QString& path)
{
    {
        SqliteAttemptStore store(path);
        for (int i = 0; i < 50; ++i)
            store.insert(attemptOf(300, i, AttemptResult::InTime));
    }
    spoilTablePages(path);
}

QStringList rowsOf(AttemptStore& store)
{
    QStringList rows;
    for (const Attempt& attempt : store.attempts())
        rows << QStringLiteral("%1 %2 %3 [%4]")
                    .arg(attempt.id)
                    .arg(attempt.usedSeconds)
                    .arg(resultWord(attempt.result), attempt.note);
    return rows;
}

} // namespace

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
};

void TestAttemptStore::bringsLayoutUpToDate_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("no file yet") << "none" << QStringList{};
    QTest::newRow("empty file") << "empty" << QStringList{};
    QTest::newRow("first layout, an attempt left running")
        << "first" << QStringList{"2 42 interrupted []", "1 120.5 in time []"};
    QTest::newRow("second layout, an attempt left running")
        << "second" << QStringList{"2 42 interrupted []", "1 120.5 in time [Problem 4]"};
}

void TestAttemptStore::bringsLayoutUpToDate()
{
    QFETCH(QString, before);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (before == QLatin1String("empty"))
        writeFile(path, {});
    if (before == QLatin1String("first"))
        writeEarlierLayout(path, 1);
    if (before == QLatin1String("second"))
        writeEarlierLayout(path, 2);

    SqliteAttemptStore store(path);
    QVERIFY(store.open());
    QCOMPARE(rowsOf(store), rows);
    QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());

    LogFile file(path);
    QCOMPARE(file.value(QStringLiteral("PRAGMA user_version")).toInt(),
             SqliteAttemptStore::SchemaVersion);
    QCOMPARE(file.value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    QCOMPARE(store.status(), AttemptLogStatus());
}

void TestAttemptStore::movesUnreadableFileAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "text";
    QTest::newRow("database with spoilt pages") << "corrupt";
    QTest::newRow("a layout version below the first") << "negative";
}

void TestAttemptStore::movesUnreadableFileAside()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("These are my chess notes, not a database.\n").repeated(200));
    else if (kind == QLatin1String("corrupt"))
        writeCorruptLog(path);
    else
        writeEarlierLayout(path, -3);
    const QByteArray original = fileContent(path);

    SqliteAttemptStore store(path);
    QVERIFY(store.open());

    const AttemptLogStatus status = store.status();
    QVERIFY(!status.readable);
    QVERIFY(status.writable);
    QVERIFY2(QRegularExpression(QStringLiteral("^attempts-unreadable-\\d{8}-\\d{6}\\.sqlite$"))
                 .match(QFileInfo(status.movedAsideTo).fileName())
                 .hasMatch(),
             qPrintable(status.movedAsideTo));
    QCOMPARE(QFileInfo(status.movedAsideTo).absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(fileContent(status.movedAsideTo), original);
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
    QVERIFY(!store.open());
    QCOMPARE(rowsOf(store), (QStringList{"2 20 in time []", "1 10.5 in time [first]"}));
    QCOMPARE(store.insert(attemptOf(60, 1, AttemptResult::InTime)), std::nullopt);
    QVERIFY(!store.setNote(1, QStringLiteral("note")));
    QVERIFY(!store.clear());

    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = true, .movedAsideTo = {}, .writable = false}));
    QCOMPARE(fileContent(path), original);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*unreadable*")}, QDir::Files),
             QStringList());
}

// The unix-dotfile layer, as where a file system has no shared memory: SQLite then keeps its
// rollback journal, whatever the store asks for.
void TestAttemptStore::fileSystemWithoutSharedMemoryIsSaid()
{
#ifdef Q_OS_WIN
    QSKIP("every SQLite file system layer on Windows has shared memory");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    SqliteAttemptStore store(path, QStringLiteral("unix-dotfile"));

    QVERIFY(store.open());
    QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());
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

void TestAttemptStore::seesOtherConnectionsChanges()
{
    QFETCH(bool, newer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (newer)
        writeNewerLayout(path);
    SqliteAttemptStore store(path);
    QCOMPARE(store.open(), !newer);
    store.attempts();
    store.changedElsewhere();
    LogFile other(path);

    QVERIFY(!store.changedElsewhere());
    if (!newer) {
        QVERIFY(store.insert(attemptOf(60, 1, AttemptResult::InTime)).has_value());
        QVERIFY2(!store.changedElsewhere(), "its own change");
    }
    QVERIFY(other.run(QStringLiteral("UPDATE attempts SET note = 'elsewhere'")));
    QVERIFY(store.changedElsewhere());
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
    QVERIFY(other.run(QStringLiteral("BEGIN IMMEDIATE")));
    const std::atomic<bool> closing{true};
    store.setClosingFlag(&closing);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^tavesko: not written to the attempt log .*attempts\\.sqlite before"
                             " the end: the attempt begun .*, 300 s long, 12\\.5 s used, open$")));
    QCOMPARE(store.insert(attemptOf(300, 12.5, AttemptResult::Open)), std::nullopt);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("the note \"mate\" of attempt 7$")));
    QVERIFY(!store.setNote(7, QStringLiteral("mate")));
}

void TestAttemptStore::unwritableFolderRecordsNothing()
{
    QTemporaryDir dir;
    // A file stands where the log's folder should be: even root cannot make the folder.
    writeFile(dir.filePath(QStringLiteral("tavesko")), "not a folder");
    SqliteAttemptStore store(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")));

    QVERIFY(!store.open());
    QCOMPARE(store.insert(attemptOf(60, 1, AttemptResult::InTime)), std::nullopt);
    QVERIFY(!store.setNote(1, QStringLiteral("note")));
    QCOMPARE(store.attempts(), QList<Attempt>());
    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = true, .movedAsideTo = {}, .writable = false}));
    QCOMPARE(fileContent(dir.filePath(QStringLiteral("tavesko"))), "not a folder");
}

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
    const qint64 second = store.insert(attemptOf(60, 5, AttemptResult::InTime)).value_or(0);
    QCOMPARE(count(), 2);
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
    QVERIFY(store.setNote(second, QStringLiteral("Problem 12, \"mate in 3\"")));
    QCOMPARE(other.value(QStringLiteral("SELECT note FROM attempts WHERE id = %1").arg(second)),
             "Problem 12, \"mate in 3\"");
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

QTEST_GUILESS_MAIN(TestAttemptStore)
#include "tst_attemptstore.moc"
