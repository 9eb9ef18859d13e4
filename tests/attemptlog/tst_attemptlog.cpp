/*
 * Drives the attempt log from the window's side and checks that a missing, broken or locked file
 * does not disturb the countdown. Changes and requests go from the form or a recorder to the log,
 * whose own thread works on the SQLite file, and the answers come back as signals while the test's
 * event loop runs. The signal spies are therefore set up before the call whose signal they wait
 * for. Some tests first put an obstacle in the way: a plain file in place of the folder, a file
 * that is no database, or a lock held by another connection.
 */
#include "attemptlog/attemptlog.h"
#include "form1fixture.h"
#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tavesko;

namespace {

// Long enough for the log's thread to open the file on a busy machine; it only bounds a failure.
constexpr int AnswerTimeout = 20000;

// Turns the request and its signal into one blocking call. An empty list comes back for an empty
// log and also when no answer arrives in time, so a caller that expects attempts checks the size
// before it takes one out.
QList<Attempt> loaded(AttemptLog& log)
{
    QSignalSpy answer(&log, &AttemptLog::attemptsLoaded);
    log.requestAttempts();
    if (!answer.wait(AnswerTimeout))
        return {};
    return answer.at(0).at(0).value<QList<Attempt>>();
}

QStringList notesOf(const QList<Attempt>& attempts)
{
    QStringList notes;
    for (const Attempt& attempt : attempts)
        notes << attempt.note;
    return notes;
}

// A five-second countdown, then its first tick with less than half a second left: the alarm.
void runToAlarm(Form1Fixture& f)
{
    f.entry()->setText(QStringLiteral("5"));
    f.button("Command1")->click();
    f.tick(2.0);
    // 2.0 + 2.6 = 4.6 of the 5 seconds are gone, which leaves 0.4.
    f.tick(2.6);
}

} // namespace

// Each test has its own temporary folder and its own log, so none depends on what another left
// behind.
class TestAttemptLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensNothingBeforeTheFirstStart();
    void statusReachesTheWindowThread_data();
    void statusReachesTheWindowThread();
    void unwritableLogLeavesCountdownAlone_data();
    void unwritableLogLeavesCountdownAlone();
    void lockedFileDelaysNoTickNorAlarm();
    void notesRemovalAndClearing();
    void changesHandedOverAreWrittenAtTheEnd();
};

void TestAttemptLog::opensNothingBeforeTheFirstStart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavesko/attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;
    f.window().show();
    QCoreApplication::processEvents();
    // The folder is checked, not just the file: showing the window must not even create the place
    // for the log.
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    QSignalSpy stored(&log, &AttemptLog::attemptAdded);
    f.button("Command1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(stored.size() > 0, AnswerTimeout);
    QVERIFY(QFileInfo::exists(path));
}

void TestAttemptLog::statusReachesTheWindowThread_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("movedAside");
    QTest::addColumn<bool>("writable");
    // With the folder's name taken there is nothing to read and nowhere to write, yet the log
    // counts as readable. The file that is no database is the reverse: unreadable, but moved
    // aside, so that a new log can be written in its place.
    QTest::newRow("a file where the folder should be") << "blocked" << true << false << false;
    QTest::newRow("a file that is no database") << "text" << false << true << true;
}

void TestAttemptLog::statusReachesTheWindowThread()
{
    QFETCH(QString, obstacle);
    QFETCH(bool, readable);
    QFETCH(bool, movedAside);
    QFETCH(bool, writable);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("tavesko"));
    if (obstacle == QLatin1String("blocked")) {
        writeFile(folder, "not a folder");
    } else {
        QDir().mkpath(folder);
        writeFile(folder + QStringLiteral("/attempts.sqlite"), "no database");
    }
    AttemptLog log(folder + QStringLiteral("/attempts.sqlite"), &makeSqliteAttemptStore);
    QSignalSpy statusChanged(&log, &AttemptLog::statusChanged);

    // A request is enough to make the log open its file; no countdown has to start.
    log.requestAttempts();

    QTRY_VERIFY_WITH_TIMEOUT(statusChanged.size() > 0, AnswerTimeout);
    const auto status = statusChanged.at(0).at(0).value<AttemptLogStatus>();
    // The signal's first status must already be the complete one, the same as the log gives when
    // asked.
    QCOMPARE(status, log.status());
    QCOMPARE(status.readable, readable);
    QCOMPARE(!status.movedAsideTo.isEmpty(), movedAside);
    QCOMPARE(status.writable, writable);
}

void TestAttemptLog::unwritableLogLeavesCountdownAlone_data()
{
    QTest::addColumn<bool>("storeMade");
    QTest::newRow("a file where the folder should be") << true;
    // The store's code could not be loaded.
    QTest::newRow("no store to be had") << false;
}

void TestAttemptLog::unwritableLogLeavesCountdownAlone()
{
    QFETCH(bool, storeMade);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("tavesko")), "not a folder");
    // The second row's function returns a null store. Both rows expect the same from the log: not
    // writable, but readable.
    AttemptLog log(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")),
                   [storeMade](const QString& path) {
                       return storeMade ? makeSqliteAttemptStore(path) : nullptr;
                   });
    Form1Fixture f;
    f.attemptLog = &log;
    QSignalSpy statusChanged(&log, &AttemptLog::statusChanged);

    runToAlarm(f);
    f.button("Command2")->click();

    QCOMPARE(f.figures(), "00 00");
    // The whole list is compared in order, so a beep lost, doubled or out of place fails too. The
    // message is built from the window's own variables, so a change of its wording does not break
    // the test.
    QCOMPARE(f.notifier.log,
             (QStringList{"beep", "beep",
                          "message " + f.window().countdownVariables().MsgExpired.toText() + " | "
                              + f.window().countdownVariables().TitleWarning.toText(),
                          "beep"}));
    QTRY_VERIFY_WITH_TIMEOUT(statusChanged.size() > 0, AnswerTimeout);
    QVERIFY(!log.status().writable);
    QVERIFY(log.status().readable);
    // A log window's request is answered all the same.
    QSignalSpy answer(&log, &AttemptLog::attemptsLoaded);
    log.requestAttempts();
    QVERIFY(answer.wait(AnswerTimeout));
    QCOMPARE(answer.at(0).at(0).value<QList<Attempt>>(), QList<Attempt>());
}

// Another program holds the file locked: the log's thread waits for it, the window does not.
void TestAttemptLog::lockedFileDelaysNoTickNorAlarm()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    // Makes the log file beforehand and closes it again at the end of the statement, so that the
    // lock below is taken on a file that already exists.
    SqliteAttemptStore(path).open();
    LogFile other(path);
    QVERIFY(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;
    QSignalSpy stored(&log, &AttemptLog::attemptAdded);

    runToAlarm(f);
    f.button("Command2")->click();
    // Delivers whatever signals are waiting, so that the zero below means nothing was stored, not
    // that the news had yet to arrive.
    QCoreApplication::processEvents();

    QCOMPARE(f.figures(), "00 00");
    QCOMPARE(f.notifier.log.size(), 4);
    QCOMPARE(stored.size(), 0);
    QVERIFY(other.run(QStringLiteral("ROLLBACK")));
    // This request is made after the countdown's start and stop were handed over, so its answer
    // includes the attempt that had to wait for the lock.
    const QList<Attempt> attempts = loaded(log);
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, AttemptResult::OverTime);
    // Having had to wait for the lock does not mark the log as unwritable.
    QVERIFY(log.status().writable);
}

void TestAttemptLog::notesRemovalAndClearing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    AttemptRecorder recorder(&log);
    for (int i = 0; i < 3; ++i) {
        // Starts at 0, 100 and 200 s, each stopped 30 s later.
        recorder.started(60, i * 100);
        recorder.stopped(i * 100 + 30);
    }
    QList<qint64> ids;
    for (const Attempt& attempt : loaded(log))
        ids << attempt.id;
    QCOMPARE(ids.size(), 3);
    QSignalSpy noted(&log, &AttemptLog::noteStored);
    QSignalSpy removed(&log, &AttemptLog::attemptsRemoved);
    QSignalSpy cleared(&log, &AttemptLog::cleared);

    // The middle attempt gets the note and the outer two are removed below, so a change that hit
    // the wrong id would show in the list. The quotes and the line break must come back unchanged.
    log.setNote(ids[1], QStringLiteral("Problem 7, \"mate in 2\"\nsecond line"));
    QTRY_COMPARE_WITH_TIMEOUT(noted.size(), 1, AnswerTimeout);
    QCOMPARE(notesOf(loaded(log)), (QStringList{"", "Problem 7, \"mate in 2\"\nsecond line", ""}));

    log.remove({ids[0], ids[2]});
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, AnswerTimeout);
    QCOMPARE(notesOf(loaded(log)), QStringList{"Problem 7, \"mate in 2\"\nsecond line"});

    log.clear();
    QTRY_COMPARE_WITH_TIMEOUT(cleared.size(), 1, AnswerTimeout);
    QCOMPARE(loaded(log), QList<Attempt>());
}

// The program ends right after the last Stop: the log waits for what it was handed.
void TestAttemptLog::changesHandedOverAreWrittenAtTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    {
        // The recorder holds a pointer to the log, so the log is declared first and destroyed
        // last. Its destruction at the end of the block is what waits for the writes; the store
        // below then reads the file without the log.
        AttemptLog log(path, &makeSqliteAttemptStore);
        AttemptRecorder recorder(&log);
        for (int i = 0; i < 20; ++i) {
            recorder.started(60, i * 100);
            recorder.stopped(i * 100 + 30);
        }
        recorder.started(60, 5000);
        // Ended without a Stop after 5010 - 5000 = 10 s, which makes it interrupted with 10 s
        // used.
        recorder.ended(5010);
    }
    SqliteAttemptStore store(path);
    const QList<Attempt> attempts = store.attempts();
    // 20 stopped attempts and the one ended. The newest stands first, so the front is the
    // interrupted one and the back is the first of the loop, 30 s used of 60.
    QCOMPARE(attempts.size(), 21);
    QCOMPARE(attempts.front().result, AttemptResult::Interrupted);
    QCOMPARE(attempts.front().usedSeconds, 10.0);
    QCOMPARE(attempts.back().result, AttemptResult::InTime);
}

QTEST_MAIN(TestAttemptLog)
#include "tst_attemptlog.moc"
