// Writes attempts into a log file from a process of its own, so that a test can run it as another
// user, under a file size limit, beside a second writer or until it is killed:
//   attemptwriter <file> record <count>   count attempts (a negative count: until killed), each
//                                         begun and then stopped in time, printing
//                                         "recorded <id> <seconds used>" once it is committed
//   attemptwriter <file> open             one attempt left running: "open <id>", then waits
// Ends with "writable 0" or "writable 1"; exit 0 when every attempt was written. As other runs:
//   attemptwriter <file> own              holds an owner's lock beside the log, as a running copy
//                                         of the program does: "owning", then waits
//   attemptwriter <file> hold             makes the log and holds its write lock: "holding",
//                                         then waits
//   attemptwriter <file> close            begins an attempt through the attempt log and ends at
//                                         once, as a program closed at a Start
#include "attemptlog/attemptlog.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <cstdio>
#include <cstdlib>

using namespace tavesko;

namespace {

Attempt begun()
{
    Attempt attempt;
    attempt.began = QDateTime::currentDateTime();
    attempt.lengthSeconds = 60.0;
    return attempt;
}

[[noreturn]] void waitForever()
{
    for (;;)
        QThread::sleep(60);
}

bool record(AttemptStore& store, int count)
{
    for (int i = 0; count < 0 || i < count; ++i) {
        Attempt attempt = begun();
        const std::optional<qint64> id = store.insert(attempt);
        if (!id)
            return false;
        attempt.id = *id;
        attempt.usedSeconds = i + 0.5;
        attempt.result = AttemptResult::InTime;
        if (!store.update(attempt))
            return false;
        std::printf("recorded %lld %.1f\n", attempt.id, attempt.usedSeconds);
        std::fflush(stdout);
    }
    return true;
}

bool leaveOpen(AttemptStore& store)
{
    Attempt attempt = begun();
    const std::optional<qint64> id = store.insert(attempt);
    if (!id)
        return false;
    attempt.id = *id;
    attempt.usedSeconds = 3.0;
    if (!store.update(attempt))
        return false;
    std::printf("open %lld\n", attempt.id);
    std::fflush(stdout);
    waitForever();
}

// The lock file a running copy of the program holds beside the log, by the store's naming.
int own(const QString& path)
{
    QLockFile lock(
        QStringLiteral("%1.%2.lock").arg(path, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    if (!lock.tryLock(0))
        return 1;
    std::printf("owning\n");
    std::fflush(stdout);
    waitForever();
}

int hold(const QString& path)
{
    SqliteAttemptStore store(path);
    if (!store.open())
        return 1;
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(path);
    if (!database.open() || !QSqlQuery(database).exec(QStringLiteral("BEGIN IMMEDIATE")))
        return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    waitForever();
}

int closeAtStart(const QString& path)
{
    AttemptLog log(path, &makeSqliteAttemptStore);
    log.attemptBegun(begun());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    const QString& mode = arguments[2];
    if (mode == QLatin1String("own"))
        return own(arguments[1]);
    if (mode == QLatin1String("hold"))
        return hold(arguments[1]);
    if (mode == QLatin1String("close"))
        return closeAtStart(arguments[1]);
    SqliteAttemptStore store(arguments[1]);
    const bool written = mode == QLatin1String("open") ? leaveOpen(store)
                                                       : record(store, arguments.value(3).toInt());
    std::printf("writable %d\n", store.status().writable ? 1 : 0);
    return written ? 0 : 1;
}
