// A set's cycles on the log window's Sets page, once its attempts are loaded: a set of 1,000
// problems in 10 cycles (bench/loggenerator.h), the figures of every cycle and the newest one
// against the one before computed and the page drawn, against a frame of 16 ms. Beside it, in
// alternating runs, the same two tables' texts already made, drawn by plain table views of the
// same size: the baseline of the same run, what drawing as much alone costs. Prints one JSON
// object.
#include "attemptlog/attemptlog.h"
#include "loggenerator.h"
#include "logwindow/setspage.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "toolkit/notifier.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

using namespace tavesko;

namespace {

// The page is only read here: no set is deleted, so nothing is asked.
class SilentNotifier final : public Notifier {
public:
    void messageBox(QWidget*, const QString&, const QString&) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    void beep() override {}
};

constexpr int Problems = 1000;
constexpr int Cycles = 10;
constexpr int Runs = 31;
const QSize PageSize(1000, 700);

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The texts a view shows of a model, copied into a plain model of the same shape.
QStandardItemModel* copyOf(const QAbstractItemModel& model, QObject* parent)
{
    auto* copy = new QStandardItemModel(model.rowCount(), model.columnCount(), parent);
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            copy->setItem(row, column,
                          new QStandardItem(model.index(row, column).data().toString()));
    return copy;
}

// Plain table views over the page's own texts, laid out as the page lays out its two tables.
class BareTables final : public QWidget {
public:
    BareTables(const QAbstractItemModel& cycles, const QAbstractItemModel& problems)
    {
        auto* layout = new QVBoxLayout(this);
        for (const auto& [model, stretch] : {std::pair{&cycles, 2}, std::pair{&problems, 5}}) {
            auto* view = new QTableView(this);
            view->setModel(copyOf(*model, view));
            view->verticalHeader()->hide();
            view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            layout->addWidget(view, stretch);
        }
        resize(PageSize);
    }
};

double drawnMilliseconds(QWidget& widget, const std::function<void()>& before)
{
    QElapsedTimer clock;
    clock.start();
    before();
    // The views lay their rows out on a zero timer and ask for their update: both done here,
    // then the whole widget drawn, so that what is timed is never less than a frame.
    QCoreApplication::processEvents();
    widget.repaint();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    bench::generateLog(path, Problems * Cycles);

    AttemptLog log(path, &makeSqliteAttemptStore);
    SilentNotifier notifier;
    SetsPage page(log, notifier, nullptr);
    page.resize(PageSize);
    qint64 setId = 0;
    QList<Attempt> attempts;
    QEventLoop loading;
    QObject::connect(&log, &AttemptLog::attemptsOfSetLoaded, &loading,
                     [&](qint64 id, const QList<Attempt>& loaded) {
                         setId = id;
                         attempts = loaded;
                         loading.quit();
                     });
    page.show();
    loading.exec();
    // The page takes them in after this loop's own slot.
    QCoreApplication::processEvents();
    const auto* cycles = page.findChild<QTableView*>(QStringLiteral("tblCiclos"));
    const auto* problems = page.findChild<QTableView*>(QStringLiteral("tblComparacion"));
    if (cycles->model()->rowCount() != Cycles || problems->model()->rowCount() != Problems) {
        std::fprintf(stderr, "the page shows %d cycles and %d problems\n",
                     cycles->model()->rowCount(), problems->model()->rowCount());
        return 1;
    }
    BareTables bare(*cycles->model(), *problems->model());
    bare.show();
    QCoreApplication::processEvents();

    QList<double> pageRuns;
    QList<double> computeRuns;
    QList<double> bareRuns;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer compute;
        pageRuns << drawnMilliseconds(page, [&] {
            compute.start();
            page.showAttemptsOfSet(setId, attempts);
            computeRuns << static_cast<double>(compute.nsecsElapsed()) / 1e6;
        });
        bareRuns << drawnMilliseconds(bare, [] {});
    }
    const double pageMs = median(pageRuns);
    const double bareMs = median(bareRuns);
    std::printf("{\"problems\": %d, \"cycles\": %d, \"attempts\": %lld, \"runs\": %d, "
                "\"page_ms\": %.2f, \"page_ms_max\": %.2f, \"compute_ms\": %.2f, "
                "\"bare_ms\": %.2f, \"ratio\": %.2f}\n",
                Problems, Cycles, static_cast<long long>(attempts.size()), Runs, pageMs,
                *std::max_element(pageRuns.begin(), pageRuns.end()), median(computeRuns), bareMs,
                pageMs / bareMs);
    return 0;
}
