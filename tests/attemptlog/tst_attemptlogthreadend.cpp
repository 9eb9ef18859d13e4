#include "attemptlog/attemptlog.h"
#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <mutex>
#include <vector>
#include <windows.h>

using namespace tavesko;

// The Windows runtime frees a thread's thread_local objects before it runs their destructors, so
// a thread that set one up with a destructor reads freed memory as it ends: a crash that the
// loader swallows, leaving a lock of the runtime taken for good, and the process hangs in exit.
// The link routes every such set-up through here, from Qt's code too, to see which thread made it.

namespace {

std::mutex& registrationLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<DWORD>& registeringThreads()
{
    static std::vector<DWORD> threads;
    return threads;
}

} // namespace

extern "C" int __real___cxa_thread_atexit(void (*destructor)(void*), void* object, void* library);

extern "C" int __wrap___cxa_thread_atexit(void (*destructor)(void*), void* object, void* library)
{
    {
        const std::lock_guard guard(registrationLock());
        registeringThreads().push_back(GetCurrentThreadId());
    }
    return __real___cxa_thread_atexit(destructor, object, library);
}

namespace {

// Long enough for the log's thread to open the file on a busy machine; it only bounds a failure.
constexpr int AnswerTimeout = 20000;

// Threads other than the test's own that set up a thread_local with a destructor.
int otherRegisteringThreads()
{
    const std::lock_guard guard(registrationLock());
    int count = 0;
    for (const DWORD thread : registeringThreads())
        count += thread == GetCurrentThreadId() ? 0 : 1;
    return count;
}

void forgetRegistrations()
{
    const std::lock_guard guard(registrationLock());
    registeringThreads().clear();
}

// Everything the log's thread does for the windows: write, change, annotate, remove, clear, read.
void useEveryJob(AttemptLog& log)
{
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    Attempt attempt = attemptOf(60, 0, AttemptResult::Open);
    log.attemptBegun(attempt);
    attempt.usedSeconds = 30;
    attempt.result = AttemptResult::InTime;
    log.attemptChanged(attempt);
    log.setNote(1, QStringLiteral("first"));
    log.remove({1});
    log.clear();
    log.requestAttempts();
    QVERIFY(loaded.wait(AnswerTimeout));
}

} // namespace

class TestAttemptLogThreadEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void seesASetUpOnAnotherThread();
    void logThreadSetsUpNothingToDestroy_data();
    void logThreadSetsUpNothingToDestroy();
};

void TestAttemptLogThreadEnd::init()
{
    forgetRegistrations();
}

// What the log's thread did before: a name filter's regular expression on a thread of its own.
void TestAttemptLogThreadEnd::seesASetUpOnAnotherThread()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("attempts.sqlite.other.lock")), "");
    QStringList found;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        found = QDir(dir.path()).entryList({QStringLiteral("attempts.sqlite.*.lock")}, QDir::Files);
    }));
    thread->start();
    QVERIFY(thread->wait(AnswerTimeout));
    QCOMPARE(found.size(), 1);
    QCOMPARE(otherRegisteringThreads(), 1);
}

void TestAttemptLogThreadEnd::logThreadSetsUpNothingToDestroy_data()
{
    QTest::addColumn<bool>("anotherRunOpen");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("new log") << false << false;
    QTest::newRow("another run has the log open") << true << false;
    QTest::newRow("unreadable file moved aside") << false << true;
}

void TestAttemptLogThreadEnd::logThreadSetsUpNothingToDestroy()
{
    QFETCH(bool, anotherRunOpen);
    QFETCH(bool, unreadable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (unreadable)
        writeFile(path, QByteArray(4096, 'x'));
    SqliteAttemptStore anotherRun(path);
    if (anotherRunOpen)
        QVERIFY(anotherRun.open());
    forgetRegistrations();
    {
        AttemptLog log(path, &makeSqliteAttemptStore);
        useEveryJob(log);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(log.status().writable);
    }
    QCOMPARE(otherRegisteringThreads(), 0);
}

QTEST_MAIN(TestAttemptLogThreadEnd)
#include "tst_attemptlogthreadend.moc"
