/*
 * Tests how rounds are ranked and how the best round of each preset is picked. Rows describe
 * rounds as short RoundPlan values; roundsOf turns them into Round objects, and the results are
 * compared as lists of names. The ranking goes by points, then by less time used, then by the
 * earlier start. bestPerPreset takes the first of that ranking within a preset, leaving out rounds
 * still running and rounds without a preset key.
 */
#include "contest/round.h"

#include <QTest>

using namespace tavesko;

namespace {

// A quarter of an hour before the clocks of central Europe go back on 2026-10-25: a round begun
// 70 minutes later shows an earlier local time there than one begun 30 minutes later.
const QDateTime Base = QDateTime(QDate(2026, 10, 25), QTime(0, 15), Qt::UTC);

// One round in short form. The last two members have defaults, so a row about points and time can
// stop after beganMinutes. An empty optional in points is a problem without a score.
struct RoundPlan {
    const char* name;
    QList<std::optional<double>> points;
    double usedSeconds;
    int beganMinutes;
    const char* presetKey = "wcsc-1";
    bool finished = true;
};

Round roundOf(const RoundPlan& plan)
{
    Round round;
    round.name = QString::fromUtf8(plan.name);
    round.presetKey = QString::fromUtf8(plan.presetKey);
    round.began = Base.addSecs(plan.beganMinutes * 60).toLocalTime();
    // The same for each plan, even where usedSeconds is greater, as with 7000 in the isc row, so
    // the expected orders do not rest on the length.
    round.lengthSeconds = 1200;
    round.usedSeconds = plan.usedSeconds;
    round.finished = plan.finished;
    for (const std::optional<double>& points : plan.points)
        round.problems << RoundProblem{.problem = {}, .splitSeconds = {}, .points = points};
    return round;
}

QList<Round> roundsOf(const QList<RoundPlan>& plans)
{
    QList<Round> rounds;
    qint64 id = 0;
    for (const RoundPlan& plan : plans) {
        rounds << roundOf(plan);
        rounds.back().id = ++id;
    }
    return rounds;
}

QStringList namesOf(const QList<Round>& rounds)
{
    QStringList names;
    for (const Round& round : rounds)
        names << round.name;
    return names;
}

} // namespace

class TestRoundRanking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointsAddUp();
    void ranksAsContests_data();
    void ranksAsContests();
    void bestPerPreset_data();
    void bestPerPreset();
};

void TestRoundRanking::pointsAddUp()
{
    QCOMPARE(roundOf({"A", {5.0, 2.5, std::nullopt, 0.75}, 0, 0}).points(), 8.25);
    QCOMPARE(roundOf({"A", {}, 0, 0}).points(), 0.0);
}

void TestRoundRanking::ranksAsContests_data()
{
    QTest::addColumn<QList<Round>>("rounds");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("more points first, whatever the time")
        << roundsOf({{"slow", {5.0, 5.0}, 1000, 0},
                     {"fast", {5.0, 4.0}, 200, 10},
                     {"best", {5.0, 5.0, 5.0}, 1199, 20}})
        << QStringList{"best", "slow", "fast"};
    QTest::newRow("equal points, less time first")
        << roundsOf({{"A", {5.0, 5.0}, 900, 0}, {"B", {10.0}, 600, 10}, {"C", {7.5, 2.5}, 601, 20}})
        << QStringList{"B", "C", "A"};
    // The rounds begin at 00:45 and 01:25 UTC, which in central Europe read 02:45 summer time and
    // 02:25 winter time. Comparing the shown hours would put the later round first.
    QTest::newRow("equal points and time, older first, across the clocks going back")
        << roundsOf({{"later", {5.0}, 600, 70}, {"earlier", {5.0}, 600, 30}})
        << QStringList{"earlier", "later"};
    // As doubles, 0.1 + 0.1 + 0.1 comes out slightly above 0.3, so an exact comparison would put
    // thirds first. To the hundredth the two tie, and 400 s beats 500 s.
    QTest::newRow("points to the hundredth: three times 0.1 ties 0.3")
        << roundsOf({{"thirds", {0.1, 0.1, 0.1}, 500, 0}, {"whole", {0.3}, 400, 10}})
        << QStringList{"whole", "thirds"};
    QTest::newRow("a problem not scored counts none")
        << roundsOf({{"unscored", {std::nullopt, 4.99}, 100, 0}, {"scored", {0.0, 5.0}, 900, 10}})
        << QStringList{"scored", "unscored"};
    QTest::newRow("partial credit")
        << roundsOf({{"A", {2.75, 2.25}, 700, 0}, {"B", {5.01}, 1190, 10}})
        << QStringList{"B", "A"};
    QTest::newRow("none") << QList<Round>{} << QStringList{};
}

void TestRoundRanking::ranksAsContests()
{
    QFETCH(QList<Round>, rounds);
    QFETCH(QStringList, order);
    QCOMPARE(namesOf(ranked(rounds)), order);
    // The order given makes no difference.
    std::reverse(rounds.begin(), rounds.end());
    QCOMPARE(namesOf(ranked(rounds)), order);
}

void TestRoundRanking::bestPerPreset_data()
{
    QTest::addColumn<QList<Round>>("rounds");
    QTest::addColumn<QStringList>("best");

    // The expected names follow the map's key order, isc, wcsc-1, wcsc-2, not the points: r1 high
    // with 4 stands before r2 fast with 9.
    QTest::newRow("the first of the ranking within each preset")
        << roundsOf({{"r1 low", {3.0}, 100, 0, "wcsc-1"},
                     {"r1 high", {4.0}, 900, 10, "wcsc-1"},
                     {"r2 slow", {9.0}, 3000, 20, "wcsc-2"},
                     {"r2 fast", {9.0}, 2000, 30, "wcsc-2"},
                     {"isc", {20.0}, 7000, 40, "isc"}})
        << QStringList{"isc", "r1 high", "r2 fast"};
    QTest::newRow("a round still running is no best") << roundsOf(
        {{"running", {15.0}, 100, 0, "wcsc-1", false}, {"done", {1.0}, 900, 10, "wcsc-1"}})
                                                      << QStringList{"done"};
    QTest::newRow("rounds of one's own compare with nothing")
        << roundsOf({{"own", {15.0}, 100, 0, ""}, {"preset", {1.0}, 900, 10, "national-2"}})
        << QStringList{"preset"};
    QTest::newRow("none") << QList<Round>{} << QStringList{};
}

void TestRoundRanking::bestPerPreset()
{
    QFETCH(QList<Round>, rounds);
    QFETCH(QStringList, best);
    // The qualified name is needed: inside this class a plain bestPerPreset means the test slot
    // itself.
    const QMap<QString, Round> found = tavesko::bestPerPreset(rounds);
    QStringList names;
    for (const Round& round : found)
        names << round.name;
    QCOMPARE(names, best);
    // Each round must also sit under its own preset key, which the list of names alone does not
    // show.
    for (auto round = found.begin(); round != found.end(); ++round)
        QCOMPARE(round->presetKey, round.key());
}

QTEST_GUILESS_MAIN(TestRoundRanking)
#include "tst_roundranking.moc"
