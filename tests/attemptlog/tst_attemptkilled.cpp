/*
 * Starts a countdown in a separate process, kills that process once it reports its run, and checks
 * what the SQLite file then holds. The file is read twice: first with plain SQL, as the dead
 * process left it, then through the attempt store, whose opening changes it. The order matters,
 * since the attempt no longer stands as open once the store has had the file.
 */
#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "userfolders.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

// A program killed outright, as by SIGKILL or a power cut, in the middle of a countdown: the log
// keeps the running time it was last given, and its next open closes the attempt as interrupted
// with that time.
class TestAttemptKilled : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedRunKeepsItsTime_data();
    void killedRunKeepsItsTime();
};

void TestAttemptKilled::killedRunKeepsItsTime_data()
{
    QTest::addColumn<double>("secondsRun");
    QTest::addColumn<double>("kept");
    // A kill at 25 s loses the 5 s since the last write; at 9 s the time in the file is still 0.
    QTest::newRow("25 s") << 25.0 << 20.0;
    QTest::newRow("9 s: nothing yet") << 9.0 << 0.0;
}

void TestAttemptKilled::killedRunKeepsItsTime()
{
    QFETCH(double, secondsRun);
    QFETCH(double, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    QProcess runner;
    QProcessEnvironment environment = withOwnUserFolders(dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    runner.setProcessEnvironment(environment);
    runner.setWorkingDirectory(dir.path());
    runner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    runner.start(QStringLiteral(COUNTDOWN_RUNNER),
                 {path, QStringLiteral("60"), QString::number(secondsRun)});
    QVERIFY2(runner.waitForStarted(), qPrintable(runner.errorString()));
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    // The output may come in parts, so it is gathered until the word is whole. The deadline bounds
    // all the waits together, not each one.
    while (!output.contains("ran") && runner.waitForReadyRead(int(deadline.remainingTime())))
        output += runner.readAllStandardOutput();
    QVERIFY2(output.contains("ran"), "the countdown did not run to its end");

    runner.kill();
    QVERIFY(runner.waitForFinished(20000));

    {
        // Closed at the end of this block, before the store opens the same file.
        LogFile file(path);
        QCOMPARE(file.value(QStringLiteral("SELECT result FROM attempts")).toString(),
                 QStringLiteral("open"));
        QCOMPARE(file.value(QStringLiteral("SELECT used_seconds FROM attempts")).toDouble(), kept);
    }
    SqliteAttemptStore store(path);
    const QList<Attempt> attempts = store.attempts();
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, AttemptResult::Interrupted);
    QCOMPARE(attempts[0].usedSeconds, kept);
}

QTEST_GUILESS_MAIN(TestAttemptKilled)
#include "tst_attemptkilled.moc"
