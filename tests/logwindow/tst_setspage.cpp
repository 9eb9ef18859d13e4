/*
 * Runs the Sets page of the log window over a real SQLite file in a temporary folder and compares
 * the texts it shows with expected ones. The fixture stores one set of three problems and six
 * attempts, then opens the window; answers come back through the log's signals, so a test sets its
 * QSignalSpy before the action and then waits or polls. What the user changes or deletes is read
 * from the log again as well as looked for on the page. The expected figures all follow from the
 * fixture's times and dates, so altering one attempt shifts several of them.
 */
#include "attemptlog/attemptlog.h"
#include "logwindow/attemptlogwindow.h"
#include "logwindow/comparisontablemodel.h"
#include "logwindow/cycletablemodel.h"
#include "logwindow/setspage.h"
#include "recordingnotifier.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tavesko;

namespace {

// Every date here falls in March 2026, in the machine's local time; the tests vary only the day,
// the hour and the minute.
QDateTime local(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// Makes an attempt with a limit of 300 seconds at a place in a set. The position counts from 0 but
// the label from 1, so position 1 gives "Set A 2", and the page's texts count problems from 1 too.
Attempt setAttempt(qint64 setId, int cycle, int position, const QDateTime& began, double used,
                   AttemptResult result, Outcome outcome)
{
    Attempt attempt;
    attempt.began = began;
    attempt.lengthSeconds = 300;
    attempt.usedSeconds = used;
    attempt.result = result;
    // Only an attempt over time has overtime, the part used beyond the limit: 310 seconds of 300
    // give 10. An open attempt has none yet.
    attempt.overtimeSeconds = result == AttemptResult::OverTime ? used - 300 : 0.0;
    attempt.problem
        = Problem{QStringLiteral("Set A %1").arg(position + 1), Genre::MateIn2, outcome};
    attempt.setPlace = SetPlace{setId, cycle, position};
    return attempt;
}

// The id of 0 lasts until the store gives the set its own. The schedule holds the days from one
// cycle to the next: 28 after the first cycle, 14 after the second, and so on.
ProblemSet setOfThree()
{
    return {.id = 0,
            .name = QStringLiteral("Set A"),
            .created = local(1, 12, 0),
            .problems = {{QStringLiteral("Set A 1"), Genre::MateIn2},
                         {QStringLiteral("Set A 2"), Genre::MateIn3},
                         {QStringLiteral("Set A 3"), Genre::Study}},
            .scheduleDays = {28, 14, 7, 4, 2, 1}};
}

// Two cycles of a set of three, a week apart: the second faster on the first problem, solving
// the second for the first time, slower on the third.
QList<Attempt> twoCycles(qint64 setId)
{
    // The third problem is not marked in either cycle but ends in time, and so counts as solved:
    // the first cycle has two solved, the second all three.
    return {
        setAttempt(setId, 1, 0, local(2, 9, 0), 120, AttemptResult::InTime, Outcome::Solved),
        setAttempt(setId, 1, 1, local(2, 9, 10), 310, AttemptResult::OverTime, Outcome::NotSolved),
        setAttempt(setId, 1, 2, local(2, 9, 20), 200, AttemptResult::InTime, Outcome::NotMarked),
        setAttempt(setId, 2, 0, local(9, 9, 0), 100, AttemptResult::InTime, Outcome::Solved),
        setAttempt(setId, 2, 1, local(9, 9, 10), 250, AttemptResult::InTime, Outcome::Solved),
        setAttempt(setId, 2, 2, local(9, 9, 20), 220.5, AttemptResult::InTime, Outcome::NotMarked)};
}

// The log window over a real log file in a fresh folder holding one set and its two cycles,
// with its Sets page shown.
class SetsFixture {
public:
    // Writes the set and its attempts through a store of its own before the window exists, so the
    // page has to read them from the file and is told of none of them by a signal.
    explicit SetsFixture(int languageFlag)
        : log(std::make_unique<AttemptLog>(dir.filePath(QStringLiteral("attempts.sqlite")),
                                           &makeSqliteAttemptStore))
    {
        SqliteAttemptStore store(log->path());
        store.open();
        set = setOfThree();
        // Each attempt refers to its set by id, so the set is inserted first and the id it gets is
        // kept for the attempts and for the tests.
        set.id = store.insertSet(set).value_or(0);
        for (const Attempt& attempt : twoCycles(set.id))
            store.insert(attempt);
        // No way to choose an export file is given, as no test here exports.
        window = std::make_unique<AttemptLogWindow>(
            AttemptLogWindowServices{.log = *log, .notifier = notifier, .chooseExportFile = {}},
            languageFlag, nullptr);
    }

    // Shows the window on the Sets page and waits for the set's attempts.
    void open()
    {
        // The spy listens before the window is shown, or the first reading could be missed. A
        // check that fails in here returns from this function only; the calling test is marked as
        // failed but goes on.
        QSignalSpy loaded(log.get(), &AttemptLog::attemptsOfSetLoaded);
        window->showAndReload();
        pages()->setCurrentWidget(window->findChild<SetsPage*>());
        QVERIFY(loaded.wait(5000));
        // The signal says that the log has been read; the row count says that the page has put
        // both cycles in its table.
        QTRY_COMPARE(cycles()->model()->rowCount(), 2);
    }

    // The widgets are found by object name, here and below, so renaming one in the page makes
    // these return null.
    QTabWidget* pages() { return window->findChild<QTabWidget*>(QStringLiteral("tabPaginas")); }
    QTableView* cycles() { return window->findChild<QTableView*>(QStringLiteral("tblCiclos")); }
    QTableView* comparison()
    {
        return window->findChild<QTableView*>(QStringLiteral("tblComparacion"));
    }
    QLabel* label(const char* name) { return window->findChild<QLabel*>(QLatin1String(name)); }
    // Reads the cells as the table shows them, through the view's own model, so that after a sort
    // the rows come in the order seen.
    static QStringList rowOf(const QTableView* table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column)
            cells << table->model()->index(row, column).data().toString();
        return cells;
    }
    static QStringList columnOf(const QTableView* table, int column)
    {
        QStringList cells;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            cells << table->model()->index(row, column).data().toString();
        return cells;
    }
    // Asks the log itself for its sets, so a test can tell what was kept from what the page shows.
    // The list is empty when no answer comes within five seconds.
    QList<ProblemSet> storedSets()
    {
        QSignalSpy loaded(log.get(), &AttemptLog::setsLoaded);
        log->requestSets();
        if (!loaded.wait(5000))
            return {};
        // The page may have asked for the sets too, and its answer may come first. Readings are
        // taken until 100 ms pass without one, so that the last is the state after everything
        // asked for.
        while (loaded.wait(100))
            continue;
        // A spy keeps each signal as the list of its arguments: last() is the latest signal and
        // first() its first argument, the sets.
        return loaded.last().first().value<QList<ProblemSet>>();
    }

    // The order of these members matters: the log's path needs the folder made first, and as they
    // are destroyed from last to first, the window goes before the log and the notifier it was
    // handed, and the folder goes after all that uses its file.
    QTemporaryDir dir;
    RecordingNotifier notifier;
    std::unique_ptr<AttemptLog> log;
    ProblemSet set;
    std::unique_ptr<AttemptLogWindow> window;
};

} // namespace

// Each test builds its own fixture, so none depends on what another left behind. A function ending
// in _data fills the rows for the test of the same name, which fetches them by column name and
// type: a column renamed or retyped has to change in both.
class TestSetsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cyclesSideBySideEachAgainstTheOneBefore_data();
    void cyclesSideBySideEachAgainstTheOneBefore();
    void languageChangedOnTheOpenPage();
    void eachProblemAgainstTheCycleChosen_data();
    void eachProblemAgainstTheCycleChosen();
    void runningAttemptShowsItsPlaceAndCountsAsItEnds();
    void attemptRunningElsewhereShowsUntilReadEnded();
    void comparisonSortsByValue_data();
    void comparisonSortsByValue();
    void scheduleEditedAndKept_data();
    void scheduleEditedAndKept();
    void deleteKeyOnThePageDeletesNoAttempt();
    void setDeletedOnlyWhenTheUserSaysYes_data();
    void setDeletedOnlyWhenTheUserSaysYes();
};

// The first cycle's figures: 120 + 310 + 200 is 630 seconds, shown as 10:30, and 3 problems in 630
// seconds make 3 * 3600 / 630, or 17.1 an hour. The last attempt began at 09:20 and took 200
// seconds, so the cycle finished at 09:23, and 28 days after 2 March is 30 March.
void TestSetsPage::cyclesSideBySideEachAgainstTheOneBefore_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("first");
    // The brackets hold the change from the first cycle: 570.5 - 630 seconds is -0:59.5, 18.9 -
    // 17.1 an hour is +1.8, and the median's 220.5 - 200 is +0:20.5. The share changes in
    // percentage points, from 67 to 100. The next cycle is due 14 days after 9 March, the
    // schedule's second number.
    QTest::addColumn<QStringList>("second");
    // 620 s for three, two solved: median 3:20 with the one not solved as the longest; 17.4 an
    // hour. The second: 570.5 s, all solved, the median the middle one.
    QTest::newRow("English")
        << EnglishFlag << "&Problem sets"
        << "Set A (3 problems)"
        << QStringList{"1",    "2026-03-02 09:00", "3 of 3",    "2", "67%", "10:30", "17.1",
                       "3:20", "2026-03-02 09:23", "2026-03-30"}
        << QStringList{"2",           "2026-03-09 09:00", "3 of 3",
                       "3",           "100% (+33)",       "9:30.5 (-0:59.5)",
                       "18.9 (+1.8)", "3:40.5 (+0:20.5)", "2026-03-09 09:23",
                       "2026-03-23"};
    // Spanish puts a no-break space before the percent sign and a comma in decimals, while the
    // dates and the minutes and seconds read as in English.
    QTest::newRow("Spanish") << SpanishFlag << "&Series"
                             << "Set A (3 problemas)" << QStringList{"1",
                                                                     "2026-03-02 09:00",
                                                                     "3 de 3",
                                                                     "2",
                                                                     QString::fromUtf8("67\u00a0%"),
                                                                     "10:30",
                                                                     "17,1",
                                                                     "3:20",
                                                                     "2026-03-02 09:23",
                                                                     "2026-03-30"}
                             << QStringList{"2",
                                            "2026-03-09 09:00",
                                            "3 de 3",
                                            "3",
                                            QString::fromUtf8("100\u00a0% (+33)"),
                                            "9:30.5 (-0:59.5)",
                                            "18,9 (+1,8)",
                                            "3:40.5 (+0:20.5)",
                                            "2026-03-09 09:23",
                                            "2026-03-23"};
}

void TestSetsPage::cyclesSideBySideEachAgainstTheOneBefore()
{
    QFETCH(int, languageFlag);
    QFETCH(QString, tab);
    QFETCH(QString, set);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    SetsFixture f(languageFlag);
    f.open();
    QCOMPARE(f.pages()->tabText(f.pages()->currentIndex()), tab);
    QCOMPARE(f.window->findChild<QComboBox*>(QStringLiteral("cboSerie"))->currentText(), set);
    QCOMPARE(SetsFixture::rowOf(f.cycles(), 0), first);
    QCOMPARE(SetsFixture::rowOf(f.cycles(), 1), second);
    // isHidden() asks about the label's own state, so it holds only if the page itself has hidden
    // the label, not because something around it is out of sight.
    QVERIFY(f.label("lblSinSeries")->isHidden());
    QVERIFY(f.label("lblEnCurso")->isHidden());
    // A screen reader names every control shown, without the access keys' marks.
    auto* page = f.window->findChild<SetsPage*>();
    // Only the kinds of control a user reads or works with are checked; containers and the inner
    // parts of the tables are passed over. A new kind of control on the page has to be added to
    // this list to be checked.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(page)
            || !(qobject_cast<QLabel*>(control) || qobject_cast<QComboBox*>(control)
                 || qobject_cast<QTableView*>(control) || qobject_cast<QPushButton*>(control)
                 || qobject_cast<QLineEdit*>(control)))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleName().contains(QLatin1Char('&')),
                 qPrintable(control->accessibleName()));
    }
}

void TestSetsPage::languageChangedOnTheOpenPage()
{
    SetsFixture f(EnglishFlag);
    f.open();
    // Nothing is waited for after this call: the tab, the headers, the cells and the summary must
    // all have changed by the time it returns, without the log being read again.
    f.window->language(SpanishFlag);
    QCOMPARE(f.pages()->tabText(f.pages()->currentIndex()), QStringLiteral("&Series"));
    QCOMPARE(f.cycles()->model()->headerData(CycleTableModel::Share, Qt::Horizontal).toString(),
             QStringLiteral("Parte resuelta"));
    QCOMPARE(f.cycles()->model()->index(1, CycleTableModel::PerHour).data().toString(),
             QStringLiteral("18,9 (+1,8)"));
    QCOMPARE(f.comparison()
                 ->model()
                 ->headerData(ComparisonTableModel::Before, Qt::Horizontal)
                 .toString(),
             QStringLiteral("Ciclo 1"));
    // Row 1 is the second problem, over time in the first cycle and solved in the second.
    QCOMPARE(f.comparison()->model()->index(1, ComparisonTableModel::Change).data().toString(),
             QStringLiteral("resuelto por primera vez"));
    QVERIFY(
        f.label("lblComparacion")->text().startsWith(QStringLiteral("Ciclo 2 frente al ciclo 1")));
    QCOMPARE(f.window->findChild<QComboBox*>(QStringLiteral("cboSerie"))->currentText(),
             QStringLiteral("Set A (3 problemas)"));
}

void TestSetsPage::eachProblemAgainstTheCycleChosen_data()
{
    QTest::addColumn<int>("languageFlag");
    // A row of -1 leaves the page's own choice, which must be the newest cycle; from 0 up it is
    // the row of the cycles' table to choose.
    QTest::addColumn<int>("cycleRow");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("now");
    QTest::addColumn<QStringList>("changes");
    // Problem 1 took 100 seconds after 120, so -0:20; problem 3 took 220.5 after 200, so +0:20.5.
    // Problem 2 was not solved before, so its 250 seconds after 310 are no gain in time but a
    // first solution.
    QTest::newRow("the newest, English")
        << EnglishFlag << -1
        << "Cycle 2 against cycle 1: faster: 1, slower: 1, same: 0, newly solved: 1, no longer "
           "solved: 0, not yet done: 0"
        << QStringList{"1:40", "4:10", "3:40.5"}
        << QStringList{"faster, -0:20", "newly solved", "slower, +0:20.5"};
    QTest::newRow("the newest, Spanish")
        << SpanishFlag << -1
        << QString::fromUtf8("Ciclo 2 frente al ciclo 1: más rápido: 1, más lento: 1, igual: 0, "
                             "resuelto por primera vez: 1, ya no resuelto: 0, por hacer: 0")
        << QStringList{"1:40", "4:10", "3:40.5"}
        << QStringList{QString::fromUtf8("más rápido, -0:20"), "resuelto por primera vez",
                       QString::fromUtf8("más lento, +0:20.5")};
    // No cycle comes before the first, so all three problems have nothing to be compared with and
    // the summary leaves out faster, slower and the rest.
    QTest::newRow("the first, chosen")
        << EnglishFlag << 0 << "Cycle 1, the first: not yet done: 0, nothing before: 3"
        << QStringList{"2:00", "5:10, not solved", "3:20"}
        << QStringList{"nothing before", "nothing before", "nothing before"};
}

void TestSetsPage::eachProblemAgainstTheCycleChosen()
{
    QFETCH(int, languageFlag);
    QFETCH(int, cycleRow);
    QFETCH(QString, summary);
    QFETCH(QStringList, now);
    QFETCH(QStringList, changes);
    SetsFixture f(languageFlag);
    f.open();
    // Making any cell of the row current chooses its cycle. The comparison is read with no wait,
    // so it has to follow at once.
    if (cycleRow >= 0)
        f.cycles()->setCurrentIndex(f.cycles()->model()->index(cycleRow, 0));
    QCOMPARE(f.label("lblComparacion")->text(), summary);
    QCOMPARE(SetsFixture::columnOf(f.comparison(), ComparisonTableModel::Now), now);
    QCOMPARE(SetsFixture::columnOf(f.comparison(), ComparisonTableModel::Change), changes);
}

// Begun in the third cycle, the attempt's place shows while it runs; once it ends in time it
// counts in the figures at once, the cycle left at its pace, the comparison following it.
void TestSetsPage::runningAttemptShowsItsPlaceAndCountsAsItEnds()
{
    SetsFixture f(EnglishFlag);
    f.open();
    // Begun but not ended: the result is open and no time is used yet. Position 0 shows as problem
    // 1.
    Attempt running
        = setAttempt(f.set.id, 3, 0, local(16, 9, 0), 0, AttemptResult::Open, Outcome::NotMarked);
    f.log->attemptBegun(running);
    QTRY_VERIFY(f.label("lblEnCurso")->isVisible());
    QCOMPARE(f.label("lblEnCurso")->text(),
             QStringLiteral("Running: problem 1 of 3 of Set A, cycle 3: 0 of 3 done"));
    // The running attempt alone is enough to add a row for the third cycle, though nothing in it
    // is done.
    QTRY_COMPARE(f.cycles()->model()->rowCount(), 3);
    QCOMPARE(f.cycles()->model()->index(2, CycleTableModel::Done).data().toString(),
             QStringLiteral("0 of 3"));
    // With nothing done there is no median, reached or not.
    QCOMPARE(f.cycles()->model()->index(2, CycleTableModel::Median).data().toString(), QString());

    // The same attempt is changed, not a new one made, so its beginning and its place stay as they
    // were announced.
    running.usedSeconds = 90;
    running.result = AttemptResult::InTime;
    running.problem->outcome = Outcome::Solved;
    f.log->attemptChanged(running);
    QTRY_VERIFY(f.label("lblEnCurso")->isHidden());
    QTRY_COMPARE(f.cycles()->model()->index(2, CycleTableModel::Done).data().toString(),
                 QStringLiteral("1 of 3"));
    // One problem took 90 seconds and two are left, so at that pace 2 * 90 seconds, 3:00, remain.
    QCOMPARE(f.cycles()->model()->index(2, CycleTableModel::Finished).data().toString(),
             QStringLiteral("about 3:00 to go"));
    // The third cycle's 90 seconds against the second's 100 give -0:10. No cycle was chosen by
    // hand: the comparison has moved to the new one by itself.
    QCOMPARE(SetsFixture::columnOf(f.comparison(), ComparisonTableModel::Change),
             (QStringList{"faster, -0:10", "not yet done", "not yet done"}));
}

// Another copy of the program runs an attempt of the set when the window opens: the log alone
// tells of it, and read again once that copy has ended it, the place goes.
void TestSetsPage::attemptRunningElsewhereShowsUntilReadEnded()
{
    SetsFixture f(EnglishFlag);
    Attempt elsewhere
        = setAttempt(f.set.id, 3, 1, local(16, 9, 0), 30, AttemptResult::Open, Outcome::NotMarked);
    // A second store on the same file plays the other copy. What it writes does not pass through
    // the window's log, which therefore sends no signal for it.
    SqliteAttemptStore other(f.log->path());
    QVERIFY(other.open());
    // The id given on insertion is kept in the attempt, which is written again below when it ends.
    elsewhere.id = other.insert(elsewhere).value_or(0);
    QVERIFY(elsewhere.id > 0);
    f.window->showAndReload();
    auto* page = f.window->findChild<SetsPage*>();
    f.pages()->setCurrentWidget(page);
    QTRY_VERIFY(f.label("lblEnCurso")->isVisible());
    QCOMPARE(f.label("lblEnCurso")->text(),
             QStringLiteral("Running: problem 2 of 3 of Set A, cycle 3: 0 of 3 done"));

    elsewhere.usedSeconds = 95;
    elsewhere.result = AttemptResult::InTime;
    QVERIFY(other.update(elsewhere));
    // Leaving the page and coming back makes it read the log again. The spy is set in between, so
    // that it hears the reading made on the return.
    f.pages()->setCurrentIndex(0);
    QSignalSpy loaded(f.log.get(), &AttemptLog::attemptsOfSetLoaded);
    f.pages()->setCurrentWidget(page);
    QVERIFY(loaded.wait(5000));
    QVERIFY(f.label("lblEnCurso")->isHidden());
    QCOMPARE(f.cycles()->model()->index(2, CycleTableModel::Done).data().toString(),
             QStringLiteral("1 of 3"));
}

void TestSetsPage::comparisonSortsByValue_data()
{
    QTest::addColumn<int>("column");
    // The positions of the problems from the top row down, once sorted in ascending order.
    QTest::addColumn<QStringList>("positions");
    // As text, "" and "1:00, not solved" would come before "11:40".
    QTest::newRow("this cycle's time: solved, not solved, not done")
        << int(ComparisonTableModel::Now) << QStringList{"1", "2", "3"};
    // As text, "no longer solved" and "not yet done" would come before "slower".
    QTest::newRow("the change, in its own order")
        << int(ComparisonTableModel::Change) << QStringList{"1", "2", "3"};
}

// A third cycle, slower on the first problem by ten minutes, the second not solved, the third not
// yet done; each column clicked sorts its values, never their texts.
void TestSetsPage::comparisonSortsByValue()
{
    QFETCH(int, column);
    QFETCH(QStringList, positions);
    SetsFixture f(EnglishFlag);
    // Both attempts are handed over already ended, before the window is shown. The first is over
    // time but marked as solved, so it counts as solved: it shows 11:40, and 700 - 100 seconds
    // make it ten minutes slower. The second had been solved in cycle 2 and now is not.
    for (const Attempt& attempt : {setAttempt(f.set.id, 3, 0, local(16, 9, 0), 700,
                                              AttemptResult::OverTime, Outcome::Solved),
                                   setAttempt(f.set.id, 3, 1, local(16, 9, 20), 60,
                                              AttemptResult::InTime, Outcome::NotSolved)}) {
        f.log->attemptBegun(attempt);
        f.log->attemptChanged(attempt);
    }
    QSignalSpy loaded(f.log.get(), &AttemptLog::attemptsOfSetLoaded);
    f.window->showAndReload();
    f.pages()->setCurrentWidget(f.window->findChild<SetsPage*>());
    QVERIFY(loaded.wait(5000));
    QTRY_COMPARE(f.cycles()->model()->rowCount(), 3);
    // Stands for a click on the header, with the direction fixed: a real click could turn the
    // order round.
    f.comparison()->horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    QCOMPARE(SetsFixture::columnOf(f.comparison(), ComparisonTableModel::Position), positions);
}

void TestSetsPage::scheduleEditedAndKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("kept");
    // The date counts from 9 March, when cycle 2 was done, by the schedule's second number: "7; 3"
    // gives 12 March. When the schedule is shorter its last number goes on, so "1" gives 10 March.
    // A refused text leaves the 14 days and 23 March.
    QTest::addColumn<QString>("nextCycle");
    QTest::addColumn<bool>("refused");
    const QList<int> unchanged{28, 14, 7, 4, 2, 1};
    // A semicolon separates the days as well as a comma does.
    QTest::newRow("shorter") << "7; 3" << QList<int>{7, 3} << "2026-03-12" << false;
    QTest::newRow("one day for every cycle") << "1" << QList<int>{1} << "2026-03-10" << false;
    QTest::newRow("zero days refused") << "7, 0" << unchanged << "2026-03-23" << true;
    QTest::newRow("a word refused") << "weekly" << unchanged << "2026-03-23" << true;
    QTest::newRow("nothing refused") << "" << unchanged << "2026-03-23" << true;
}

void TestSetsPage::scheduleEditedAndKept()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, kept);
    QFETCH(QString, nextCycle);
    QFETCH(bool, refused);
    SetsFixture f(EnglishFlag);
    f.open();
    auto* schedule = f.window->findChild<QLineEdit*>(QStringLiteral("txtCalendario"));
    QCOMPARE(schedule->text(), QStringLiteral("28, 14, 7, 4, 2, 1"));
    schedule->setText(typed);
    QSignalSpy updated(f.log.get(), &AttemptLog::setUpdated);
    // Return ends the editing. Whether the text is refused must show at once, while the write to
    // the log is waited for below.
    QTest::keyClick(schedule, Qt::Key_Return);
    QCOMPARE(f.label("lblCalendarioRechazado")->isVisible(), refused);
    // A refused text changes nothing in the log, so there is no update to wait for.
    if (!refused)
        QVERIFY(updated.wait(5000));
    QTRY_COMPARE(f.cycles()->model()->index(1, CycleTableModel::NextCycle).data().toString(),
                 nextCycle);
    const QList<ProblemSet> stored = f.storedSets();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.front().scheduleDays, kept);
    // Storing a new schedule must leave the set's problems as they were.
    QCOMPARE(stored.front().problems, f.set.problems);
}

// The Delete key and Ctrl+Z belong to the Attempts and Rounds pages' tables: on the Sets page
// they leave the attempts chosen on the Attempts page alone.
void TestSetsPage::deleteKeyOnThePageDeletesNoAttempt()
{
    SetsFixture f(EnglishFlag);
    QSignalSpy loaded(f.log.get(), &AttemptLog::attemptsLoaded);
    f.window->showAndReload();
    QVERIFY(loaded.wait(5000));
    auto* attempts = f.window->findChild<QTableView*>(QStringLiteral("tblIntentos"));
    // All six rows must be there before they are selected, or the key would have nothing to delete
    // and the test would prove nothing.
    QTRY_COMPARE(attempts->model()->rowCount(), 6);
    attempts->selectAll();
    f.open();
    QSignalSpy removed(f.log.get(), &AttemptLog::attemptsRemoved);
    QTest::keyClick(f.cycles(), Qt::Key_Delete);
    // The log does its work in order: a deletion asked for is done before this reading.
    QSignalSpy read(f.log.get(), &AttemptLog::attemptsLoaded);
    f.log->requestAttempts();
    QVERIFY(read.wait(5000));
    QCOMPARE(read.last().first().value<QList<Attempt>>().size(), 6);
    // Counted only now, after a later request has been answered, when a deletion would already
    // have been reported.
    QCOMPARE(removed.count(), 0);
    QCOMPARE(attempts->model()->rowCount(), 6);
}

void TestSetsPage::setDeletedOnlyWhenTheUserSaysYes_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    // The notifier writes down each question as the word confirm, the text, a bar and the title,
    // so one string checks them all.
    const QString english
        = QStringLiteral("confirm Delete the set \u201cSet A\u201d? Its attempts stay in "
                         "the log, in no set. This cannot be undone. | Delete a set");
    QTest::newRow("yes") << EnglishFlag << true << english;
    QTest::newRow("no") << EnglishFlag << false << english;
    QTest::newRow("sí, in Spanish")
        << SpanishFlag << true
        << QStringLiteral(
               "confirm ¿Borrar la serie «Set A»? Sus intentos quedan en el registro, sin "
               "serie. No se puede deshacer. | Borrar una serie");
}

// Asked first, as nothing brings a set back; once deleted its attempts stay in the log, in no
// set, and the page says there are no sets.
void TestSetsPage::setDeletedOnlyWhenTheUserSaysYes()
{
    QFETCH(int, languageFlag);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    SetsFixture f(languageFlag);
    // The answer is set before the click, as the question is asked and answered within it.
    f.notifier.confirmAnswer = yes;
    f.open();
    auto* button = f.window->findChild<QPushButton*>(QStringLiteral("cmdBorrarSerie"));
    QVERIFY(button->isEnabled());
    QSignalSpy removed(f.log.get(), &AttemptLog::setRemoved);
    button->click();
    QCOMPARE(f.notifier.log, QStringList{question});
    // After a no, nothing is removed and no signal comes, so only a yes is waited for.
    if (yes)
        QVERIFY(removed.wait(5000));
    QCOMPARE(f.storedSets().size(), yes ? 0 : 1);
    QCOMPARE(f.label("lblSinSeries")->isVisible(), yes);
    QCOMPARE(button->isEnabled(), !yes);
    // The attempts are read anew from the log: all six remain either way, and only a yes takes
    // their place in the set from them.
    QSignalSpy read(f.log.get(), &AttemptLog::attemptsLoaded);
    f.log->requestAttempts();
    QVERIFY(read.wait(5000));
    const QList<Attempt> attempts = read.last().first().value<QList<Attempt>>();
    QCOMPARE(attempts.size(), 6);
    for (const Attempt& attempt : attempts)
        QCOMPARE(attempt.setPlace.has_value(), !yes);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so what moc makes
// of it is included here, after the declaration.
QTEST_MAIN(TestSetsPage)
#include "tst_setspage.moc"
