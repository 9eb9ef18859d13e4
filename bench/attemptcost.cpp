// What recording an attempt costs the window thread: each Start and Stop handed to the attempt
// log, timed on the calling thread, beside the same change written there directly (the commit
// the log's own thread spares the window). The log file lies in a fresh folder of the given
// directory, on its disk:
//   tavesko_bench_attemptcost <directory> [--attempts N]
// Prints one line of JSON: microseconds per change for both, as median, p99 and max.
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptrecorder.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavesko;

namespace {

template <typename Change>
double microsecondsOf(Change&& change)
{
    QElapsedTimer timer;
    timer.start();
    change();
    return double(timer.nsecsElapsed()) / 1000.0;
}

QString summaryOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double fraction) {
        return values[std::size_t(fraction * double(values.size() - 1))];
    };
    return QStringLiteral("{\"median\": %1, \"p99\": %2, \"max\": %3, \"n\": %4}")
        .arg(at(0.5))
        .arg(at(0.99))
        .arg(values.back())
        .arg(values.size());
}

// Start and Stop through the log, as the window calls them; between two attempts the window
// thread waits for the log to report them written, as a user's next Start would come later.
std::vector<double> throughTheLog(const QString& path, int attempts)
{
    AttemptLog log(path, &makeSqliteAttemptStore);
    AttemptRecorder recorder(&log);
    std::vector<double> costs;
    int written = 0;
    QObject::connect(&log, &AttemptLog::changed, [&written] { ++written; });
    for (int i = 0; i < attempts; ++i) {
        const double now = i * 100.0;
        costs.push_back(microsecondsOf([&] { recorder.started(300.0, now); }));
        costs.push_back(microsecondsOf([&] { recorder.stopped(now + 42.0); }));
        while (written < 2 * (i + 1))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return costs;
}

std::vector<double> directly(const QString& path, int attempts)
{
    SqliteAttemptStore store(path);
    store.open();
    std::vector<double> costs;
    for (int i = 0; i < attempts; ++i) {
        Attempt attempt;
        attempt.began = QDateTime::currentDateTime();
        attempt.lengthSeconds = 300.0;
        costs.push_back(microsecondsOf([&] { attempt.id = store.insert(attempt).value_or(0); }));
        attempt.usedSeconds = 42.0;
        attempt.result = AttemptResult::InTime;
        costs.push_back(microsecondsOf([&] { store.update(attempt); }));
    }
    return costs;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: tavesko_bench_attemptcost <directory> [--attempts N]\n", stderr);
        return 2;
    }
    const qsizetype at = arguments.indexOf(QStringLiteral("--attempts"));
    const int attempts = at > 0 ? arguments.value(at + 1).toInt() : 300;
    QTemporaryDir folder(arguments[1] + QStringLiteral("/attempts-XXXXXX"));
    const std::vector<double> window
        = throughTheLog(folder.filePath(QStringLiteral("log/attempts.sqlite")), attempts);
    const std::vector<double> direct
        = directly(folder.filePath(QStringLiteral("direct/attempts.sqlite")), attempts);
    std::printf("{\"window_thread_us\": %s, \"direct_commit_us\": %s}\n",
                qPrintable(summaryOf(window)), qPrintable(summaryOf(direct)));
    return 0;
}
