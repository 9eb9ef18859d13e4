/*
 * Checks the figures of a problem set's cycles, the comparison of a cycle with the one before, and
 * the reading of a schedule typed as text. One fixture, a set of five problems and a log of
 * attempts over three cycles, feeds the first three tests: the attempts become samples through
 * cycleSamplesOf, and the samples go with the set into cycleFigures or compareCycle. The expected
 * numbers in the rows are worked out by hand from those attempts, so changing one attempt means
 * recalculating rows in several tests. The later tests build their own small inputs.
 */
#include "attemptlog/attemptsetmark.h"
#include "attemptlog/cyclesamples.h"
#include "training/cyclecomparison.h"
#include "training/cyclefigures.h"
#include "training/scheduletext.h"

#include <QTest>
#include <QTimeZone>
#include <optional>

using namespace tavesko;

namespace {

// SetId + 1 serves as the id of another set, so the two must stay different sets.
constexpr qint64 SetId = 7;

// How an attempt ended: the clock's result and the user's mark are separate, and both decide
// whether it counts as done and as solved.
struct Done {
    AttemptResult result;
    Outcome outcome;
};

const Done SolvedInTime{AttemptResult::InTime, Outcome::Solved};
// In time without a mark counts as solved in the expected figures: the 200 s attempt is one of the
// first cycle's three solved.
const Done InTimeUnmarked{AttemptResult::InTime, Outcome::NotMarked};
// The mark outweighs the clock: this one is done but not solved, though it ended in time.
const Done MarkedNotSolvedInTime{AttemptResult::InTime, Outcome::NotSolved};
const Done NotSolvedOverTime{AttemptResult::OverTime, Outcome::NotSolved};
const Done Interrupted{AttemptResult::Interrupted, Outcome::NotMarked};
const Done Running{AttemptResult::Open, Outcome::NotMarked};

// Nothing here checks the seconds against the result, so the caller must keep them consistent: 310
// s belongs with OverTime, as the length is fixed at 300 s.
Attempt attemptAt(qint64 id, const QDateTime& began, std::optional<SetPlace> place,
                  double usedSeconds, Done how)
{
    Attempt attempt;
    attempt.id = id;
    attempt.began = began;
    attempt.lengthSeconds = 300;
    attempt.usedSeconds = usedSeconds;
    attempt.result = how.result;
    // Labels count from 1 and positions from 0, so position 0 is "Set A 1"; without a place the
    // label is "Set A 0". An attempt of another set gets the same kind of label, which leaves only
    // the set id to tell it apart.
    attempt.problem = Problem{QStringLiteral("Set A %1").arg(place ? place->position + 1 : 0),
                              Genre::MateIn2, how.outcome};
    attempt.setPlace = place;
    return attempt;
}

// A QDateTime built without a zone is in local time, so the expected dates hold in whatever zone
// the tests run.
QDateTime local(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

ProblemSet fixtureSet()
{
    ProblemSet set;
    set.id = SetId;
    set.name = QStringLiteral("Set A");
    for (int position = 1; position <= 5; ++position)
        set.problems << SetProblem{QStringLiteral("Set A %1").arg(position), Genre::MateIn2};
    // Seven days lead from the first cycle to the second and three from the second to the third,
    // which matches the fixture's 2, 9 and 12 March.
    set.scheduleDays = {7, 3};
    return set;
}

// Three cycles of a set of five, ten minutes apart, in local time; the third still open. Beside
// them, attempts the figures must leave out: another set's, one with no set, one at a position
// the set does not have.
QList<Attempt> fixtureAttempts()
{
    qint64 id = 0;
    QList<Attempt> attempts;
    // The minute falls in the hour after nine on a day of March. The id is captured by reference
    // and goes up with each attempt, so ids follow the order in which the attempts began.
    const auto at = [&](int day, int minute, int cycle, int position, double used, Done how) {
        attempts << attemptAt(++id, local(3, day, 9, minute), SetPlace{SetId, cycle, position},
                              used, how);
    };
    at(2, 0, 1, 0, 120, SolvedInTime);
    at(2, 10, 1, 1, 310, NotSolvedOverTime);
    // Position 2 is tried twice in this cycle. The interrupted 50 s must not count, so the
    // position is done only with the 200 s of the next attempt.
    at(2, 20, 1, 2, 50, Interrupted);
    at(2, 30, 1, 2, 200, InTimeUnmarked);
    at(2, 40, 1, 3, 90, MarkedNotSolvedInTime);
    at(2, 50, 1, 4, 250, SolvedInTime);

    at(9, 0, 2, 0, 100, SolvedInTime);
    at(9, 10, 2, 1, 280, SolvedInTime);
    // Done twice: the second, slower one counts.
    at(9, 20, 2, 2, 150, SolvedInTime);
    at(9, 30, 2, 2, 230, InTimeUnmarked);
    at(9, 40, 2, 3, 300, NotSolvedOverTime);
    // The same as the first cycle's 250 to the tenth.
    at(9, 50, 2, 4, 250.04, SolvedInTime);

    // Begun an hour before the third cycle's own first attempt: if it were counted, that cycle
    // would start at 8:00 instead of 9:00.
    attempts << attemptAt(++id, local(3, 12, 8, 0), SetPlace{SetId + 1, 3, 0}, 10, SolvedInTime);
    at(12, 0, 3, 0, 300, NotSolvedOverTime);
    at(12, 10, 3, 1, 140, SolvedInTime);
    // Position 3 is done before position 2, so the positions still to do, 2 and 4, are not simply
    // the last ones.
    at(12, 20, 3, 3, 95, SolvedInTime);
    at(12, 30, 3, 2, 60, Running);
    attempts << attemptAt(++id, local(3, 12, 9, 40), std::nullopt, 20, SolvedInTime);
    // The set ends at position 4. Counting this attempt would raise the third cycle from 3 done to
    // 4 and its total from 535 s to 555 s.
    attempts << attemptAt(++id, local(3, 12, 9, 45), SetPlace{SetId, 3, 9}, 20, SolvedInTime);
    return attempts;
}

QList<CycleSample> fixtureSamples()
{
    return cycleSamplesOf(SetId, fixtureAttempts());
}

// Stands for a missing value in the rows. Gains may be negative, so a row must not expect a real
// gain of exactly -1: it would be taken for no gain.
constexpr double None = -1;

double orNone(const std::optional<double>& value)
{
    return value.value_or(None);
}

} // namespace

// Qt Test runs each test slot once per row of the slot with the same name and _data, so the two
// must be renamed together, and the names in QFETCH must match the columns.
class TestCycleFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresOfEachCycle_data();
    void figuresOfEachCycle();
    void eachProblemAgainstTheCycleBefore_data();
    void eachProblemAgainstTheCycleBefore();
    void changesCountedPerCycle_data();
    void changesCountedPerCycle();
    void nextCycleOnTheScheduledLocalDay_data();
    void nextCycleOnTheScheduledLocalDay();
    void doneStandsForItsPosition_data();
    void doneStandsForItsPosition();
    void scheduleReadAsTyped_data();
    void scheduleReadAsTyped();
};

// Totals add up the attempts that stand: 120 + 310 + 200 + 90 + 250 = 970 s in the first cycle.
// The hourly rate counts problems done, not solved, so it is 5 * 3600 / 970, about 18.6. For the
// median, unsolved ones rank as longest: 120, 200, 250 and two unsolved give 250.
void TestCycleFigures::figuresOfEachCycle_data()
{
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("solved");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("perHour");
    QTest::addColumn<double>("median");
    QTest::addColumn<QDateTime>("began");
    QTest::addColumn<QDateTime>("finished");
    QTest::addColumn<double>("toFinish");
    QTest::addColumn<QDate>("nextCycle");
    // The interrupted first try of position 3 is no time of the cycle's; of the median's five,
    // two not solved are the longest.
    QTest::newRow("first, finished")
        << 1 << 5 << 3 << 970.0 << 0.6 << 5 * 3600 / 970.0 << 250.0 << local(3, 2, 9, 0)
        << local(3, 2, 9, 50).addSecs(250) << None << QDate(2026, 3, 9);
    // Position 3's second attempt stands, the first left out.
    QTest::newRow("second, finished")
        << 2 << 5 << 4 << 1160.04 << 0.8 << 5 * 3600 / 1160.04 << 250.04 << local(3, 9, 9, 0)
        << local(3, 9, 9, 50).addMSecs(250'040) << None << QDate(2026, 3, 12);
    // Two positions left at 535 s for three: 356.7 s to go. The schedule's last days repeat.
    QTest::newRow("third, open") << 3 << 3 << 2 << 535.0 << 2.0 / 3 << 3 * 3600 / 535.0 << 140.0
                                 << local(3, 12, 9, 0) << QDateTime() << 2 * 535.0 / 3
                                 << QDate(2026, 3, 15);
}

void TestCycleFigures::figuresOfEachCycle()
{
    QFETCH(int, cycle);
    QFETCH(int, done);
    QFETCH(int, solved);
    QFETCH(double, total);
    QFETCH(double, share);
    QFETCH(double, perHour);
    QFETCH(double, median);
    QFETCH(QDateTime, began);
    QFETCH(QDateTime, finished);
    QFETCH(double, toFinish);
    QFETCH(QDate, nextCycle);
    const QList<CycleFigures> all = cycleFigures(fixtureSet(), fixtureSamples());
    // A cycle without attempts gets no entry, and the entries run from cycle 1 upwards, which the
    // index cycle - 1 below relies on.
    QCOMPARE(all.size(), 3);
    const CycleFigures& figures = all.at(cycle - 1);
    QCOMPARE(figures.cycle, cycle);
    QCOMPARE(figures.problems, 5);
    QCOMPARE(figures.done, done);
    QCOMPARE(figures.solved, solved);
    QCOMPARE(figures.totalSeconds, total);
    QCOMPARE(orNone(figures.shareSolved()), share);
    QCOMPARE(orNone(figures.problemsPerHour()), perHour);
    QCOMPARE(orNone(figures.medianSeconds), median);
    QCOMPARE(figures.began, began);
    // An open cycle has no finish, which becomes the invalid QDateTime that the third row expects.
    QCOMPARE(figures.finished.value_or(QDateTime()), finished);
    QCOMPARE(orNone(figures.secondsToFinish), toFinish);
    QCOMPARE(figures.nextCycle, nextCycle);
}

// A gain is this cycle's seconds minus the earlier cycle's, so faster is negative: 100 - 120 =
// -20. It exists only where both cycles solved the problem; the other rows expect None.
void TestCycleFigures::eachProblemAgainstTheCycleBefore_data()
{
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("position");
    QTest::addColumn<ProblemChange>("change");
    QTest::addColumn<double>("gain");
    QTest::newRow("first cycle, nothing before") << 1 << 0 << ProblemChange::NoEarlier << None;
    QTest::newRow("first cycle, not solved") << 1 << 1 << ProblemChange::NoEarlier << None;
    QTest::newRow("faster") << 2 << 0 << ProblemChange::Faster << -20.0;
    QTest::newRow("newly solved") << 2 << 1 << ProblemChange::NewlySolved << None;
    QTest::newRow("done twice, the last slower") << 2 << 2 << ProblemChange::Slower << 30.0;
    QTest::newRow("not solved either time") << 2 << 3 << ProblemChange::Same << None;
    // 250.04 s against 250 s differs by less than a tenth, so the change is Same, yet the gain
    // keeps the unrounded 0.04.
    QTest::newRow("the same to the tenth") << 2 << 4 << ProblemChange::Same << 0.04;
    QTest::newRow("no longer solved") << 3 << 0 << ProblemChange::NoLongerSolved << None;
    QTest::newRow("faster in the open cycle") << 3 << 1 << ProblemChange::Faster << -140.0;
    QTest::newRow("still running") << 3 << 2 << ProblemChange::NotYetDone << None;
    QTest::newRow("newly solved in the open cycle") << 3 << 3 << ProblemChange::NewlySolved << None;
    QTest::newRow("not begun") << 3 << 4 << ProblemChange::NotYetDone << None;
    // The fixture has no cycle 4, but the comparison must still list all five problems, as not yet
    // done.
    QTest::newRow("a cycle not begun") << 4 << 1 << ProblemChange::NotYetDone << None;
}

void TestCycleFigures::eachProblemAgainstTheCycleBefore()
{
    QFETCH(int, cycle);
    QFETCH(int, position);
    QFETCH(ProblemChange, change);
    QFETCH(double, gain);
    const CycleComparison comparison = compareCycle(fixtureSet(), fixtureSamples(), cycle);
    QCOMPARE(comparison.cycle, cycle);
    QCOMPARE(comparison.problems.size(), 5);
    const ProblemComparison& problem = comparison.problems.at(position);
    QCOMPARE(problem.position, position);
    QCOMPARE(problem.problem.label, QStringLiteral("Set A %1").arg(position + 1));
    QCOMPARE(problem.change, change);
    // The subtraction 250.04 - 250 is not exactly 0.04 in binary, hence the absolute tolerance
    // below for real gains; the None marker is passed through unchanged and can be compared
    // directly.
    const double shownGain = orNone(problem.gainSeconds());
    if (gain == None)
        QCOMPARE(shownGain, None);
    else
        QVERIFY2(qAbs(shownGain - gain) < 1e-9, qPrintable(QString::number(shownGain)));
}

void TestCycleFigures::changesCountedPerCycle_data()
{
    QTest::addColumn<int>("cycle");
    // Faster, slower, same, newly solved, no longer solved, not yet done, nothing before.
    QTest::addColumn<QList<int>>("counts");
    // Each row adds up to five, as a problem falls under exactly one change. In the second cycle,
    // position 0 is faster, 2 slower, 3 and 4 the same, and 1 newly solved.
    QTest::newRow("first") << 1 << QList<int>{0, 0, 0, 0, 0, 0, 5};
    QTest::newRow("second") << 2 << QList<int>{1, 1, 2, 1, 0, 0, 0};
    QTest::newRow("third") << 3 << QList<int>{1, 0, 0, 1, 1, 2, 0};
}

void TestCycleFigures::changesCountedPerCycle()
{
    QFETCH(int, cycle);
    QFETCH(QList<int>, counts);
    const CycleComparison comparison = compareCycle(fixtureSet(), fixtureSamples(), cycle);
    // Filled in the order of AllProblemChanges, so the counts in the rows depend on that order: a
    // change added or moved there shifts them.
    QList<int> counted;
    for (ProblemChange change : AllProblemChanges)
        counted << comparison.count(change);
    QCOMPARE(counted, counts);
}

// Each change of this zone's clocks in 2026, cycles begun just after a midnight and just before
// one, on its day and the day before: the suggested day is so many local days on, whatever the
// hours of those days. Days counted as 24 hours each would move one of them by a day.
void TestCycleFigures::nextCycleOnTheScheduledLocalDay_data()
{
    QTest::addColumn<QDateTime>("began");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("expected");
    // This row is there even in a zone whose clocks do not change in 2026, where the loop below
    // adds none.
    QTest::newRow("a day with no change") << local(6, 1, 12, 0) << 7 << QDate(2026, 6, 8);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime from(QDate(2026, 1, 1), QTime(0, 0));
    for (const QTimeZone::OffsetData& change :
         zone.transitions(from, from.addYears(1).addDays(-2))) {
        // The local date of the last millisecond before the change. A change at 02:00 gives that
        // same day, while one exactly at midnight gives the day that is just ending.
        const QDate last = change.atUtc.toLocalTime().addMSecs(-1).date();
        const QString name = change.atUtc.toString(Qt::ISODate);
        for (const QDate& day : {last.addDays(-1), last})
            for (int days : {1, 7}) {
                // Just after midnight is the sensitive start when clocks go back: on a day of 25
                // hours, 24 hours after 00:10 is 23:10 of the same day, one day short.
                QTest::addRow("%s, from %s 00:10, %d days", qPrintable(name),
                              qPrintable(day.toString(Qt::ISODate)), days)
                    << QDateTime(day, QTime(0, 10)) << days << day.addDays(days);
                // Just before midnight is the sensitive start when clocks go forward: 24 hours
                // after 23:50, across a day of 23 hours, is 00:50 two dates later, one day too
                // far.
                QTest::addRow("%s, from %s 23:50, %d days", qPrintable(name),
                              qPrintable(day.toString(Qt::ISODate)), days)
                    << QDateTime(day, QTime(23, 50)) << days << day.addDays(days);
            }
    }
}

void TestCycleFigures::nextCycleOnTheScheduledLocalDay()
{
    QFETCH(QDateTime, began);
    QFETCH(int, days);
    QFETCH(QDate, expected);
    QVERIFY(began.isValid());
    ProblemSet set = fixtureSet();
    // A single entry makes the row's number of days the only step that can apply.
    set.scheduleDays = {days};
    // One of five positions is done, so the cycle is still open: the next date is counted from the
    // cycle's beginning and does not wait for its end.
    const QList<CycleSample> samples{{.id = 1,
                                      .began = began,
                                      .cycle = 1,
                                      .position = 0,
                                      .usedSeconds = 60,
                                      .done = true,
                                      .solved = true}};
    const QList<CycleFigures> figures = cycleFigures(set, samples);
    QCOMPARE(figures.size(), 1);
    QCOMPARE(figures.front().nextCycle, expected);
}

// An attempt that ended in time or over time is done without a mark; an interrupted or running one
// is done only once it has been marked, and either mark will do.
void TestCycleFigures::doneStandsForItsPosition_data()
{
    QTest::addColumn<AttemptResult>("result");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("done");
    QTest::newRow("in time") << AttemptResult::InTime << Outcome::NotMarked << true;
    QTest::newRow("over time") << AttemptResult::OverTime << Outcome::NotMarked << true;
    QTest::newRow("interrupted") << AttemptResult::Interrupted << Outcome::NotMarked << false;
    QTest::newRow("interrupted, marked solved")
        << AttemptResult::Interrupted << Outcome::Solved << true;
    QTest::newRow("interrupted, marked not solved")
        << AttemptResult::Interrupted << Outcome::NotSolved << true;
    QTest::newRow("still running") << AttemptResult::Open << Outcome::NotMarked << false;
    QTest::newRow("resumed after it was marked") << AttemptResult::Open << Outcome::Solved << true;
}

void TestCycleFigures::doneStandsForItsPosition()
{
    QFETCH(AttemptResult, result);
    QFETCH(Outcome, outcome);
    QFETCH(bool, done);
    const Attempt attempt
        = attemptAt(1, local(3, 2, 9, 0), SetPlace{SetId, 1, 0}, 60, Done{result, outcome});
    QCOMPARE(isDoneInItsSet(attempt), done);
    const QList<CycleSample> samples = cycleSamplesOf(SetId, {attempt});
    // An attempt that is not done still yields a sample, with done false; only an attempt of
    // another set yields none.
    QCOMPARE(samples.size(), 1);
    QCOMPARE(samples.front().done, done);
    QVERIFY(cycleSamplesOf(SetId + 1, {attempt}).isEmpty());
}

void TestCycleFigures::scheduleReadAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("days");
    // An empty list stands for a refused text, as that is what value_or gives below when nothing
    // was read.
    const QList<int> refused;
    QTest::newRow("as shown") << QStringLiteral("28, 14, 7, 4, 2, 1")
                              << QList<int>{28, 14, 7, 4, 2, 1};
    // Commas, semicolons and blanks all separate, several in a row count as one, and a trailing
    // one adds no entry.
    QTest::newRow("blanks and semicolons") << QStringLiteral(" 7;3  1 ,") << QList<int>{7, 3, 1};
    QTest::newRow("one day") << QStringLiteral("1") << QList<int>{1};
    QTest::newRow("ten years") << QStringLiteral("3650") << QList<int>{3650};
    QTest::newRow("empty") << QString() << refused;
    QTest::newRow("only commas") << QStringLiteral(",,") << refused;
    // One bad entry refuses the whole text; the valid 7 is not kept. Accepted days run from 1 to
    // 3650.
    QTest::newRow("zero days") << QStringLiteral("7, 0") << refused;
    QTest::newRow("negative") << QStringLiteral("-3") << refused;
    QTest::newRow("past ten years") << QStringLiteral("3651") << refused;
    QTest::newRow("a fraction") << QStringLiteral("1.5") << refused;
    QTest::newRow("a word") << QStringLiteral("7, weekly") << refused;
}

void TestCycleFigures::scheduleReadAsTyped()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, days);
    const std::optional<QList<int>> read = scheduleFromText(text);
    QCOMPARE(read.value_or(QList<int>()), days);
    // What scheduleText writes must read back as the same list, so a schedule that is shown and
    // then typed in again unchanged stays as it was.
    if (read)
        QCOMPARE(scheduleFromText(scheduleText(*read)), read);
}

// Runs without an application object, as none of these tests needs an event loop. The moc file is
// included after it because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestCycleFigures)
#include "tst_cyclefigures.moc"
