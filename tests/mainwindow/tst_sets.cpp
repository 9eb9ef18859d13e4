/*
 * Takes problem sets through the main window and its set dialog: making one, working through its
 * cycles, turning it off, finding it again in the next run, and refusing a bad source. SetFixture
 * joins a window on the fake clock, the log it writes to, and a second store on the same database
 * file, through which tests put sets in and read the results. The log works in the background, so
 * tests wait for the dialog's list and buttons before using them, and for the log's writes before
 * reading the file. The window's title shows which problem is on; placesOf shows what was
 * recorded.
 */
#include "form1fixture.h"
#include "setwindow/setdialog.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace tavesko;

namespace {

// Given to the fixture as the settings its window starts from. In these tests a Spanish window's
// title ends in "Tavesko" and an English one's in "Dorvane".
const QByteArray Spanish("Espanyol\r\n");
const QByteArray English("English\r\n");

// A main window on the fake clock over a log of its own, its options kept in a file of the test's,
// as a user's are from run to run.
struct SetFixture {
    // The log, the options and the file chooser are put in place before the window is shown, so
    // that it starts with them as in a real run.
    explicit SetFixture(const QByteArray& language = English, const QString& setFile = {})
        : window(&language)
    {
        window.attemptLog = &log;
        window.optionsStore = &options;
        // Stands in for the open file dialog: the queued files go first, one a call, then setFile
        // for each later call. The lambda holds this, so the fixture must stay where it was built.
        window.chooseSetFile = [this, setFile](QWidget*, const QString&, const QString&) {
            return filesToChoose.isEmpty() ? setFile : filesToChoose.takeFirst();
        };
        window.window().show();
    }
    // The log's writes done, its file read as it stands.
    SqliteAttemptStore& file()
    {
        // Without the wait a test could read the file before the last attempt had reached it.
        log.waitForWrites();
        return store;
    }

    // The files the open dialog gives, one each time, before the one given at the start.
    QStringList filesToChoose;
    // The order of these members matters. The directory comes first because the paths are made
    // from it, and the log and options come before the window that points to them. Destruction
    // runs the other way: the store and window go first, and the directory is removed last, when
    // nothing uses its files.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    QSettings options{dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat};
    AttemptLog log{path, &makeSqliteAttemptStore};
    Form1Fixture window;
    SqliteAttemptStore store{path};
};

// Gives each problem the same genre and the set a fixed time in UTC, so nothing depends on the
// clock or time zone. The id is left to insertSet, whose return value the tests keep.
ProblemSet setOf(const QString& name, const QStringList& labels)
{
    ProblemSet set;
    set.name = name;
    set.created = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    for (const QString& label : labels)
        set.problems << SetProblem{.label = label, .genre = Genre::MateIn2};
    return set;
}

// The set dialog, opened from the Options menu, once the log's sets are in its list.
SetDialog* openSetDialog(Form1Fixture& f)
{
    // Returns as soon as the dialog is open; callers that need a set in the list wait for it
    // themselves.
    f.window().findChild<QAction*>(QStringLiteral("mnuSerieItem"))->trigger();
    // One answered before is only hidden until its deletion comes round.
    for (SetDialog* dialog : f.window().findChildren<SetDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The name must be the widget's objectName and T its type or a base of it: findChild gives null
// otherwise, and callers use the result at once.
template <typename T = QWidget>
T* part(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

// The first set in the dialog's list chosen and gone on with, once its attempts are read.
void goOnWithFirstSet(Form1Fixture& f)
{
    SetDialog* dialog = openSetDialog(f);
    QVERIFY(dialog);
    // The list is filled from the log some time after the dialog opens, so a row cannot be chosen
    // straight away.
    QTRY_COMPARE(part<QListWidget>(dialog, "setList")->count() > 0, true);
    part<QListWidget>(dialog, "setList")->setCurrentRow(0);
    auto* goOn = part<QPushButton>(dialog, "goOnButton");
    // The wait is needed because click() does nothing on a disabled button, and the set would then
    // silently not be turned on.
    QTRY_VERIFY(goOn->isEnabled());
    goOn->click();
}

QString title(Form1Fixture& f)
{
    return f.window().windowTitle();
}

// "cycle position label result" of each attempt of the set, oldest first.
QStringList placesOf(SqliteAttemptStore& store, qint64 setId)
{
    // Positions count from 0, though the title counts from 1: "2 0 1 in time" is cycle 2, the
    // first problem, labelled 1, stopped in time. An attempt without a problem shows a dash.
    // setPlace is read unchecked, so the store must return just attempts that have a place.
    QStringList places;
    for (const Attempt& attempt : store.attemptsOfSet(setId))
        places << QStringLiteral("%1 %2 %3 %4")
                      .arg(attempt.setPlace->cycle)
                      .arg(attempt.setPlace->position)
                      .arg(attempt.problem ? attempt.problem->label : QStringLiteral("-"),
                           resultWord(attempt.result));
    return places;
}

} // namespace

// Each test works in a temporary directory of its own, so no log or options pass from one test to
// another.
class TestSets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setMadeInTheDialogIsWorkedThroughTwoCycles();
    void eachStartTimesTheFirstProblemNotDone_data();
    void eachStartTimesTheFirstProblemNotDone();
    void titleShowsThePlaceOnlyWhileASetIsOn_data();
    void titleShowsThePlaceOnlyWhileASetIsOn();
    void nextCycleBegunFromTheDialog();
    void setIsRememberedAcrossRestarts();
    void setRenamedOrRemovedInTheLogIsFollowed();
    void badSourceIsRefusedWithItsLine_data();
    void badSourceIsRefusedWithItsLine();
    void nameTakenFromTheLastFileOpened_data();
    void nameTakenFromTheLastFileOpened();
    void cycleChoicesAreNamedBeforeAnySet_data();
    void cycleChoicesAreNamedBeforeAnySet();
};

// Made from a typed range, each Start times the set's next problem; past the third the second
// cycle begins, and every attempt keeps its place.
void TestSets::setMadeInTheDialogIsWorkedThroughTwoCycles()
{
    SetFixture s;
    Form1Fixture& f = s.window;
    SetDialog* dialog = openSetDialog(f);
    QVERIFY(dialog);
    part<QLineEdit>(dialog, "setName")->setText(QStringLiteral("Set A"));
    // The range is typed with an en dash and gives the labels 1, 2 and 3, hence "3 problems" in
    // the list.
    part<QLineEdit>(dialog, "setRange")->setText(QStringLiteral("1–3"));
    part<QPushButton>(dialog, "makeSetButton")->click();
    QTRY_COMPARE(part<QListWidget>(dialog, "setList")->count(), 1);
    QCOMPARE(part<QListWidget>(dialog, "setList")->item(0)->text(), "Set A (3 problems)");
    auto* goOn = part<QPushButton>(dialog, "goOnButton");
    QTRY_VERIFY(goOn->isEnabled());
    QCOMPARE(part<QLabel>(dialog, "setProgress")->text(), "Cycle 1: 0 of 3 done.");
    QCOMPARE(goOn->text(), "&Go on with cycle 1");
    // With nothing done in cycle 1 the next cycle is not on offer; nextCycleBegunFromTheDialog
    // finds the button enabled after one attempt.
    QVERIFY(!part<QPushButton>(dialog, "beginCycleButton")->isEnabled());
    goOn->click();
    QVERIFY(!dialog->isVisible());

    // The first problem is already shown before the first Start.
    QCOMPARE(title(f), "Set A · 1/3 · cycle 1 – Dorvane");
    QStringList titles;
    // Six attempts make two cycles of three: attempts 0 to 2 are problems 1 to 3 of cycle 1, and
    // attempt 3 is problem 1 of cycle 2. The title is taken while the countdown runs.
    for (int attempt = 0; attempt < 6; ++attempt) {
        f.run(QStringLiteral("type 60; start; tick 1"));
        titles << title(f);
        f.run(QStringLiteral("stop"));
    }
    QCOMPARE(titles,
             (QStringList{"Set A · 1/3 · cycle 1 – Dorvane", "Set A · 2/3 · cycle 1 – Dorvane",
                          "Set A · 3/3 · cycle 1 – Dorvane", "Set A · 1/3 · cycle 2 – Dorvane",
                          "Set A · 2/3 · cycle 2 – Dorvane", "Set A · 3/3 · cycle 2 – Dorvane"}));
    f.window().close();

    const QList<ProblemSet> sets = s.file().sets();
    QCOMPARE(sets.size(), 1);
    // The store can be read directly here, since file() has just waited for the writes and the
    // window is closed.
    QCOMPARE(placesOf(s.store, sets.front().id),
             (QStringList{"1 0 1 in time", "1 1 2 in time", "1 2 3 in time", "2 0 1 in time",
                          "2 1 2 in time", "2 2 3 in time"}));
}

// The rows settle when a problem counts as done. Stopped in time or past its alarm it does;
// interrupted it does not, unless its outcome was marked.
void TestSets::eachStartTimesTheFirstProblemNotDone_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("stopped in time") << "start; tick 1; stop; start; tick 1; stop"
                                     << QStringList{"1 0 1 in time", "1 1 2 in time"};
    // The second Start closes the running attempt as interrupted and times position 0 again; the
    // third Start moves on to position 1.
    QTest::newRow("cut short by a Start while it ran")
        << "start; tick 1; start; tick 1; stop; start; tick 1; stop"
        << QStringList{"1 0 1 interrupted", "1 0 1 in time", "1 1 2 in time"};
    // Resuming goes on with the stopped attempt and adds no row. Cut short afterwards, that
    // attempt changes from in time to interrupted, so its problem is due again.
    QTest::newRow("resumed after its Stop, then cut short")
        << "start; tick 1; stop; resume; tick 1; start; tick 1; stop"
        << QStringList{"1 0 1 interrupted", "1 0 1 in time"};
    // The one second runs out and the count goes on past it. The next Start records the attempt as
    // over time, which counts as done, so position 1 follows without a Stop.
    QTest::newRow("past its alarm, still counting")
        << "type 1; start; wait 2; tick 0.1; type 60; start; tick 1; stop"
        << QStringList{"1 0 1 over time", "1 1 2 in time"};
    // The same steps as in the row before, but with an outcome marked: the attempt is still
    // recorded as interrupted, yet position 1 comes next.
    QTest::newRow("cut short, its outcome marked not solved")
        << "start; tick 1; stop; notsolved; resume; tick 1; start; tick 1; stop"
        << QStringList{"1 0 1 interrupted", "1 1 2 in time"};
}

void TestSets::eachStartTimesTheFirstProblemNotDone()
{
    QFETCH(QString, script);
    QFETCH(QStringList, places);
    SetFixture s;
    // Put straight into the file before the dialog opens, so the dialog finds it as a set from an
    // earlier run.
    const qint64 setId = s.store.insertSet(setOf(QStringLiteral("Set A"), {"1", "2", "3"})).value();
    Form1Fixture& f = s.window;
    goOnWithFirstSet(f);
    // Most scripts type no time of their own; 60 seconds leaves room for their one-second ticks.
    f.entry()->setText(QStringLiteral("60"));
    for (const QString& step : script.split(QStringLiteral("; "))) {
        // Marking an outcome is done through the menu, so this word is handled here and the other
        // steps go to the fixture's run.
        if (step == QLatin1String("notsolved"))
            f.window().findChild<QAction*>(QStringLiteral("mnuNoResueltoItem"))->trigger();
        else
            f.run(step);
    }
    f.window().close();
    QCOMPARE(placesOf(s.file(), setId), places);
}

void TestSets::titleShowsThePlaceOnlyWhileASetIsOn_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("markedNotSolved");
    QTest::addColumn<QString>("off");
    QTest::newRow("English, a range")
        << English << QStringList{"1", "2"} << "Set A · 1/2 · cycle 1 – Dorvane"
        << "Set A · 1/2 · cycle 1 (not solved) – Dorvane"
        << "Dorvane";
    QTest::newRow("Spanish, a range")
        << Spanish << QStringList{"1", "2"} << "Set A · 1/2 · ciclo 1 – Tavesko"
        << "Set A · 1/2 · ciclo 1 (no resuelto) – Tavesko"
        << "Tavesko";
    // The labels 1 and 2 of the rows above only repeat the place and are left out of the title;
    // labels like these follow the cycle.
    QTest::newRow("English, labels of their own")
        << English << QStringList{"Problemist 2024, 17", "Problemist 2024, 18"}
        << "Set A · 1/2 · cycle 1 · Problemist 2024, 17 – Dorvane"
        << "Set A · 1/2 · cycle 1 · Problemist 2024, 17 (not solved) – Dorvane"
        << "Dorvane";
}

// Turned off, the set leaves the title and the next Start as they were before it: no problem, no
// place in a set.
void TestSets::titleShowsThePlaceOnlyWhileASetIsOn()
{
    QFETCH(QByteArray, language);
    QFETCH(QStringList, labels);
    QFETCH(QString, running);
    QFETCH(QString, markedNotSolved);
    QFETCH(QString, off);
    SetFixture s(language);
    s.store.insertSet(setOf(QStringLiteral("Set A"), labels));
    Form1Fixture& f = s.window;
    QCOMPARE(title(f), off);
    goOnWithFirstSet(f);
    QCOMPARE(title(f), running);
    // While a set is on it decides the next problem, so the item for choosing one by hand is off;
    // once the set is turned off and a new attempt started it is available again.
    QVERIFY(
        !f.window().findChild<QAction*>(QStringLiteral("mnuSiguienteProblemaItem"))->isEnabled());
    f.run(QStringLiteral("type 60; start; tick 1"));
    QCOMPARE(title(f), running);
    f.run(QStringLiteral("stop"));
    f.window().findChild<QAction*>(QStringLiteral("mnuNoResueltoItem"))->trigger();
    QCOMPARE(title(f), markedNotSolved);

    SetDialog* dialog = openSetDialog(f);
    QVERIFY(dialog);
    part<QPushButton>(dialog, "noSetButton")->click();
    // The attempt in hand was the set's: its problem stays shown until the next Start.
    QVERIFY(!title(f).contains(QStringLiteral(" · ")));
    // The new attempt clears the title of the set's last problem and its outcome.
    f.run(QStringLiteral("start; tick 1"));
    QCOMPARE(title(f), off);
    QVERIFY(
        f.window().findChild<QAction*>(QStringLiteral("mnuSiguienteProblemaItem"))->isEnabled());
    f.window().close();
    // attempts() gives the newest first: the front is the attempt started after the set was turned
    // off, the back the one timed for the set.
    const QList<Attempt> attempts = s.file().attempts();
    QCOMPARE(attempts.size(), 2);
    QCOMPARE(attempts.front().problem, std::nullopt);
    QCOMPARE(attempts.front().setPlace, std::nullopt);
    QVERIFY(attempts.back().setPlace.has_value());
}

// The second cycle begun before the first is complete starts again at the set's first problem.
void TestSets::nextCycleBegunFromTheDialog()
{
    SetFixture s;
    const qint64 setId = s.store.insertSet(setOf(QStringLiteral("Set A"), {"1", "2", "3"})).value();
    Form1Fixture& f = s.window;
    goOnWithFirstSet(f);
    // One of three problems done leaves cycle 1 incomplete but is enough to allow cycle 2.
    f.run(QStringLiteral("type 60; start; tick 1; stop"));
    SetDialog* dialog = openSetDialog(f);
    QVERIFY(dialog);
    auto* begin = part<QPushButton>(dialog, "beginCycleButton");
    QTRY_VERIFY(begin->isEnabled());
    QCOMPARE(part<QLabel>(dialog, "setProgress")->text(), "Cycle 1: 1 of 3 done.");
    QCOMPARE(begin->text(), "&Begin cycle 2");
    begin->click();
    f.run(QStringLiteral("start; tick 1"));
    QCOMPARE(title(f), "Set A · 1/3 · cycle 2 – Dorvane");
    f.window().close();
    // The second attempt was still running when the window closed, so it is recorded as
    // interrupted. The two problems passed over in cycle 1 leave no rows.
    QCOMPARE(placesOf(s.file(), setId), (QStringList{"1 0 1 in time", "2 0 1 interrupted"}));
}

// The next run goes on where this one left the set, from the options' store; a set the log no
// longer has is forgotten.
void TestSets::setIsRememberedAcrossRestarts()
{
    // SetFixture is not used here, as several runs must share one log file and one options file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    QSettings options(dir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    // The store is a temporary and is gone at the end of this statement, before the first run
    // opens the file.
    const qint64 setId = SqliteAttemptStore(path)
                             .insertSet(setOf(QStringLiteral("Set A"), {"1", "2", "3"}))
                             .value();
    // One run of the program: a new log and window over the same files. The log is declared before
    // the window so that it outlives it, and its writes are awaited after the close so that the
    // next run finds them in the file.
    const auto run = [&](const std::function<void(Form1Fixture&)>& steps) {
        AttemptLog log(path, &makeSqliteAttemptStore);
        Form1Fixture f(&English);
        f.attemptLog = &log;
        f.optionsStore = &options;
        f.window().show();
        steps(f);
        f.window().close();
        log.waitForWrites();
    };
    run([](Form1Fixture& f) {
        goOnWithFirstSet(f);
        f.run(QStringLiteral("type 60; start; tick 1; stop"));
    });
    options.sync();
    // This key holds the id of the set that is on, and is absent when none is.
    QCOMPARE(options.value(QStringLiteral("sets/on")).toLongLong(), setId);
    // Its run ends while the second problem's countdown runs: the log closes it as interrupted.
    run([](Form1Fixture& f) {
        // The set is read back from the log after the window is shown, so its title has to be
        // waited for.
        QTRY_COMPARE(title(f), "Set A · 2/3 · cycle 1 – Dorvane");
        f.run(QStringLiteral("type 60; start; tick 1"));
    });
    run([](Form1Fixture& f) {
        // The interrupted attempt did not finish the second problem, so this run is given 2/3
        // again.
        QTRY_COMPARE(title(f), "Set A · 2/3 · cycle 1 – Dorvane");
        f.run(QStringLiteral("type 60; start; tick 1; stop"));
    });
    SqliteAttemptStore store(path);
    QCOMPARE(placesOf(store, setId),
             (QStringList{"1 0 1 in time", "1 1 2 interrupted", "1 1 2 in time"}));

    // Removed between runs, the set leaves its id behind in the options, which the last run has to
    // clear.
    QVERIFY(store.removeSet(setId));
    run([&options](Form1Fixture& f) {
        // The key is awaited before the title is checked: a plain title alone could just mean that
        // the log has not answered yet.
        QTRY_VERIFY(!options.contains(QStringLiteral("sets/on")));
        QCOMPARE(title(f), "Dorvane");
    });
}

// As the log window's Sets page renames or removes a set: the title follows, and a set removed is
// off and forgotten.
void TestSets::setRenamedOrRemovedInTheLogIsFollowed()
{
    SetFixture s;
    ProblemSet set = setOf(QStringLiteral("Set A"), {"1", "2", "3"});
    // The id is kept in the set, as updateSet and removeSet below must name the stored one.
    set.id = s.store.insertSet(set).value();
    Form1Fixture& f = s.window;
    goOnWithFirstSet(f);
    set.name = QStringLiteral("Tactics");
    // Changed through the log the window is attached to, not through the second store on the file.
    // The title follows later, hence the waiting comparison.
    s.log.updateSet(set);
    QTRY_COMPARE(title(f), "Tactics · 1/3 · cycle 1 – Dorvane");
    QVERIFY(s.options.contains(QStringLiteral("sets/on")));
    s.log.removeSet(set.id);
    QTRY_COMPARE(title(f), "Dorvane");
    QVERIFY(!s.options.contains(QStringLiteral("sets/on")));
    f.run(QStringLiteral("type 60; start; tick 1; stop"));
    f.window().close();
    // The log holds a single attempt, made after the removal, and it must belong to no set.
    QCOMPARE(s.file().attempts().front().setPlace, std::nullopt);
}

// A row fills at most one of the three sources: a range, a typed list or a file. The fault is the
// beginning of the message expected.
void TestSets::badSourceIsRefusedWithItsLine_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fault");
    QTest::newRow("nothing given") << ""
                                   << "" << QByteArray() << "Type a range";
    QTest::newRow("a range reversed") << "300-1"
                                      << "" << QByteArray() << "The range ends before it begins";
    QTest::newRow("a table with a quote left open")
        << ""
        << "" << QByteArray("label,genre\n\"A,mate in 2\n") << "problems.csv: Line 2";
    // The control character is the third line's whole content, after two good labels.
    QTest::newRow("a list with a control character") << ""
                                                     << "1\n2\n\x01\n"
                                                     << QByteArray() << "Line 3";
}

// Nothing of a bad source is made: no set reaches the log.
void TestSets::badSourceIsRefusedWithItsLine()
{
    QFETCH(QString, range);
    QFETCH(QString, list);
    QFETCH(QByteArray, file);
    QFETCH(QString, fault);
    const QTemporaryDir files;
    // The name matters, as the fault of the file row begins with it.
    const QString fileName = files.filePath(QStringLiteral("problems.csv"));
    QFile written(fileName);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(file);
    written.close();
    SetFixture s(English, fileName);
    Form1Fixture& f = s.window;
    SetDialog* dialog = openSetDialog(f);
    QVERIFY(dialog);
    // A name is filled in so that a missing one cannot be the reason for the refusal.
    part<QLineEdit>(dialog, "setName")->setText(QStringLiteral("Set A"));
    part<QLineEdit>(dialog, "setRange")->setText(range);
    part<QPlainTextEdit>(dialog, "setProblemList")->setPlainText(list);
    // The file is written for every row but opened just for the one that has content, so the other
    // rows test their own source.
    if (!file.isEmpty())
        part<QPushButton>(dialog, "openSetFileButton")->click();
    part<QPushButton>(dialog, "makeSetButton")->click();
    const QString shown = part<QLabel>(dialog, "setFault")->text();
    QVERIFY2(!shown.isEmpty(), "no fault shown");
    // Comparing the beginning leaves the rest of the message free to change.
    QVERIFY2(shown.startsWith(fault), qPrintable(shown));
    f.window().close();
    QCOMPARE(s.file().sets(), QList<ProblemSet>());
}

void TestSets::nameTakenFromTheLastFileOpened_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("none typed: the second file's") << ""
                                                   << "Helpmates";
    QTest::newRow("one typed stays") << "Mine"
                                     << "Mine";
}

// A name the dialog filled in from a file, refused or not, gives way to the next file's; one the
// user typed is kept.
void TestSets::nameTakenFromTheLastFileOpened()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    SetFixture s;
    // Writes a file into the fixture's directory and returns its path for the queue of files to
    // choose.
    const auto write = [&s](const char* fileName, const QByteArray& content) {
        const QString path = s.dir.filePath(QLatin1String(fileName));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    };
    // Taken in this order by the two clicks on the open button: first a table refused for its open
    // quote, then a good list of two labels.
    s.filesToChoose = {write("Broken.csv", "label,genre\n\"A,mate in 2\n"),
                       write("Helpmates.txt", "H 1\nH 2\n")};
    SetDialog* dialog = openSetDialog(s.window);
    QVERIFY(dialog);
    part<QLineEdit>(dialog, "setName")->setText(typed);
    auto* open = part<QPushButton>(dialog, "openSetFileButton");
    open->click();
    // With nothing typed the name goes from "Broken" to "Helpmates", the file names without their
    // endings; "Mine" stays through both.
    QCOMPARE(part<QLineEdit>(dialog, "setName")->text(), typed.isEmpty() ? "Broken" : typed);
    open->click();
    QCOMPARE(part<QLineEdit>(dialog, "setName")->text(), name);
    part<QPushButton>(dialog, "makeSetButton")->click();
    s.window.window().close();
    const QList<ProblemSet> sets = s.file().sets();
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets.front().name, name);
    // Two problems, H 1 and H 2: the refused file adds nothing to the set made from the next one.
    QCOMPARE(sets.front().problems.size(), 2);
}

void TestSets::cycleChoicesAreNamedBeforeAnySet_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("goOn");
    QTest::addColumn<QString>("beginCycle");
    QTest::newRow("English") << English << "&Go on with cycle 1"
                             << "&Begin cycle 2";
    QTest::newRow("Spanish") << Spanish << "Se&guir con el ciclo 1"
                             << "&Empezar el ciclo 2";
}

// With no set in the log yet the choices say what they will do once one is made, off meanwhile:
// never two blank buttons.
void TestSets::cycleChoicesAreNamedBeforeAnySet()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, goOn);
    QFETCH(QString, beginCycle);
    SetFixture s(language);
    SetDialog* dialog = openSetDialog(s.window);
    QVERIFY(dialog);
    // Once the log is done, its answer still has to be delivered by the event loop. Without both
    // steps the list could be empty just because the answer had not arrived, and the buttons would
    // be checked too early.
    s.log.waitForWrites();
    QCoreApplication::processEvents();
    QCOMPARE(part<QListWidget>(dialog, "setList")->count(), 0);
    for (const auto& [name, shown] :
         {std::pair("goOnButton", goOn), std::pair("beginCycleButton", beginCycle)}) {
        auto* button = part<QPushButton>(dialog, name);
        QCOMPARE(button->text(), shown);
        QVERIFY(!button->isEnabled());
    }
    s.window.window().close();
}

QTEST_MAIN(TestSets)
#include "tst_sets.moc"
