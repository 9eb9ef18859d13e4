/*
 * Checks the large display as part of the whole program: the tests drive a Form1Fixture with short
 * scripts of entries, buttons and ticks, then compare the display with the main window. Keys sent
 * to the display must act as the main window's buttons do. The fixture holds plain pointers to the
 * options store, attempt log and round dialogs, so tests that need them declare them before the
 * fixture, to outlive it, and set them before first using the window.
 */
#include "form1fixture.h"
#include "roundwindow/rounddialogs.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QSettings>
#include <QTest>

using namespace tavesko;

namespace {

// Goes through the menu action, as a user does, and relies on the window being there by the time
// trigger() returns.
QWidget* openDisplay(Form1Fixture& f)
{
    f.window().findChild<QAction*>(QStringLiteral("mnuPantallaGrandeItem"))->trigger();
    return f.window().largeDisplay();
}

QString shown(QWidget* display)
{
    return display->findChild<QLabel*>(QStringLiteral("figures"))->text();
}

// The main window has a space where the display has a colon: "+00 02" becomes "+00:02", so that
// both compare as text.
QString mainFigures(Form1Fixture& f)
{
    return f.figures().replace(QLatin1Char(' '), QLatin1Char(':'));
}

QColor colourOf(QWidget* display)
{
    return display->findChild<QLabel*>(QStringLiteral("figures"))
        ->palette()
        .color(QPalette::WindowText);
}

// Whatever differs from the application's usual text colour counts as the warning, so no exact
// colour is fixed here.
bool inWarningColour(QWidget* display)
{
    return colourOf(display) != QPalette().color(QPalette::WindowText);
}

QColor mainColour(Form1Fixture& f)
{
    return f.find<QLabel>(QStringLiteral("Label4"))->palette().color(QPalette::WindowText);
}

// A hidden line gives an empty string whatever text it still holds. A line in a hidden display
// counts as hidden too, so the display must be open.
QString problemLine(QWidget* display)
{
    const QLabel* line = display->findChild<QLabel*>(QStringLiteral("problem"));
    return line->isVisible() ? line->text() : QString();
}

// Chooses the given round at once, as the user would in the round dialog; scores nothing.
class PlannedRound final : public RoundDialogs {
public:
    // To be filled in before the round's menu action is triggered, as chooseRound() hands out a
    // copy.
    Round plan;
    std::optional<Round> chooseRound(QWidget*, int) override { return plan; }
    Round scoreRound(QWidget*, const Round& round, int, ScoresTyped) override { return round; }
};

} // namespace

class TestLargeDisplayForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notMadeUntilOpened();
    void menuTextInBothLanguages_data();
    void menuTextInBothLanguages();
    void followsTheMainWindow();
    void overtimeCountedInBothWindows_data();
    void overtimeCountedInBothWindows();
    void keysPressTheMainWindowsButtons_data();
    void keysPressTheMainWindowsButtons();
    void placeRemembered();
    void roundAndProblemShown();
};

void TestLargeDisplayForm::notMadeUntilOpened()
{
    Form1Fixture f;
    f.run(QStringLiteral("type 10; start; ticks 5x0.5; stop"));
    QVERIFY(!f.window().largeDisplay());
    QVERIFY(!f.window().findChild<QLabel*>(QStringLiteral("figures")));
    QWidget* display = openDisplay(f);
    QVERIFY(display);
    QVERIFY(display->isVisible());
    // Once made, it is the same window each time.
    display->close();
    QCOMPARE(openDisplay(f), display);
}

void TestLargeDisplayForm::menuTextInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    // G is the mnemonic in both languages; tst_largedisplayonx11.cpp types it to open the display
    // from the English menu.
    QTest::newRow("Spanish") << "spanish"
                             << "Pantalla &grande";
    QTest::newRow("English") << "english"
                             << "Lar&ge display";
}

void TestLargeDisplayForm::menuTextInBothLanguages()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    Form1Fixture f;
    f.run(language);
    QCOMPARE(f.window().findChild<QAction*>(QStringLiteral("mnuPantallaGrandeItem"))->text(), text);
}

// Opened in the middle of a countdown it shows what the main window shows, and goes on with it:
// the ticks, the warning colour in the last ten seconds, the end and what a Stop leaves.
void TestLargeDisplayForm::followsTheMainWindow()
{
    QSettings store(QTemporaryDir().filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    Form1Fixture f;
    f.optionsStore = &store;
    f.window().findChild<QAction*>(QStringLiteral("mnuAvisoItem"))->setChecked(true);
    f.run(QStringLiteral("type 75; start; tick 0.5"));
    QWidget* display = openDisplay(f);
    // 74.5 s are left here, and the figures round up.
    QCOMPARE(shown(display), QStringLiteral("01:15"));
    // After 61.5 s in all, 13.5 s are left: shown as 00:14, still outside the last ten seconds.
    f.run(QStringLiteral("tick 1; tick 60"));
    QCOMPARE(shown(display), mainFigures(f));
    QCOMPARE(shown(display), QStringLiteral("00:14"));
    QVERIFY(!inWarningColour(display));
    // Another 5 s leave 8.5 s, shown as 00:09, and now the warning colour is due.
    f.run(QStringLiteral("tick 5"));
    QCOMPARE(shown(display), QStringLiteral("00:09"));
    QVERIFY(inWarningColour(display));
    f.run(QStringLiteral("stop"));
    QCOMPARE(shown(display), mainFigures(f));
    f.run(QStringLiteral("type 30; start; tick 0.1"));
    QCOMPARE(shown(display), QStringLiteral("00:30"));
    QVERIFY(!inWarningColour(display));
    f.run(QStringLiteral("tick 31"));
    QCOMPARE(shown(display), mainFigures(f));
}

void TestLargeDisplayForm::overtimeCountedInBothWindows_data()
{
    QTest::addColumn<bool>("openedPastZero");
    QTest::newRow("opened before the Start") << false;
    QTest::newRow("opened in the overtime") << true;
}

// With Count on past zero, both windows count the overtime up after the alarm in its colour, stop
// on the Stop's own reading, which the attempt log keeps, and show the countdown again at the next
// Start.
void TestLargeDisplayForm::overtimeCountedInBothWindows()
{
    QFETCH(bool, openedPastZero);
    // The folder comes first and the fixture last. Destruction runs the other way, so the fixture
    // goes before the log it points to, and the log before the folder holding its file.
    QTemporaryDir logDir;
    const QString path = logDir.filePath(QStringLiteral("attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;
    f.window().findChild<QAction*>(QStringLiteral("mnuContarItem"))->trigger();
    const QColor usual = mainColour(f);
    // In the second row the display stays null until the overtime is under way, so it has to pick
    // up a count it did not see begin.
    QWidget* display = openedPastZero ? nullptr : openDisplay(f);
    f.run(QStringLiteral("type 3; start; ticks 3x1"));
    QVERIFY(f.notifier.log.last().contains(QLatin1String("Time expired")));
    auto* overtime = f.window().findChild<QTimer*>(QStringLiteral("OvertimeTimer"));
    // Fires the timer every half second, so secondsPast(2) is four firings. The later 61 s bring
    // the total to 63, which checks the carry into minutes.
    const auto secondsPast = [&](int seconds) {
        for (int half = 0; half < 2 * seconds; ++half)
            f.fire(overtime, 0.5);
    };
    secondsPast(2);
    if (openedPastZero)
        display = openDisplay(f);
    QCOMPARE(f.figures(), QStringLiteral("+00 02"));
    QCOMPARE(shown(display), QStringLiteral("+00:02"));
    QVERIFY(mainColour(f) != usual);
    QCOMPARE(colourOf(display), mainColour(f));
    secondsPast(61);
    QCOMPARE(f.figures(), QStringLiteral("+01 03"));
    QCOMPARE(shown(display), QStringLiteral("+01:03"));

    // The clock moves without a firing, so both windows still show 63 s when Space arrives. The
    // Stop has to take its own reading of 64.3 s, shown as +01 04.
    f.clock.advance(1.3);
    QTest::keyClick(display, Qt::Key_Space);
    QVERIFY(!overtime->isActive());
    QCOMPARE(f.figures(), QStringLiteral("+01 04"));
    QCOMPARE(shown(display), mainFigures(f));
    QCOMPARE(colourOf(display), mainColour(f));

    QTest::keyClick(display, Qt::Key_Return);
    QCOMPARE(shown(display), QStringLiteral("00:03"));
    QCOMPARE(shown(display), mainFigures(f));
    QCOMPARE(mainColour(f), usual);
    QVERIFY(!inWarningColour(display));
    // Closing ends the countdown that Return has just started, the second attempt. The writes must
    // be waited for before another store reads the same file.
    f.window().close();
    log.waitForWrites();
    const QList<Attempt> stored = SqliteAttemptStore(path).attempts();
    QCOMPARE(stored.size(), 2);
    // The overtime belongs to the stopped attempt, here last in the list; the one cut short by
    // closing had no time to pass zero.
    QCOMPARE(static_cast<int>(stored.last().overtimeSeconds), 64);
}

void TestLargeDisplayForm::keysPressTheMainWindowsButtons_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("ticking");
    QTest::newRow("Enter starts from the entry")
        << "type 90" << int(Qt::Key_Return) << "01:30" << true;
    QTest::newRow("Enter restarts a running one")
        << "type 90; start; tick 20" << int(Qt::Key_Enter) << "01:30" << true;
    // 90 - 20.5 = 69.5 s left, rounded up to 70, hence 01:10.
    QTest::newRow("Space stops") << "type 90; start; tick 20.5" << int(Qt::Key_Space) << "01:10"
                                 << false;
    // The 30 s waited after the Stop must not count: the countdown goes on from the same 69.5 s.
    QTest::newRow("R resumes from the Stop")
        << "type 90; start; tick 20.5; stop; wait 30" << int(Qt::Key_R) << "01:10" << true;
    // No Stop has left any time to resume from, so the countdown ends at 00:00 instead of starting
    // from the typed 90 s.
    QTest::newRow("R before any Stop runs out at once")
        << "type 90" << int(Qt::Key_R) << "00:00" << false;
}

// Each key does what the button does in the main window: the figures and the tick say so.
void TestLargeDisplayForm::keysPressTheMainWindowsButtons()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(bool, ticking);
    Form1Fixture f;
    f.run(before);
    QWidget* display = openDisplay(f);
    QTest::keyClick(display, Qt::Key(key));
    // A tick with no time passing brings the figures up to date. The timer is compared only
    // afterwards, since a countdown with nothing left may stop in this very tick.
    if (f.timer()->isActive())
        f.tick(0.0);
    QCOMPARE(f.timer()->isActive(), ticking);
    QCOMPARE(shown(display), after);
    QCOMPARE(shown(display), mainFigures(f));
}

// Its size and place, full screen too, come back in the next run of the program.
void TestLargeDisplayForm::placeRemembered()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("options.ini"));
    const QRect place(40, 60, 640, 360);
    {
        // Each block stands for one run of the program: leaving it destroys the fixture and then
        // the store, which writes out its changes before the next run opens the file.
        QSettings store(path, QSettings::IniFormat);
        Form1Fixture f;
        f.optionsStore = &store;
        QWidget* display = openDisplay(f);
        display->setGeometry(place);
        QTRY_COMPARE(display->geometry(), place);
        // The display is still open at this point, so the exit has to keep its place and also take
        // it off the screen.
        f.run(QStringLiteral("exit"));
        QVERIFY(!display->isVisible());
    }
    {
        QSettings store(path, QSettings::IniFormat);
        Form1Fixture f;
        f.optionsStore = &store;
        QWidget* display = openDisplay(f);
        QTRY_COMPARE(display->geometry(), place);
        QTest::keyClick(display, Qt::Key_F11);
        QTRY_VERIFY(display->isFullScreen());
        // No exit is run this time: the display is closed by itself while full screen, and that
        // state has to be kept as well.
        display->close();
    }
    QSettings store(path, QSettings::IniFormat);
    Form1Fixture f;
    f.optionsStore = &store;
    QTRY_VERIFY(openDisplay(f)->isFullScreen());
}

// The problem the next Start times shows from when it is set, and with it the round's name while
// a round runs; nothing once the round is over and no problem is in hand.
void TestLargeDisplayForm::roundAndProblemShown()
{
    PlannedRound round;
    round.plan.name = QStringLiteral("National final, round 2");
    round.plan.lengthSeconds = 600;
    RoundProblem first;
    first.problem.label = QStringLiteral("Set B 4");
    // The plan's problem has a label other than the one typed below, so the later checks can tell
    // which of the two is shown.
    round.plan.problems = {first};
    Form1Fixture f;
    f.roundDialogs = &round;
    QWidget* display = openDisplay(f);
    QCOMPARE(problemLine(display), QString());

    f.window().findChild<QAction*>(QStringLiteral("mnuSiguienteProblemaItem"))->trigger();
    // The dialog has to be still open when trigger() returns, to be found and filled in here.
    auto* dialog = f.window().findChild<QDialog*>(QStringLiteral("NextProblemDialog"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>()->setText(QStringLiteral("Problemist 2024, 17"));
    dialog->accept();
    QCOMPARE(problemLine(display), QStringLiteral("Problemist 2024, 17"));
    QCOMPARE(display->windowTitle(), f.window().windowTitle());

    // chooseRound() answers at once, so the round is already running when trigger() returns; one
    // second off 600 leaves 09:59.
    f.window().findChild<QAction*>(QStringLiteral("mnuRondaItem"))->trigger();
    f.tick(1);
    QCOMPARE(shown(display), QStringLiteral("09:59"));
    // The typed problem is shown rather than the plan's "Set B 4", after the round's name.
    QCOMPARE(problemLine(display), QStringLiteral("National final, round 2 – Problemist 2024, 17"));
    f.window().findChild<QAction*>(QStringLiteral("mnuTerminadoItem"))->trigger();
    QVERIFY(!f.timer()->isActive());
    // Only the round's name has to be gone; what else the line may show is left open.
    QVERIFY(!problemLine(display).contains(QStringLiteral("National final")));
}

QTEST_MAIN(TestLargeDisplayForm)
#include "tst_largedisplayform.moc"
