/*
 * Checks when an attempt counts as solved, what time it then scores, and how a median is taken
 * over times that include failures. Each function ending in _data fills a table, and Qt Test runs
 * the function of the same name once per row. A failure is an infinite time in both tests, while
 * -1 in a table stands for a value that is absent.
 */
#include "attemptlog/attemptsolved.h"
#include "training/solvedtime.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

using namespace tavesko;

namespace {

// Greater than every finite time, so a failure sorts behind even the slowest solution.
constexpr double Failed = std::numeric_limits<double>::infinity();

} // namespace

class TestSolvedTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void solvedByOutcomeElseByResult_data();
    void solvedByOutcomeElseByResult();
    void medianCountsFailuresAsInfinite_data();
    void medianCountsFailuresAsInfinite();
};

void TestSolvedTime::solvedByOutcomeElseByResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("length");
    // -1: no problem.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("solved");
    const auto row = [](const char* name, AttemptResult result, double length,
                        std::optional<Outcome> outcome, bool solved) {
        // Enums travel as ints and are cast back in the test; -1 can stand for no problem only
        // while no Outcome has that value.
        QTest::newRow(name) << int(result) << length << (outcome ? int(*outcome) : -1) << solved;
    };
    row("no problem, in time", AttemptResult::InTime, 300, std::nullopt, true);
    row("no problem, over time", AttemptResult::OverTime, 300, std::nullopt, false);
    row("no problem, interrupted", AttemptResult::Interrupted, 300, std::nullopt, false);
    row("no problem, open", AttemptResult::Open, 300, std::nullopt, false);
    row("no problem, a length of zero never alarms", AttemptResult::InTime, 0, std::nullopt, false);
    row("not marked, in time", AttemptResult::InTime, 300, Outcome::NotMarked, true);
    row("not marked, over time", AttemptResult::OverTime, 300, Outcome::NotMarked, false);
    // An outcome that was marked overrules the result, here and in the two rows below.
    row("marked solved over time", AttemptResult::OverTime, 300, Outcome::Solved, true);
    row("marked solved while interrupted", AttemptResult::Interrupted, 300, Outcome::Solved, true);
    row("marked not solved in time", AttemptResult::InTime, 300, Outcome::NotSolved, false);
}

void TestSolvedTime::solvedByOutcomeElseByResult()
{
    QFETCH(int, result);
    QFETCH(double, length);
    QFETCH(int, outcome);
    QFETCH(bool, solved);
    Attempt attempt;
    attempt.result = AttemptResult(result);
    attempt.lengthSeconds = length;
    // Below the 300 of the over time rows too, so those pass only if the stored result decides,
    // not a comparison of the two numbers.
    attempt.usedSeconds = 200;
    if (outcome >= 0)
        attempt.problem = Problem{.label = QStringLiteral("7"), .outcome = Outcome(outcome)};

    QCOMPARE(isSolved(attempt), solved);
    QCOMPARE(solvedTime(attempt), solved ? 200.0 : Failed);
    // The limit is inclusive: 200 seconds used is within 200, but not within 199.9.
    QCOMPARE(isSolvedWithin(attempt, 200), solved);
    QVERIFY(!isSolvedWithin(attempt, 199.9));
}

void TestSolvedTime::medianCountsFailuresAsInfinite_data()
{
    QTest::addColumn<std::vector<double>>("times");
    // -1: not reached, or no times.
    QTest::addColumn<double>("median");
    QTest::newRow("none") << std::vector<double>{} << -1.0;
    QTest::newRow("one solved") << std::vector<double>{42.5} << 42.5;
    QTest::newRow("one failed") << std::vector<double>{Failed} << -1.0;
    QTest::newRow("odd count, unsorted") << std::vector<double>{50, 10, 30} << 30.0;
    QTest::newRow("even count: mean of the middle two")
        << std::vector<double>{40, 10, 20, 100} << 30.0;
    // Sorted 10, 30, infinite, the middle is 30; leaving the failure out would give 20.
    QTest::newRow("a failure moves the median up, not down")
        << std::vector<double>{10, Failed, 30} << 30.0;
    QTest::newRow("one failure of four: the middle two solved")
        << std::vector<double>{Failed, 10, 20, 40} << 30.0;
    // The middle two are 20 and infinite, whose mean is infinite, so no median is expected.
    QTest::newRow("half failed: not reached")
        << std::vector<double>{Failed, 10, 20, Failed} << -1.0;
    QTest::newRow("more than half failed: not reached")
        << std::vector<double>{Failed, 10, Failed} << -1.0;
}

void TestSolvedTime::medianCountsFailuresAsInfinite()
{
    QFETCH(std::vector<double>, times);
    QFETCH(double, median);

    const std::optional<double> found = medianWithFailures(times);

    // An unreached median must come back empty, not as infinity.
    QCOMPARE(found, median < 0 ? std::nullopt : std::optional(median));
}

QTEST_GUILESS_MAIN(TestSolvedTime)
#include "tst_solvedtime.moc"
