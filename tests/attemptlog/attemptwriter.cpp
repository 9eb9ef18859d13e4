// Writes attempts into a log file from a process of its own, so that a test can run it as another
// user, under a file size limit, beside a second writer or until it is killed:
//   attemptwriter <file> record <count>   count attempts (a negative count: until killed), each
//                                         begun and then stopped in time, printing
//                                         "recorded <id> <seconds used>" once it is committed
//   attemptwriter <file> open             one attempt left running: "open <id>", then waits
// Ends with "writable 0" or "writable 1"; exit 0 when every attempt was written.
#include "sqlitestore/sqliteattemptstore.h"

#include <QCoreApplication>
#include <QThread>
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
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    SqliteAttemptStore store(arguments[1]);
    const bool written = arguments[2] == QLatin1String("open")
                             ? leaveOpen(store)
                             : record(store, arguments.value(3).toInt());
    std::printf("writable %d\n", store.status().writable ? 1 : 0);
    return written ? 0 : 1;
}
