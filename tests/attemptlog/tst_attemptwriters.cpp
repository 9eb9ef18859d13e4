#include "writerprocess.h"

#include <QDir>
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
};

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

QTEST_GUILESS_MAIN(TestAttemptWriters)
#include "tst_attemptwriters.moc"
