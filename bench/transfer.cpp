// Export and import of the attempt log at a lifetime's scale: logs of 1,000, 100,000 and 500,000
// attempts (bench/loggenerator.h), each measured in the same run, so that the larger ones stand as
// ratios to the smallest. For each log, each in a process of its own so that its memory peak is
// its own:
//   export: the whole log to a CSV file, rows a second, and the process's peak memory above what
//     it held with the log open;
//   import: that file into a new, empty log, likewise;
//   merge: the same file into the log it came from, every attempt already there;
//   tick lag: a 100 ms timer on the window's thread, as the countdown's, how late each tick comes
//     while the log's thread exports the log, beside the same timer with the log idle.
// Prints one JSON object:
//   tavesko_bench_transfer [--sizes 1000,100000,500000] [--folder DIR]
#include "attemptlog/attemptexport.h"
#include "attemptlog/attemptimport.h"
#include "attemptlog/attemptlog.h"
#include "loggenerator.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavesko;

namespace {

constexpr int TickMs = 100;
constexpr int IdleTicks = 30;

// A field of /proc/self/status in KiB.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').front().toLongLong();
    return 0;
}

// The peak from here on: the kernel forgets the one before.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double mib(qint64 kib)
{
    return double(kib) / 1024.0;
}

void printPhase(qint64 rows, double seconds, qint64 startKiB)
{
    std::printf("{\"rows\": %lld, \"seconds\": %.4f, \"rows_per_second\": %.0f, "
                "\"peak_above_start_mib\": %.2f, \"start_mib\": %.2f}\n",
                static_cast<long long>(rows), seconds, double(rows) / seconds,
                mib(statusKiB("VmHWM:") - startKiB), mib(startKiB));
}

int exportPhase(const QString& log, const QString& csv)
{
    SqliteAttemptStore store(log);
    store.open();
    const std::atomic<bool> cancel{false};
    resetPeak();
    const qint64 start = statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const ExportOutcome outcome = exportAttemptFile(store, csv, {}, CsvForm::English, cancel, {});
    printPhase(outcome.written, double(clock.nsecsElapsed()) / 1e9, start);
    return outcome.failed ? 1 : 0;
}

int importPhase(const QString& csv, const QString& log)
{
    SqliteAttemptStore store(log);
    store.open();
    const std::atomic<bool> cancel{false};
    resetPeak();
    const qint64 start = statusKiB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const ImportOutcome outcome = importAttemptFile(store, csv, cancel, {});
    printPhase(outcome.added + outcome.alreadyThere, double(clock.nsecsElapsed()) / 1e9, start);
    return outcome.written() ? 0 : 1;
}

struct Lags {
    std::vector<double> idle;
    std::vector<double> exporting;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Each tick's lateness against the steady schedule it was started on, in milliseconds.
int tickLagPhase(const QString& log, const QString& csv)
{
    AttemptLog attemptLog(log, &makeSqliteAttemptStore);
    attemptLog.requestAttempts();
    Lags lags;
    bool exporting = false;
    bool exported = false;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(TickMs);
    qint64 ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        const double lag = double(clock.nsecsElapsed()) / 1e6 - double(ticks * TickMs);
        (exporting ? lags.exporting : lags.idle).push_back(lag);
        if (!exporting && !exported && ticks == IdleTicks) {
            exporting = true;
            attemptLog.exportCsv(csv, {}, CsvForm::English);
        }
        if (exported)
            QCoreApplication::quit();
    });
    QObject::connect(&attemptLog, &AttemptLog::exportFinished, [&] {
        exporting = false;
        exported = true;
    });
    // Once the log is open, as it is once the window has shown it.
    QObject::connect(&attemptLog, &AttemptLog::attemptsLoaded, [&] {
        clock.start();
        tick.start();
    });
    QCoreApplication::exec();
    std::printf("{\"idle_p50_ms\": %.3f, \"idle_p99_ms\": %.3f, \"idle_max_ms\": %.3f, "
                "\"export_ticks\": %zu, \"export_p50_ms\": %.3f, \"export_p99_ms\": %.3f, "
                "\"export_max_ms\": %.3f}\n",
                percentile(lags.idle, 0.5), percentile(lags.idle, 0.99), percentile(lags.idle, 1.0),
                lags.exporting.size(), percentile(lags.exporting, 0.5),
                percentile(lags.exporting, 0.99), percentile(lags.exporting, 1.0));
    return 0;
}

QByteArray runPhase(const QStringList& arguments)
{
    QProcess phase;
    phase.start(QCoreApplication::applicationFilePath(), arguments);
    phase.waitForFinished(-1);
    return phase.readAllStandardOutput().trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--export"))
        return exportPhase(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--import"))
        return importPhase(arguments[2], arguments[3]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--ticklag"))
        return tickLagPhase(arguments[2], arguments[3]);

    QList<int> sizes{1'000, 100'000, 500'000};
    QString folder = QDir::temp().filePath(QStringLiteral("tavesko-bench-transfer"));
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString& size : arguments[i + 1].split(u','))
                sizes << size.toInt();
        } else if (arguments[i] == QLatin1String("--folder")) {
            folder = arguments[i + 1];
        }
    }
    QDir().mkpath(folder);
    std::printf("{");
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        const QString log = QDir(folder).filePath(QStringLiteral("log-%1.sqlite").arg(size));
        if (!QFileInfo::exists(log))
            bench::generateLog(log, size);
        const QString csv = QDir(folder).filePath(QStringLiteral("export-%1.csv").arg(size));
        const QString fresh = QDir(folder).filePath(QStringLiteral("imported-%1.sqlite").arg(size));
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(fresh + suffix);
        const QByteArray exported = runPhase({QStringLiteral("--export"), log, csv});
        const qint64 bytes = QFileInfo(csv).size();
        const QByteArray imported = runPhase({QStringLiteral("--import"), csv, fresh});
        const QByteArray merged = runPhase({QStringLiteral("--import"), csv, log});
        const QByteArray lag = runPhase({QStringLiteral("--ticklag"), log, csv});
        std::printf("%s\"%d\": {\"csv_bytes\": %lld, \"export\": %s, \"import\": %s, "
                    "\"merge\": %s, \"tick_lag\": %s}",
                    i == 0 ? "" : ", ", size, static_cast<long long>(bytes), exported.constData(),
                    imported.constData(), merged.constData(), lag.constData());
        std::fflush(stdout);
    }
    std::printf("}\n");
    return 0;
}
