#include "attemptlog/attemptlog.h"
#include "writerprocess.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

class TestAttemptWriters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoWritersLoseNothing();
    void killedWriterLosesNothingCommitted_data();
    void killedWriterLosesNothingCommitted();
    void attemptIsInterruptedOnceItsProgramDied();
    void deadRunsAttemptIsClosedWhenSeen();
    void nothingIsMovedAsideWhileAnotherRunHoldsIt_data();
    void nothingIsMovedAsideWhileAnotherRunHoldsIt();
    void finalWaitGivesUpALockedLog();
    void otherCopysWritesAreSeenWhileWatched();
    void deadCopysAttemptIsClosedWhileWatched();
};

namespace {

// Long enough for a writer to start and commit on a busy machine; it only bounds a failure.
constexpr int AnswerTimeout = 20000;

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

} // namespace

void TestAttemptWriters::twoWritersLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    const QStringList arguments{QStringLiteral("record"), QStringLiteral("200")};
    Writer first(path, arguments);
    Writer second(path, arguments);

    QCOMPARE(first.finish(), 0);
    QCOMPARE(second.finish(), 0);

    const QStringList recorded = recordedBy(first.output()) + recordedBy(second.output());
    QCOMPARE(recorded.size(), 400);
    QCOMPARE(sorted(storedIn(path)), sorted(recorded));
}

void TestAttemptWriters::killedWriterLosesNothingCommitted_data()
{
    QTest::addColumn<int>("committed");
    QTest::newRow("after the first attempt") << 1;
    QTest::newRow("after 40 attempts") << 40;
    QTest::newRow("after 400 attempts") << 400;
}

void TestAttemptWriters::killedWriterLosesNothingCommitted()
{
    QFETCH(int, committed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer writer(path, {QStringLiteral("record"), QStringLiteral("-1")});
    writer.waitForLines(committed);
    writer.kill();

    const QStringList recorded = recordedBy(writer.output());
    QVERIFY(recorded.size() >= committed);
    QVERIFY(integrityHolds(path));
    SqliteAttemptStore store(path);
    QVERIFY(store.open());
    QCOMPARE(store.status(), AttemptLogStatus());
    const QStringList stored = storedIn(path);
    // The attempt being written at the kill may or may not have made it; none before it is lost.
    QCOMPARE(stored.mid(0, recorded.size()), recorded);
    QVERIFY(stored.size() <= recorded.size() + 1);
}

// A second copy of the program leaves the first one's running attempt open; once that copy has
// died, the next start closes the attempt as interrupted, with the time used last saved.
void TestAttemptWriters::attemptIsInterruptedOnceItsProgramDied()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer writer(path, {QStringLiteral("open")});
    writer.waitForLines(1);
    QVERIFY(writer.output().startsWith("open "));
    {
        SqliteAttemptStore second(path);
        const QList<Attempt> attempts = second.attempts();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(attempts[0].result, AttemptResult::Open);
    }
    writer.kill();

    SqliteAttemptStore next(path);
    const QList<Attempt> attempts = next.attempts();
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, AttemptResult::Interrupted);
    QCOMPARE(attempts[0].usedSeconds, 3.0);
    // The dead run's lock file is gone; only the open store's own is left.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
}

// The copy that reads the log while the other one dies needs no new start to see it.
void TestAttemptWriters::deadRunsAttemptIsClosedWhenSeen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer writer(path, {QStringLiteral("open")});
    writer.waitForLines(1);
    QVERIFY(writer.output().startsWith("open "));
    SqliteAttemptStore second(path);
    QCOMPARE(second.attempts().value(0).result, AttemptResult::Open);

    writer.kill();
    const QList<Attempt> attempts = second.attempts();
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, AttemptResult::Interrupted);
    QCOMPARE(attempts[0].usedSeconds, 3.0);
}

void TestAttemptWriters::nothingIsMovedAsideWhileAnotherRunHoldsIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::newRow("not a database") << "text" << false;
    QTest::newRow("database with spoilt pages") << "corrupt" << false;
    QTest::newRow("written by a newer version") << "newer" << true;
}

// What this run cannot read another run may be writing, as a newer version of the program does:
// moved aside, its history would be split between two files.
void TestAttemptWriters::nothingIsMovedAsideWhileAnotherRunHoldsIt()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("These are my chess notes, not a database.\n").repeated(200));
    else if (kind == QLatin1String("corrupt"))
        writeCorruptLog(path);
    else
        writeNewerLayout(path);
    const QByteArray original = fileContent(path);
    Writer owner(path, {QStringLiteral("own")});
    owner.waitForLines(1);
    QCOMPARE(owner.output().trimmed(), "owning");

    SqliteAttemptStore store(path);
    QVERIFY(!store.open());
    QCOMPARE(store.insert(attemptOf(60, 1, AttemptResult::InTime)), std::nullopt);

    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = readable, .movedAsideTo = {}, .writable = false}));
    QCOMPARE(fileContent(path), original);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*unreadable*")}, QDir::Files),
             QStringList());
}

// A program closed while another copy holds the log's lock ends after its bounded wait, says
// what it could not write, and ends cleanly, while the other copy still holds the lock.
void TestAttemptWriters::finalWaitGivesUpALockedLog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer holder(path, {QStringLiteral("hold")});
    holder.waitForLines(1);
    QCOMPARE(holder.output().trimmed(), "holding");

    Writer closing(path, {QStringLiteral("close")});
    QCOMPARE(closing.finish(), 0);
    QVERIFY2(closing.errors().contains("tavesko: not written to the attempt log ")
                 && closing.errors().contains(" before the end: the attempt begun "),
             closing.errors().constData());
    QVERIFY(holder.running());
}

void TestAttemptWriters::otherCopysWritesAreSeenWhileWatched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    QSignalSpy changed(&log, &AttemptLog::changed);
    log.requestAttempts();
    QVERIFY(loaded.wait(AnswerTimeout));
    log.setWatching(true);

    Writer writer(path, {QStringLiteral("record"), QStringLiteral("1")});
    QCOMPARE(writer.finish(), 0);
    QVERIFY(changed.wait(AnswerTimeout));

    // Once the log's thread has answered, no look from before is still on its way.
    log.setWatching(false);
    log.requestAttempts();
    QVERIFY(loaded.wait(AnswerTimeout));
    changed.clear();
    Writer unwatched(path, {QStringLiteral("record"), QStringLiteral("1")});
    QCOMPARE(unwatched.finish(), 0);
    log.requestAttempts();
    QVERIFY(loaded.wait(AnswerTimeout));
    QCOMPARE(changed.size(), 0);
}

// A copy that dies writes nothing more: the watch itself finds its attempt left open, closes it
// and tells the window, which nothing else would make read the log again.
void TestAttemptWriters::deadCopysAttemptIsClosedWhileWatched()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    QSignalSpy changed(&log, &AttemptLog::changed);
    log.requestAttempts();
    QVERIFY(loaded.wait(AnswerTimeout));
    log.setWatching(true);
    Writer writer(path, {QStringLiteral("open")});
    writer.waitForLines(1);
    QVERIFY(writer.output().startsWith("open "));
    QTRY_VERIFY_WITH_TIMEOUT(changed.size() > 0, AnswerTimeout);

    changed.clear();
    writer.kill();
    LogFile file(path);
    QTRY_COMPARE_WITH_TIMEOUT(file.value(QStringLiteral("SELECT result FROM attempts")).toString(),
                              QStringLiteral("interrupted"), AnswerTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(changed.size() > 0, AnswerTimeout);
}

QTEST_GUILESS_MAIN(TestAttemptWriters)
#include "tst_attemptwriters.moc"
