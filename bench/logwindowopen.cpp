// How long the attempt log window takes to open on a log of 10,000 attempts: from the menu's
// command to the table filled and the window drawn, the log file opened afresh each time, as at
// the first opening in a run of the program. Beside it, in alternating runs, the same window on
// an empty log, as the baseline of the same run. Prints one JSON object.
#include "attemptlog/attemptlog.h"
#include "logwindow/attemptlogwindow.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "toolkit/notifier.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

class SilentNotifier final : public tavesko::Notifier {
public:
    void messageBox(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void beep() override {}
};

constexpr int Attempts = 10'000;
constexpr int Runs = 9;

void fill(const QString& path, int count)
{
    tavesko::SqliteAttemptStore store(path);
    store.open();
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < count; ++i) {
        tavesko::Attempt attempt;
        // Thirty problems a day, six minutes apart.
        attempt.began = first.addDays(i / 30).addSecs(360 * (i % 30));
        attempt.lengthSeconds = 300;
        attempt.usedSeconds = 120 + (i * 37) % 240;
        attempt.result = attempt.usedSeconds > 300 ? tavesko::AttemptResult::OverTime
                                                   : tavesko::AttemptResult::InTime;
        attempt.overtimeSeconds = std::max(0.0, attempt.usedSeconds - 300);
        attempt.note = QStringLiteral("problem %1").arg(i);
        store.insert(attempt);
    }
}

double openMilliseconds(const QString& path, int expectedRows)
{
    SilentNotifier notifier;
    tavesko::AttemptLog log(path, &tavesko::makeSqliteAttemptStore);
    tavesko::AttemptLogWindow window({.log = log, .notifier = notifier, .chooseExportFile = {}},
                                     tavesko::EnglishFlag, nullptr);
    // By name: the other pages have tables of their own.
    const auto* table = window.findChild<QTableView*>(QStringLiteral("tblIntentos"));
    bool loaded = false;
    QObject::connect(&log, &tavesko::AttemptLog::attemptsLoaded, &window, [&] { loaded = true; });
    QElapsedTimer clock;
    clock.start();
    window.showAndReload();
    while (!loaded || table->model()->rowCount() != expectedRows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    window.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.sqlite"));
    const QString empty = dir.filePath(QStringLiteral("empty.sqlite"));
    fill(full, Attempts);
    fill(empty, 0);
    QList<double> fullRuns;
    QList<double> emptyRuns;
    for (int run = 0; run < Runs; ++run) {
        fullRuns << openMilliseconds(full, Attempts);
        emptyRuns << openMilliseconds(empty, 0);
    }
    const double fullMs = median(fullRuns);
    const double emptyMs = median(emptyRuns);
    std::printf("{\"attempts\": %d, \"runs\": %d, \"open_ms\": %.1f, \"open_ms_max\": %.1f, "
                "\"empty_ms\": %.1f, \"ratio\": %.2f}\n",
                Attempts, Runs, fullMs, *std::max_element(fullRuns.begin(), fullRuns.end()),
                emptyMs, fullMs / emptyMs);
    return 0;
}
