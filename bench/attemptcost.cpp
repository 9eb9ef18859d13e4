// What recording an attempt costs the window thread: each Start and Stop handed to the attempt
// log, timed on the calling thread, beside the same change written there directly (the commit
// the log's own thread spares the window). Likewise a problem's outcome, handed over as the
// attempt's change, and the split of each problem of a contest round, handed over as the round's
// change, each beside the same written directly. Before that, the first Start of a run, which
// loads the store module as the program does: the time to load it on the log's thread and the
// time to the first commit, beside a first commit into a new file once the module is loaded. The
// store comes from the module alone, as in the program, so that Qt SQL is not mapped before. The
// log files lie in a fresh folder of the given directory, on its disk:
//   tavesko_bench_attemptcost <directory> [--attempts N]
// Prints one line of JSON: microseconds per change for each, as median, p99 and max, and the
// first Start's milliseconds.
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptrecorder.h"
#include "attemptlog/attemptstoremodule.h"
#include "contest/roundpreset.h"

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

struct FirstStart {
    // Making the store on the log's thread: the module loaded, if it was not yet.
    double madeMs = 0.0;
    // From the Start handed over to the attempt committed.
    double committedMs = 0.0;
};

// One Start into a new log, on a store made as given and timed where it is made.
FirstStart firstStart(const QString& path, const AttemptStoreFactory& stores)
{
    FirstStart times;
    AttemptLog log(path, [&times, &stores](const QString& logPath) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<AttemptStore> store = stores(logPath);
        times.madeMs = double(timer.nsecsElapsed()) / 1e6;
        return store;
    });
    bool committed = false;
    QObject::connect(&log, &AttemptLog::attemptAdded, [&committed] { committed = true; });
    QElapsedTimer timer;
    timer.start();
    AttemptRecorder recorder(&log);
    recorder.started(300.0, 0.0);
    while (!committed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    times.committedMs = double(timer.nsecsElapsed()) / 1e6;
    return times;
}

// Start and Stop through the log, as the window calls them; between two attempts the window
// thread waits for the log to report them written, as a user's next Start would come later.
std::vector<double> throughTheLog(const QString& path, const AttemptStoreFactory& stores,
                                  int attempts)
{
    AttemptLog log(path, stores);
    AttemptRecorder recorder(&log);
    std::vector<double> costs;
    int written = 0;
    QObject::connect(&log, &AttemptLog::attemptAdded, [&written] { ++written; });
    QObject::connect(&log, &AttemptLog::attemptUpdated, [&written] { ++written; });
    for (int i = 0; i < attempts; ++i) {
        const double now = i * 100.0;
        costs.push_back(microsecondsOf([&] { recorder.started(300.0, now); }));
        costs.push_back(microsecondsOf([&] { recorder.stopped(now + 42.0); }));
        while (written < 2 * (i + 1))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return costs;
}

// A problem timed as an attempt, as a world championship's first round has them.
Attempt problemAttempt(int number)
{
    Attempt attempt;
    attempt.began = QDateTime::currentDateTime();
    attempt.lengthSeconds = 1200.0;
    attempt.usedSeconds = 300.0;
    attempt.result = AttemptResult::InTime;
    attempt.problem = Problem{.label = QStringLiteral("Problemist 2024, %1").arg(number),
                              .genre = Genre::MateIn2,
                              .outcome = Outcome::NotMarked};
    return attempt;
}

Round plannedRound()
{
    const RoundPreset& preset = *presetOf(u"wcsc-1");
    Round round;
    round.presetKey = preset.key.toString();
    round.name = preset.english.toString();
    round.began = QDateTime::currentDateTime();
    round.lengthSeconds = preset.lengthSeconds;
    for (const Genre genre : preset.genres)
        round.problems << RoundProblem{
            .problem = {.label = QString(), .genre = genre, .outcome = Outcome::NotMarked},
            .splitSeconds = std::nullopt,
            .points = std::nullopt};
    return round;
}

// Waits on the window thread for the log to report the change written, as a user's next key
// would come later.
void waitFor(const int& written, int count)
{
    while (written < count)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct ContestCosts {
    std::vector<double> outcomes;
    std::vector<double> splits;
};

// Each problem's outcome after its Stop, handed to the log as the attempt's change; then rounds of
// three problems, each problem's split handed to the log as the round's change.
ContestCosts contestThroughTheLog(const QString& path, const AttemptStoreFactory& stores,
                                  int changes)
{
    AttemptLog log(path, stores);
    ContestCosts costs;
    int written = 0;
    const auto count = [&written] {
        ++written;
    };
    QObject::connect(&log, &AttemptLog::attemptAdded, count);
    QObject::connect(&log, &AttemptLog::attemptUpdated, count);
    QObject::connect(&log, &AttemptLog::roundAdded, count);
    QObject::connect(&log, &AttemptLog::roundUpdated, count);
    for (int i = 0; i < changes; ++i) {
        Attempt attempt = problemAttempt(i);
        log.attemptBegun(attempt);
        waitFor(written, written + 1);
        attempt.problem->outcome = i % 2 ? Outcome::Solved : Outcome::NotSolved;
        costs.outcomes.push_back(microsecondsOf([&] { log.attemptChanged(attempt); }));
        waitFor(written, written + 1);
    }
    while (std::ssize(costs.splits) < changes) {
        log.attemptBegun(problemAttempt(0));
        Round round = plannedRound();
        log.roundBegun(round);
        waitFor(written, written + 2);
        for (RoundProblem& problem : round.problems) {
            round.usedSeconds += 300.0;
            problem.splitSeconds = round.usedSeconds;
            costs.splits.push_back(microsecondsOf([&] { log.roundChanged(round); }));
            waitFor(written, written + 1);
        }
    }
    return costs;
}

ContestCosts contestDirectly(const QString& path, const AttemptStoreFactory& stores, int changes)
{
    const std::unique_ptr<AttemptStore> made = stores(path);
    AttemptStore& store = *made;
    store.open();
    ContestCosts costs;
    for (int i = 0; i < changes; ++i) {
        Attempt attempt = problemAttempt(i);
        attempt.id = store.insert(attempt).value_or(0);
        attempt.problem->outcome = i % 2 ? Outcome::Solved : Outcome::NotSolved;
        costs.outcomes.push_back(microsecondsOf([&] { store.update(attempt); }));
    }
    while (std::ssize(costs.splits) < changes) {
        Round round = plannedRound();
        round.attemptId = store.insert(problemAttempt(0)).value_or(0);
        round.id = store.insertRound(round).value_or(0);
        for (RoundProblem& problem : round.problems) {
            round.usedSeconds += 300.0;
            problem.splitSeconds = round.usedSeconds;
            costs.splits.push_back(microsecondsOf([&] { store.updateRound(round); }));
        }
    }
    return costs;
}

std::vector<double> directly(const QString& path, const AttemptStoreFactory& stores, int attempts)
{
    const std::unique_ptr<AttemptStore> made = stores(path);
    AttemptStore& store = *made;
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
    const AttemptStoreFactory stores = attemptStoresFromModule(QStringLiteral(STORE_MODULE));
    const FirstStart first
        = firstStart(folder.filePath(QStringLiteral("first/attempts.sqlite")), stores);
    const FirstStart loaded
        = firstStart(folder.filePath(QStringLiteral("loaded/attempts.sqlite")), stores);
    const std::vector<double> window
        = throughTheLog(folder.filePath(QStringLiteral("log/attempts.sqlite")), stores, attempts);
    const std::vector<double> direct
        = directly(folder.filePath(QStringLiteral("direct/attempts.sqlite")), stores, attempts);
    const ContestCosts contest = contestThroughTheLog(
        folder.filePath(QStringLiteral("contest-log/attempts.sqlite")), stores, attempts);
    const ContestCosts contestDirect = contestDirectly(
        folder.filePath(QStringLiteral("contest-direct/attempts.sqlite")), stores, attempts);
    std::printf("{\"window_thread_us\": %s, \"direct_commit_us\": %s, \"outcome_window_us\": "
                "%s, \"outcome_direct_us\": %s, \"split_window_us\": %s, \"split_direct_us\": "
                "%s, \"first_start_ms\": {\"module_load\": %.3f, \"committed\": %.3f, "
                "\"module_loaded_store_made\": %.3f, \"module_loaded_committed\": %.3f}}\n",
                qPrintable(summaryOf(window)), qPrintable(summaryOf(direct)),
                qPrintable(summaryOf(contest.outcomes)),
                qPrintable(summaryOf(contestDirect.outcomes)),
                qPrintable(summaryOf(contest.splits)), qPrintable(summaryOf(contestDirect.splits)),
                first.madeMs, first.committedMs, loaded.madeMs, loaded.committedMs);
    return 0;
}
