// The attempt log window on a lifetime's log: logs of 1,000, 100,000 and 500,000 attempts
// (bench/loggenerator.h), each measured in the same run, so that the larger ones stand as ratios
// to the smallest. For each log:
//   first screen: from the menu's command to the table's first screen drawn, the file opened
//     afresh each time, as at the first opening in a run of the program; and to every attempt
//     in the table;
//   steps, with the window open: the current row moved to a far row, a sort by each column, the
//     day changed to a far one and back to the newest, each until the table is drawn again;
//   statistics of all days: the window's asking for their figures, once it has every attempt;
//   recording: Start and Stop of attempts with the window open, the window thread's share of each
//     change (handing it to the log, then taking in the log's report of it), as p99;
//   memory: a process of its own opens the window on the log and on an empty log: VmRSS once
//     every attempt is in the table, then once the log has answered all the window asked for (its
//     sets too) and the window has taken it in, and the peak; then with the rounds page shown;
//   file size per attempt.
// Prints one JSON object:
//   tavesko_bench_logatscale [--sizes 1000,100000,500000] [--runs N] [--folder DIR]
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptrecorder.h"
#include "attemptlog/attemptstatistics.h"
#include "loggenerator.h"
#include "logwindow/attemptlogwindow.h"
#include "logwindow/attempttablemodel.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "toolkit/notifier.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#endif

using namespace tavesko;

namespace {

class SilentNotifier final : public Notifier {
public:
    void messageBox(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void beep() override {}
};

double millisecondsSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

QString summaryOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double fraction) {
        return values[std::size_t(fraction * double(values.size() - 1))];
    };
    return QStringLiteral("{\"median\": %1, \"p99\": %2, \"max\": %3, \"n\": %4}")
        .arg(at(0.5), 0, 'f', 3)
        .arg(at(0.99), 0, 'f', 3)
        .arg(values.back(), 0, 'f', 3)
        .arg(values.size());
}

// The log and its window, opened as the program opens them from the menu.
class OpenWindow {
public:
    explicit OpenWindow(const QString& path)
        : m_log(path, &makeSqliteAttemptStore)
    {
        // Before the window's own connections, so that the time between this and the one after
        // them is the window's handling of the report.
        for (const auto signal : {&AttemptLog::attemptAdded, &AttemptLog::attemptUpdated})
            QObject::connect(&m_log, signal, [this] { m_handling.start(); });
        m_window = std::make_unique<AttemptLogWindow>(
            AttemptLogWindowServices{.log = m_log, .notifier = m_notifier, .chooseExportFile = {}},
            EnglishFlag, nullptr);
        for (const auto signal : {&AttemptLog::attemptAdded, &AttemptLog::attemptUpdated})
            QObject::connect(&m_log, signal, [this] {
                m_handlings.push_back(millisecondsSince(m_handling) * 1000.0);
            });
        m_table = m_window->findChild<QTableView*>(QStringLiteral("tblIntentos"));
        m_days = m_window->findChild<QComboBox*>(QStringLiteral("cboDia"));
    }

    struct Shown {
        // From the menu's command to the first screen drawn.
        double firstScreenMs = 0;
        // To every attempt in the table.
        double allRowsMs = 0;
    };

    Shown show(int expectedRows)
    {
        bool loaded = false;
        const auto connection = QObject::connect(&m_log, &AttemptLog::attemptsLoaded,
                                                 m_window.get(), [&loaded] { loaded = true; });
        QElapsedTimer clock;
        clock.start();
        m_window->showAndReload();
        while (!loaded || (expectedRows > 0 && m_table->model()->rowCount() == 0))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        m_window->repaint();
        Shown shown{.firstScreenMs = millisecondsSince(clock), .allRowsMs = 0};
        while (m_table->model()->rowCount() != expectedRows)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        shown.allRowsMs = millisecondsSince(clock);
        QObject::disconnect(connection);
        return shown;
    }

    // Until the log's thread has done the jobs asked of it, and the window has taken in their
    // answers.
    void settle()
    {
        m_log.waitForWrites();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // One step, until the window is drawn again.
    double step(const std::function<void()>& change)
    {
        QElapsedTimer clock;
        clock.start();
        change();
        QCoreApplication::processEvents();
        m_window->repaint();
        return millisecondsSince(clock);
    }

    AttemptLog& log() { return m_log; }
    QTableView& table() { return *m_table; }
    // The rounds page shown, until its rounds are in.
    void showRounds()
    {
        m_window->findChild<QTabWidget*>(QStringLiteral("tabPaginas"))->setCurrentIndex(1);
        const QAbstractItemModel* rounds
            = m_window->findChild<QTableView*>(QStringLiteral("tblRondas"))->model();
        while (rounds->rowCount() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        settle();
    }
    QComboBox& days() { return *m_days; }
    std::vector<double>& handlings() { return m_handlings; }

private:
    SilentNotifier m_notifier;
    AttemptLog m_log;
    std::unique_ptr<AttemptLogWindow> m_window;
    QTableView* m_table = nullptr;
    QComboBox* m_days = nullptr;
    QElapsedTimer m_handling;
    std::vector<double> m_handlings;
};

struct Steps {
    std::vector<double> farRow;
    std::vector<double> sort;
    // The slowest sort by each column.
    std::vector<double> slowestSort;
    std::vector<double> day;
};

Steps measureSteps(OpenWindow& open, int runs)
{
    Steps steps;
    QTableView& table = open.table();
    for (int run = 0; run < runs; ++run) {
        steps.farRow.push_back(open.step([&table, run] {
            const int rows = table.model()->rowCount();
            const int row = run % 2 ? rows / 10 : rows - 1 - rows / 10;
            table.setCurrentIndex(table.model()->index(row, 0));
            table.scrollTo(table.currentIndex());
        }));
        steps.slowestSort.resize(std::size_t(table.model()->columnCount()));
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            steps.sort.push_back(open.step([&table, column, run] {
                // As a click on the header asks; the first run's first sort, ascending, changes the
                // newest-first order the window opens with.
                table.horizontalHeader()->setSortIndicator(column, run % 2 ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
            }));
            double& slowest = steps.slowestSort[std::size_t(column)];
            slowest = std::max(slowest, steps.sort.back());
        }
        steps.day.push_back(open.step([&open] {
            open.days().setCurrentIndex(open.days().count() - 1 - open.days().count() / 10);
        }));
        steps.day.push_back(open.step([&open] { open.days().setCurrentIndex(0); }));
    }
    table.sortByColumn(0, Qt::DescendingOrder);
    return steps;
}

// From asking for the figures of all days to having them, as the window asks for them.
std::vector<double> measureStatistics(OpenWindow& open, int runs)
{
    const auto& attempts = static_cast<const AttemptTableModel&>(*open.table().model());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const AttemptStatistics figures = attempts.allDaysStatistics();
        times.push_back(millisecondsSince(clock));
        if (figures.attempts != attempts.rowCount())
            std::abort();
    }
    return times;
}

// Start and Stop of attempts, each the window thread's share: handing the change to the log and
// taking in the log's report of it, with the window open on the log.
std::vector<double> measureRecording(OpenWindow& open, int attempts)
{
    AttemptRecorder recorder(&open.log());
    std::vector<double> handovers;
    open.handlings().clear();
    const auto handOver = [&handovers](const std::function<void()>& change) {
        QElapsedTimer clock;
        clock.start();
        change();
        handovers.push_back(millisecondsSince(clock) * 1000.0);
    };
    for (int i = 0; i < attempts; ++i) {
        const double now = i * 100.0;
        handOver([&] { recorder.started(300.0, now); });
        handOver([&] { recorder.stopped(now + 42.0); });
        while (std::ssize(open.handlings()) < 2 * (i + 1))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    std::vector<double> shares;
    for (std::size_t i = 0; i < handovers.size(); ++i)
        shares.push_back(handovers[i] + open.handlings()[i]);
    return shares;
}

#ifdef _WIN32
// The working set and its peak, in KiB: under Wine the files of /proc are opened by the wineserver,
// whose own they would be, while the system's counters are this process's VmRSS and VmHWM.
std::pair<qint64, qint64> memoryKib()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return {0, 0};
    return {qint64(counters.WorkingSetSize / 1024), qint64(counters.PeakWorkingSetSize / 1024)};
}
#else
// VmRSS and VmHWM of this process, in KiB.
std::pair<qint64, qint64> memoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    qint64 rss = 0;
    qint64 peak = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "VmRSS:")
                rss = parts[1].toLongLong();
            if (parts.size() >= 2 && parts[0] == "VmHWM:")
                peak = parts[1].toLongLong();
        }
    return {rss, peak};
}
#endif

int memoryOnly(const QString& path, int rows)
{
    OpenWindow open(path);
    open.show(rows);
    const auto [rowsRss, rowsPeak] = memoryKib();
    open.settle();
    const auto [rss, peak] = memoryKib();
    if (rows > 0)
        open.showRounds();
    const auto [roundsRss, roundsPeak] = memoryKib();
    std::printf("{\"rss_kib\": %lld, \"peak_kib\": %lld, \"rows_rss_kib\": %lld, "
                "\"rounds_rss_kib\": %lld, \"rounds_peak_kib\": %lld}\n",
                rss, peak, rowsRss, roundsRss, roundsPeak);
    return 0;
}

QString memoryOf(const QString& path, int rows)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), path, QString::number(rows)});
    child.waitForFinished(600'000);
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

QString listOf(const std::vector<double>& values)
{
    QStringList numbers;
    for (const double value : values)
        numbers << QString::number(value, 'f', 1);
    return numbers.join(QStringLiteral(", "));
}

// The attempts the file holds now: runs with the same folder find the rows the recording added.
int rowsIn(const QString& path)
{
    const QString name = QStringLiteral("tavesko-bench-count");
    int rows = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (database.open() && query.exec(QStringLiteral("SELECT count(*) FROM attempts"))
            && query.next())
            rows = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--memory"))
        return memoryOnly(arguments[2], arguments[3].toInt());
    const auto option = [&arguments](const char* name, const QString& otherwise) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 ? arguments.value(at + 1) : otherwise;
    };
    std::vector<int> sizes;
    for (const QString& size : option("--sizes", QStringLiteral("1000,100000,500000")).split(u','))
        sizes.push_back(size.toInt());
    const int runs = option("--runs", QStringLiteral("5")).toInt();
    QTemporaryDir scratch;
    const QString folder = option("--folder", scratch.path());
    QDir().mkpath(folder);

    const QString emptyLog = folder + QStringLiteral("/empty.sqlite");
    if (!QFileInfo::exists(emptyLog))
        bench::generateLog(emptyLog, 0);
    std::vector<QString> paths;
    std::vector<int> rows;
    QStringList generated;
    for (const int size : sizes) {
        paths.push_back(folder + QStringLiteral("/log-%1.sqlite").arg(size));
        if (QFileInfo::exists(paths.back()))
            continue;
        QElapsedTimer clock;
        clock.start();
        bench::generateLog(paths.back(), size);
        generated
            << QStringLiteral("\"%1\": %2").arg(size).arg(millisecondsSince(clock), 0, 'f', 0);
    }
    for (const QString& path : paths)
        rows.push_back(rowsIn(path));

    // First screens, the logs by turns, so that the machine's drift falls on all of them.
    std::vector<std::vector<double>> firstScreens(sizes.size());
    std::vector<std::vector<double>> allRows(sizes.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            OpenWindow open(paths[i]);
            const OpenWindow::Shown shown = open.show(rows[i]);
            firstScreens[i].push_back(shown.firstScreenMs);
            allRows[i].push_back(shown.allRowsMs);
        }

    QStringList logs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const QString memory = memoryOf(paths[i], rows[i]);
        OpenWindow open(paths[i]);
        open.show(rows[i]);
        const Steps steps = measureSteps(open, runs);
        const std::vector<double> statistics = measureStatistics(open, runs);
        const std::vector<double> recording = measureRecording(open, 100);
        const double bytes = double(QFileInfo(paths[i]).size());
        logs << QStringLiteral("{\"attempts\": %1, \"first_screen_ms\": %2, \"all_rows_ms\": %3, "
                               "\"far_row_ms\": %4, \"sort_ms\": %5, \"day_ms\": %6, "
                               "\"statistics_ms\": %7, \"recording_us\": %8, \"memory\": %9, "
                               "\"bytes_per_attempt\": %10, \"slowest_sort_by_column_ms\": [%11]}")
                    .arg(sizes[i])
                    .arg(summaryOf(firstScreens[i]), summaryOf(allRows[i]), summaryOf(steps.farRow),
                         summaryOf(steps.sort), summaryOf(steps.day), summaryOf(statistics),
                         summaryOf(recording), memory)
                    .arg(sizes[i] ? bytes / sizes[i] : 0.0, 0, 'f', 1)
                    .arg(listOf(steps.slowestSort));
    }
    std::printf("{\"runs\": %d, \"generated_ms\": {%s}, \"empty_memory\": %s, \"logs\": [%s]}\n",
                runs, qPrintable(generated.join(QStringLiteral(", "))),
                qPrintable(memoryOf(emptyLog, 0)), qPrintable(logs.join(QStringLiteral(", "))));
    return 0;
}
