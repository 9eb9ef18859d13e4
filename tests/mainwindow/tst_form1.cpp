/*
 * Drives a Form1 window through its controls, menus and timers and compares what it shows and asks
 * for with fixed expectations. Each test, and each data row of one, builds its own Form1Fixture,
 * so nothing carries over from one to the next. Countdown time advances through the fixture's
 * ticks and waits instead of the test sitting out the seconds. The fixture's notifier, help and
 * screenAwake members log what the window asked for, and the tests compare those logs in order.
 * Settings are given before the first use of the window and read back from the fixture after the
 * end.
 */
#include "form1fixture.h"
#include "mainwindow/form1layout.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace tavesko;

namespace {

// The padding spaces are part of the text and are compared exactly. The English row of
// eachLanguageSetsAllTexts_data spells the same text out again, so the two have to change
// together.
const QString ExpiredEnglish = QStringLiteral("            Time expired         ");

// Finds a menu command by object name. A name that matches nothing gives null, which the callers
// use unchecked, so a misspelt name here crashes the test instead of failing it.
QAction* action(Form1Fixture& f, const char* name)
{
    // The names include "mnuEspañolItem", whose ñ takes two bytes in UTF-8. Read as Latin-1 it
    // would become two characters and the command would not be found.
    return f.window().findChild<QAction*>(QString::fromUtf8(name));
}

// The counterpart of action() for whole menus, with the same unchecked null for an unknown name.
// The menu names passed here are plain ASCII, so Latin-1 is enough.
QMenu* menu(Form1Fixture& f, const char* name)
{
    return f.window().findChild<QMenu*>(QLatin1String(name));
}

// The sixteen language-dependent texts as the window shows them, in the order they are set.
QStringList shownTexts(Form1Fixture& f)
{
    // The two message texts and their two titles have no control on the form that shows them, so
    // they are read from the countdown's variables.
    const CountdownVariables& vars = f.window().countdownVariables();
    // The lists in eachLanguageSetsAllTexts_data are compared with this one position by position:
    // a text added or moved here has to be added or moved there as well.
    return {action(f, "mnuAcerdadeItem")->text(),
            menu(f, "mnuAyudaItem")->title(),
            action(f, "mnuContenidoItem")->text(),
            menu(f, "mnuIdiomaItem")->title(),
            action(f, "mnuSalirItem")->text(),
            f.entry()->toolTip(),
            f.button("Command1")->toolTip(),
            f.button("Command2")->toolTip(),
            f.button("Command3")->toolTip(),
            f.button("Command4")->toolTip(),
            f.window().windowTitle(),
            f.find<QLabel>(QStringLiteral("Label5"))->text(),
            vars.MsgNeedNumber.toText(),
            vars.TitleError.toText(),
            vars.MsgExpired.toText(),
            vars.TitleWarning.toText()};
}

// Needed before any test that relies on keyboard focus, since a widget has the application's focus
// only in the active window.
void showActive(Form1Fixture& f)
{
    f.window().show();
    QApplication::setActiveWindow(&f.window());
    // QVERIFY returns from this helper only. If the window never becomes active the test is marked
    // as failed, but its remaining lines still run.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table of rows for the slot of the same name, which then runs once per
// row.
class TestForm1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadShowsDesignFigures();
    void languageComesFromSettingsFile_data();
    void languageComesFromSettingsFile();
    void eachLanguageSetsAllTexts_data();
    void eachLanguageSetsAllTexts();
    void fixedTextsNeverChange();
    void pictureButtonsAreNamedByTheirTooltips();
    void switchingLanguageDuringCountdownChangesOnlyTexts();

    void entryChangesReachTheCountdown();
    void buttonsAndTimerDriveTheCountdown();
    void enterInEntryStarts();
    void focusRestsOnStopWhileCounting_data();
    void focusRestsOnStopWhileCounting();
    void emptiedEntryTakesTheDigitsTypedNext();
    void checkpointTimerRunsOnlyPastTheAlarm();
    void enterInAnInactiveWindowBringsTheKeyboardBack();
    void lettersAskForANumberAndChangeNothing();
    void ticksGoOnBehindTheNeedNumberMessage();
    void minimisedWindowAtExpiryAsksForAttention();
    void screenStaysAwakeOnlyWhileCounting_data();
    void screenStaysAwakeOnlyWhileCounting();

    void endWhileABoxWaitsWritesSettings_data();
    void endWhileABoxWaitsWritesSettings();
    void ctrlXInFocusedEntryExits();
    void failedSettingsWriteStillEnds();
    void accessKeysOpenMenus_data();
    void accessKeysOpenMenus();

    void helpCommandAsksForHelpInCurrentLanguage();

    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void windowIsFixedWithoutMaximise();
    void figuresFitTheirLabels_data();
    void figuresFitTheirLabels();
    void facesAreTheOnesTheDesignFacesResolveTo_data();
    void facesAreTheOnesTheDesignFacesResolveTo();
};

void TestForm1::loadShowsDesignFigures()
{
    Form1Fixture f;
    QCOMPARE(f.figures(), QStringLiteral("05 00"));
    QCOMPARE(f.entry()->text(), QStringLiteral("300"));
    // At load the value is the number 300, not the text of the entry. Once the entry is edited the
    // countdown holds text, as entryChangesReachTheCountdown checks.
    QCOMPARE(f.window().countdownVariables().EntryValue, LooseValue(300.0));
    QVERIFY(!f.timer()->isActive());
    // In milliseconds, so a running countdown is refreshed about ten times a second.
    QCOMPARE(f.timer()->interval(), 100);
    QVERIFY(f.entry()->isEnabled());
    QVERIFY(f.notifier.log.isEmpty());
}

void TestForm1::languageComesFromSettingsFile_data()
{
    // Which contents choose which language is the reader's own table; here, that the window
    // shows the language it read.
    QTest::addColumn<bool>("exists");
    // Not used by a row whose "exists" is false: the test then passes the fixture a null pointer,
    // which stands for no settings file at all and not for an empty one.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::newRow("Espanyol") << true << QByteArray("Espanyol\r\n") << 0 << "Tavesko";
    QTest::newRow("English") << true << QByteArray("English\r\n") << 1 << "Dorvane";
    QTest::newRow("missing") << false << QByteArray() << 1 << "Dorvane";
}

void TestForm1::languageComesFromSettingsFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, languageFlag);
    QFETCH(QString, title);
    Form1Fixture f(exists ? &content : nullptr);
    QCOMPARE(f.window().LanguageFlag(), languageFlag);
    QCOMPARE(f.window().windowTitle(), title);
    // The title of one menu is checked as well as the flag, so a window that reads the language
    // but does not apply it to its menus fails here.
    QCOMPARE(menu(f, "mnuIdiomaItem")->title(),
             languageFlag == 1 ? QStringLiteral("&Language") : QStringLiteral("&Idioma"));
}

void TestForm1::eachLanguageSetsAllTexts_data()
{
    QTest::addColumn<QByteArray>("settings");
    // The texts in the order shownTexts() returns them.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << QByteArray("English\r\n")
                             << QStringList{"&About...",
                                            "&Help",
                                            "&Contents",
                                            "&Language",
                                            "E&xit",
                                            "Enter time in seconds",
                                            "Begin",
                                            "Stop",
                                            "Exit",
                                            "Resume",
                                            "Dorvane",
                                            "Total time in seconds",
                                            "Please enter a number",
                                            "Dorvane error",
                                            "            Time expired         ",
                                            "Dorvane warning"};
    QTest::newRow("Spanish") << QByteArray("Espanyol\r\n")
                             << QStringList{"Ace&rca de...",
                                            "&Ayuda",
                                            "&Contenido",
                                            "&Idioma",
                                            "&Salir",
                                            "Introduzca el tiempo deseado en segundos",
                                            "Iniciar",
                                            "Parar",
                                            "Salir",
                                            "Reanudar",
                                            "Tavesko",
                                            "Tiempo en segundos:",
                                            QString::fromUtf8("Debe introducir un número"),
                                            "Error de Tavesko",
                                            "         Tiempo agotado         ",
                                            "Aviso de Tavesko"};
}

// Goes from the row's language to the other and back. Since there is one row for each language,
// every text is checked both at load and after a switch, in English and in Spanish.
void TestForm1::eachLanguageSetsAllTexts()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, expected);
    Form1Fixture f(&settings);
    QCOMPARE(shownTexts(f), expected);

    // The other language and back again: every text follows.
    const bool english = f.window().LanguageFlag() == 1;
    // Triggers the command of the language that is not on show: with the flag at 1 the window is
    // in English, so the Spanish command is chosen.
    action(f, english ? "mnuEspañolItem" : "mnuEnglishItem")->trigger();
    // This passes as soon as one text differs. That all of them arrive in the other language is
    // settled by the other row, whose way back ends in that language.
    QVERIFY(shownTexts(f) != expected);
    action(f, english ? "mnuEnglishItem" : "mnuEspañolItem")->trigger();
    QCOMPARE(shownTexts(f), expected);
    // Choosing the language already shown changes nothing.
    action(f, english ? "mnuEnglishItem" : "mnuEspañolItem")->trigger();
    QCOMPARE(shownTexts(f), expected);
}

// The first menu's title and the names of the two languages are the same in both languages, so a
// user can find their own language whichever one is on show.
void TestForm1::fixedTextsNeverChange()
{
    Form1Fixture f;
    for (const char* item : {"mnuEspañolItem", "mnuEnglishItem"}) {
        action(f, item)->trigger();
        QCOMPARE(menu(f, "mnuPelmoItem")->title(), QStringLiteral("&Pelmo"));
        QCOMPARE(action(f, "mnuEnglishItem")->text(), QStringLiteral("E&nglish"));
        QCOMPARE(action(f, "mnuEspañolItem")->text(), QString::fromUtf8("&Español"));
        // The figures belong to the countdown, so a change of language has to leave them as they
        // are.
        QCOMPARE(f.figures(), QStringLiteral("05 00"));
    }
}

void TestForm1::pictureButtonsAreNamedByTheirTooltips()
{
    Form1Fixture f;
    for (const char* item : {"mnuEspañolItem", "mnuEnglishItem"}) {
        action(f, item)->trigger();
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
            QPushButton* button = f.button(name);
            // A button with only a picture gives a screen reader nothing to say. Its accessible
            // name has to repeat the tooltip, and to follow it at each change of language.
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->accessibleName(), button->toolTip());
        }
    }
}

void TestForm1::switchingLanguageDuringCountdownChangesOnlyTexts()
{
    const QByteArray spanish("Espanyol\r\n");
    Form1Fixture f(&spanish);
    f.entry()->setText(QStringLiteral("2"));
    f.button("Command1")->click();
    f.tick(0.3);
    const QString figures = f.figures();
    // A copy, so that it keeps the values from before the switch. "after" below is a reference to
    // the live variables.
    const CountdownVariables before = f.window().countdownVariables();

    action(f, "mnuEnglishItem")->trigger();
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Dorvane"));
    QCOMPARE(f.figures(), figures);
    QVERIFY(f.timer()->isActive());
    QVERIFY(!f.entry()->isEnabled());
    const CountdownVariables& after = f.window().countdownVariables();
    // An unchanged end time means the switch neither restarted nor stretched the countdown.
    QCOMPARE(after.EndTime, before.EndTime);
    QCOMPARE(after.SecondsText, before.SecondsText);

    // Drops the beep of Start, so that the comparison below sees the alarm alone.
    f.notifier.log.clear();
    // Of the 2 seconds 0.3 + 1.5 = 1.8 have now passed. The alarm is expected with the remaining
    // 0.2 seconds, which already round to zero, and in the language chosen during the countdown.
    f.tick(1.5);
    QCOMPARE(
        f.notifier.log,
        QStringList({"beep", QStringLiteral("message %1 | Dorvane warning").arg(ExpiredEnglish)}));
}

void TestForm1::entryChangesReachTheCountdown()
{
    Form1Fixture f;
    // The key lands after the digits already there, giving "300x". The countdown takes it as
    // typed; whether it is a number is judged only at Start.
    QTest::keyClicks(f.entry(), QStringLiteral("x"));
    QCOMPARE(f.window().countdownVariables().EntryValue, LooseValue(QStringLiteral("300x")));
    f.entry()->setText(QStringLiteral("45"));
    QCOMPARE(f.window().countdownVariables().EntryValue, LooseValue(QStringLiteral("45")));
    // The entry does not stay empty: it puts "1" back, and the countdown has to receive that "1"
    // and not the empty text.
    f.entry()->clear();
    QCOMPARE(f.entry()->text(), QStringLiteral("1"));
    QCOMPARE(f.window().countdownVariables().EntryValue, LooseValue(QStringLiteral("1")));
}

void TestForm1::buttonsAndTimerDriveTheCountdown()
{
    Form1Fixture f;
    // run() takes several steps in one text, separated by semicolons, and carries them out in
    // order.
    f.run(QStringLiteral("type 90; start"));
    QCOMPARE(f.figures(), QStringLiteral("01 30"));
    QVERIFY(f.timer()->isActive());
    QVERIFY(!f.entry()->isEnabled());

    f.run(QStringLiteral("tick 0.1"));
    // 89.9 seconds remain. The figures round to the nearest second, so they still show 90, as 01
    // 30.
    QCOMPARE(f.figures(), QStringLiteral("01 30"));
    f.run(QStringLiteral("tick 16.6"));
    // 16.7 seconds have passed in all, which leaves 73.3; rounded to 73 that is 01 13.
    QCOMPARE(f.figures(), QStringLiteral("01 13"));

    f.run(QStringLiteral("stop"));
    QVERIFY(!f.timer()->isActive());
    QVERIFY(f.entry()->isEnabled());
    // Stop keeps the rounded 73 that the figures showed, not the exact 73.3.
    QCOMPARE(f.window().countdownVariables().PausedSeconds, LooseValue(73.0));

    // The clock moves on 30 seconds while the countdown is stopped. Resume has to count from the
    // kept 73, so these seconds must not be taken off.
    f.run(QStringLiteral("wait 30; resume"));
    QVERIFY(f.timer()->isActive());
    QVERIFY(!f.entry()->isEnabled());
    f.run(QStringLiteral("tick 0.2"));
    // 73 - 0.2 = 72.8, which rounds to 73. Had the 30 seconds of waiting counted, the figures
    // would read 00 43.
    QCOMPARE(f.figures(), QStringLiteral("01 13"));
    // One beep each for Start, Stop and Resume; the ticks add none.
    QCOMPARE(f.notifier.log, QStringList({"beep", "beep", "beep"}));
}

void TestForm1::enterInEntryStarts()
{
    Form1Fixture f;
    showActive(f);
    f.entry()->setFocus();
    f.entry()->setText(QStringLiteral("75"));
    QTest::keyClick(f.entry(), Qt::Key_Return);
    QCOMPARE(f.notifier.log, QStringList{"beep"});
    // 75 seconds are 1 minute and 15 seconds.
    QCOMPARE(f.figures(), QStringLiteral("01 15"));
    QVERIFY(f.timer()->isActive());
}

void TestForm1::focusRestsOnStopWhileCounting_data()
{
    // The three ways into a running countdown, each of which leaves the focus on a different
    // control unless the window moves it.
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter in the entry") << "enter";
    QTest::newRow("the Start button") << "start";
    QTest::newRow("the Resume button after a Stop") << "resume";
}

// Space presses the button that has the focus: during a countdown it must be Stop, not Resume,
// whose Resume with nothing stopped goes on from 0 seconds and raises the alarm.
void TestForm1::focusRestsOnStopWhileCounting()
{
    QFETCH(QString, how);
    Form1Fixture f;
    showActive(f);
    f.entry()->setText(QStringLiteral("60"));
    if (how == QLatin1String("enter")) {
        f.entry()->setFocus();
        QTest::keyClick(f.entry(), Qt::Key_Return);
    } else {
        // click() does not move the focus by itself. Placing it on Start first makes sure that it
        // is the window that moves it to Stop.
        f.button("Command1")->setFocus();
        f.button("Command1")->click();
    }
    if (how == QLatin1String("resume")) {
        // Resume needs something stopped to go on from, so 5 of the 60 seconds are counted before
        // the Stop.
        f.tick(5.0);
        f.button("Command2")->click();
        f.button("Command4")->setFocus();
        f.button("Command4")->click();
    }
    QVERIFY(f.timer()->isActive());
    QCOMPARE(QApplication::focusWidget(), f.button("Command2"));

    // Sent to whatever holds the focus, as a real key would be. The countdown ending without a
    // message in the log shows that the key reached Stop and raised no alarm.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!f.timer()->isActive());
    QVERIFY(!f.notifier.log.join(QLatin1Char(' ')).contains(QLatin1String("message")));
}

// The ticks read the clock while the countdown runs; past the alarm, until the Stop, the checkpoint
// timer does, and only then, so that it wakes nobody while nothing counts.
void TestForm1::checkpointTimerRunsOnlyPastTheAlarm()
{
    // Declared in this order because destruction runs in reverse: the window goes before the log
    // it points to, and the log before the directory that holds its file.
    QTemporaryDir dir;
    AttemptLog log(dir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;
    auto* checkpoints = f.window().findChild<QTimer*>(QStringLiteral("CheckpointTimer"));
    QVERIFY(!checkpoints->isActive());
    f.run(QStringLiteral("type 5; start; tick 1"));
    QVERIFY(!checkpoints->isActive());
    // 1 + 4 seconds reach the 5 of the entry, so the alarm has been raised and the checkpoint
    // timer takes over from the ticks.
    f.run(QStringLiteral("tick 4"));
    QVERIFY(checkpoints->isActive());
    f.run(QStringLiteral("stop"));
    QVERIFY(!checkpoints->isActive());
    // A second countdown past its alarm, because leaving the program, and not only Stop, has to
    // end the checkpoint timer.
    f.run(QStringLiteral("start; tick 5"));
    QVERIFY(checkpoints->isActive());
    f.run(QStringLiteral("exit"));
    QVERIFY(!checkpoints->isActive());
}

// An emptied entry puts back "1", ready to be typed over.
void TestForm1::emptiedEntryTakesTheDigitsTypedNext()
{
    Form1Fixture f;
    showActive(f);
    f.entry()->setFocus();
    f.entry()->selectAll();
    // With the whole text selected, one Backspace empties the entry in a single change.
    QTest::keyClick(f.entry(), Qt::Key_Backspace);
    QCOMPARE(f.entry()->text(), QStringLiteral("1"));
    // The "1" put back has to be selected, so that the "3" replaces it. If it were not, the result
    // would be "130" or "301" instead of "30".
    QTest::keyClicks(f.entry(), QStringLiteral("30"));
    QCOMPARE(f.entry()->text(), QStringLiteral("30"));
    QCOMPARE(f.window().countdownVariables().EntryValue.toText(), QStringLiteral("30"));
}

// The window manager may not have made the window the active one: the entry then has no focus,
// yet Enter in it started the countdown, and the keyboard goes back there after the alarm.
void TestForm1::enterInAnInactiveWindowBringsTheKeyboardBack()
{
    Form1Fixture f;
    showActive(f);
    f.entry()->setFocus();
    // A second window that takes the active state away, so the entry is no longer the
    // application's focus widget.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!f.entry()->hasFocus());
    f.entry()->setText(QStringLiteral("2"));
    // QTest hands the key straight to the given widget, so the entry receives Enter although it
    // has no focus.
    QTest::keyClick(f.entry(), Qt::Key_Return);
    QVERIFY(f.timer()->isActive());
    f.tick(2.0);
    QVERIFY(f.notifier.log.last().startsWith(QStringLiteral("message")));
    // Asks the window for its own focus child, which it remembers while inactive.
    // QApplication::focusWidget() would depend on which window is active.
    QCOMPARE(f.window().focusWidget(), f.entry());
}

void TestForm1::lettersAskForANumberAndChangeNothing()
{
    const QByteArray english("English\r\n");
    Form1Fixture f(&english);
    f.entry()->setText(QStringLiteral("abc"));
    f.button("Command1")->click();
    QCOMPARE(f.notifier.log,
             QStringList({"beep", "message Please enter a number | Dorvane error"}));
    // The failed Start leaves the figures from load in place and the entry open for another try.
    QCOMPARE(f.figures(), QStringLiteral("05 00"));
    QVERIFY(!f.timer()->isActive());
    QVERIFY(f.entry()->isEnabled());
}

void TestForm1::ticksGoOnBehindTheNeedNumberMessage()
{
    // Stop, type letters, Resume, Start: the clock keeps running while the box is open, as it
    // would at the board; the figures go on and the alarm may come on top of the box.
    const QByteArray english("English\r\n");
    Form1Fixture f(&english);
    f.entry()->setText(QStringLiteral("3"));
    f.button("Command1")->click();
    f.tick(0.1);
    f.button("Command2")->click();
    // The entry is disabled while counting, so letters can get into it only while stopped. Resume
    // then works in spite of them, as it goes on from the kept seconds and does not read the
    // entry.
    f.entry()->setText(QStringLiteral("abc"));
    f.button("Command4")->click();
    // Drops what the three clicks above logged.
    f.notifier.log.clear();

    // Called by the notifier while its box is open, so these ticks arrive before the click on
    // Start below has returned. From the kept 3 seconds the first tick leaves 2, shown as 00 02;
    // after the second 0.3 remain, which round to zero and raise the alarm.
    f.notifier.whileOpen = [&f] {
        f.tick(1.0);
        QCOMPARE(f.figures(), QStringLiteral("00 02"));
        f.tick(1.7);
    };
    f.button("Command1")->click();
    // The order shows the nesting: the beep and box of the failed Start come first, then those of
    // the alarm raised while that box was still open.
    QCOMPARE(f.notifier.log,
             QStringList({"beep", "message Please enter a number | Dorvane error", "beep",
                          QStringLiteral("message %1 | Dorvane warning").arg(ExpiredEnglish)}));
    // Both boxes belong to the main window, so that they stand centred on it and above it.
    QCOMPARE(f.notifier.owners, (QList<const QWidget*>{&f.window(), &f.window()}));
    QCOMPARE(f.figures(), QStringLiteral("00 00"));
    QVERIFY(!f.timer()->isActive());
    QVERIFY(f.entry()->isEnabled());
}

void TestForm1::minimisedWindowAtExpiryAsksForAttention()
{
    Form1Fixture f;
    f.window().show();
    f.entry()->setText(QStringLiteral("1"));
    f.button("Command1")->click();
    f.window().showMinimized();
    // The window system may carry out the minimising later, so the state is waited for.
    QTRY_VERIFY(f.window().isMinimized());
    // Being minimised is no reason to ask for attention; only the alarm is.
    QCOMPARE(f.attentionRequests, 0);

    // 0.4 of the 1 second remain, which round to zero, so this one tick raises the alarm.
    f.tick(0.6);
    QCOMPARE(f.attentionRequests, 1);
    QVERIFY(!f.window().isMinimized());
    QVERIFY(f.window().isVisible());
}

void TestForm1::screenStaysAwakeOnlyWhileCounting_data()
{
    QTest::addColumn<QStringList>("steps");
    // The exact sequence expected of the screen lock. Each "hold" is matched by one "release",
    // except where a countdown is still running at the end, as after Resume.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("start then stop")
        << QStringList{"start", "stop"} << QStringList{"hold", "release"};
    QTest::newRow("start runs to expiry")
        << QStringList{"start", "expire"} << QStringList{"hold", "release"};
    QTest::newRow("tick late past zero expires")
        << QStringList{"start", "late past zero"} << QStringList{"hold", "release"};
    QTest::newRow("first tick an hour late expires")
        << QStringList{"start", "an hour late"} << QStringList{"hold", "release"};
    QTest::newRow("stop then resume")
        << QStringList{"start", "stop", "resume"} << QStringList{"hold", "release", "hold"};
    QTest::newRow("exit while counting")
        << QStringList{"start", "exit"} << QStringList{"hold", "release"};
    // Nothing was held, so nothing may be released either.
    QTest::newRow("letters start nothing") << QStringList{"letters", "start"} << QStringList{};
}

void TestForm1::screenStaysAwakeOnlyWhileCounting()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    Form1Fixture f;
    f.entry()->setText(QStringLiteral("5"));
    // A step that matches none of the names below is passed over without an error, so a new row
    // has to use one of them exactly.
    for (const QString& step : steps) {
        if (step == QLatin1String("start"))
            f.button("Command1")->click();
        else if (step == QLatin1String("stop"))
            f.button("Command2")->click();
        else if (step == QLatin1String("resume"))
            f.button("Command4")->click();
        else if (step == QLatin1String("expire"))
            f.tick(5.0);
        else if (step == QLatin1String("late past zero")) {
            // Two ticks on a 5 second countdown: the first leaves half a second, the second comes
            // 4.5 seconds past zero. The screen still has to be released only once.
            f.tick(4.5);
            f.tick(5.0);
        } else if (step == QLatin1String("an hour late"))
            f.tick(3600.0);
        else if (step == QLatin1String("letters"))
            f.entry()->setText(QStringLiteral("abc"));
        else if (step == QLatin1String("exit"))
            f.window().close();
    }
    QCOMPARE(f.screenAwake.log, expected);
}

// The end comes while a handler waits in a box that lives on its stack, as at a logout with the
// About box's not-available box or the need-a-number box open: the window must not destroy that
// box under the handler.
void TestForm1::endWhileABoxWaitsWritesSettings_data()
{
    QTest::addColumn<QString>("owner");
    QTest::newRow("the About box's own box") << "About box";
    QTest::newRow("the main window's own box") << "main window";
}

void TestForm1::endWhileABoxWaitsWritesSettings()
{
    QFETCH(QString, owner);
    Form1Fixture f;
    // Written before the first use of the window, and different from both words the program
    // writes. The "Espanyol" read back at the end must therefore come from the write at the end,
    // not from a file left as it was.
    f.writeSettings("Esperanto");
    f.window().show();
    f.window().findChild<QAction*>(QStringLiteral("mnuAcerdadeItem"))->trigger();
    // Becomes null by itself if the box is destroyed, so the check at the end can tell a destroyed
    // box from a hidden one.
    QPointer<QWidget> about = f.window().aboutBox();
    QVERIFY(about && about->isVisible());
    QSignalSpy ended(&f.window(), &Form1::programEnded);

    f.notifier.boxOnStack = true;
    // Closes the main window while the messageBox() call below has not returned. If the close
    // destroyed the owner, Qt would delete its child box too, although that one lives on the
    // stack.
    f.notifier.whileOpen = [&f] {
        f.window().close();
    };
    // The test calls the notifier directly and so plays the part of the waiting handler, with the
    // box owned by the widget the row names.
    f.notifier.messageBox(owner == QLatin1String("About box") ? about.data() : &f.window(),
                          QStringLiteral("La información del sistema no está disponible"),
                          QString());

    // Ended once: neither held up by the open box nor announced again when the box returns.
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f.window().isVisible());
    QVERIFY(!about || !about->isVisible());
    QCOMPARE(f.settings(), QByteArray("Espanyol\r\n"));
}

void TestForm1::ctrlXInFocusedEntryExits()
{
    Form1Fixture f;
    showActive(f);
    f.entry()->setFocus();
    // With the text selected, Ctrl+X would normally cut it. The unchanged "300" below shows that
    // the key reached the Exit command instead of the entry.
    f.entry()->selectAll();
    QSignalSpy ended(&f.window(), &Form1::programEnded);
    QTest::keyClick(f.entry(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(f.entry()->text(), QStringLiteral("300"));
    QCOMPARE(f.settings(), QByteArray("English\r\n"));
}

void TestForm1::failedSettingsWriteStillEnds()
{
    // A directory where the settings file should be: the write fails, the program still ends.
    Form1Fixture f;
    // The inner directory makes "pelmo.ini" a directory that is not empty, so it can neither be
    // opened for writing nor be removed as an empty one.
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("pelmo.ini/inside")));
    // With nothing readable in its place the window falls back to English, as it does when the
    // file is missing.
    QCOMPARE(f.window().LanguageFlag(), 1);
    QSignalSpy ended(&f.window(), &Form1::programEnded);
    f.window().close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(QFileInfo(f.settingsPath()).isDir());
}

void TestForm1::accessKeysOpenMenus_data()
{
    QTest::addColumn<QByteArray>("settings");
    // The first letter is pressed with Alt and opens a menu of the menu bar; each further letter
    // goes to the menu then open.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("triggered");
    const QByteArray es("Espanyol\r\n");
    const QByteArray en("English\r\n");
    QTest::newRow("Alt+P I N: English") << es << "PIN"
                                        << "mnuEnglishItem";
    QTest::newRow("Alt+P I E: Spanish") << en << "PLE"
                                        << "mnuEspañolItem";
    QTest::newRow("Alt+P S: Salir") << es << "PS"
                                    << "mnuSalirItem";
    QTest::newRow("Alt+P X: Exit") << en << "PX"
                                   << "mnuSalirItem";
    QTest::newRow("Alt+A C: Contenido") << es << "AC"
                                        << "mnuContenidoItem";
    QTest::newRow("Alt+A R: Acerca de") << es << "AR"
                                        << "mnuAcerdadeItem";
    QTest::newRow("Alt+H C: Contents") << en << "HC"
                                       << "mnuContenidoItem";
    QTest::newRow("Alt+H A: About") << en << "HA"
                                    << "mnuAcerdadeItem";
    QTest::newRow("Alt+O V: Siempre visible") << es << "OV"
                                              << "mnuSiempreVisibleItem";
    QTest::newRow("Alt+O A: Aviso") << es << "OA"
                                    << "mnuAvisoItem";
    QTest::newRow("Alt+O P: Repetir la alarma") << es << "OP"
                                                << "mnuRepetirAlarmaItem";
    QTest::newRow("Alt+O R: Registro") << es << "OR"
                                       << "mnuRegistroItem";
    QTest::newRow("Alt+O T: Always on top") << en << "OT"
                                            << "mnuSiempreVisibleItem";
    QTest::newRow("Alt+O W: Warn") << en << "OW"
                                   << "mnuAvisoItem";
    // The same keys lead to different commands in the two languages: O R opens the log in Spanish
    // and repeats the alarm in English. Two items of one menu sharing a letter in either language
    // would break these rows.
    QTest::newRow("Alt+O R: Repeat the alarm") << en << "OR"
                                               << "mnuRepetirAlarmaItem";
    QTest::newRow("Alt+O L: Attempt log") << en << "OL"
                                          << "mnuRegistroItem";
    QTest::newRow("Alt+O G: Pantalla grande") << es << "OG"
                                              << "mnuPantallaGrandeItem";
    QTest::newRow("Alt+O G: Large display") << en << "OG"
                                            << "mnuPantallaGrandeItem";
    QTest::newRow("Alt+O S: Siguiente problema") << es << "OS"
                                                 << "mnuSiguienteProblemaItem";
    QTest::newRow("Alt+O P: Next problem") << en << "OP"
                                           << "mnuSiguienteProblemaItem";
}

void TestForm1::accessKeysOpenMenus()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, keys);
    QFETCH(QString, triggered);
    // The log's item is offered only with a log to open.
    QTemporaryDir logDir;
    AttemptLog log(logDir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    Form1Fixture f(&settings);
    f.attemptLog = &log;
    showActive(f);
    // Counts only the command the row names, so keys that end on a different item fail the test.
    QSignalSpy spy(f.window().findChild<QAction*>(triggered), &QAction::triggered);

    QTest::keyClick(&f.window(), keys.at(0).toLatin1(), Qt::AltModifier);
    for (qsizetype i = 1; i < keys.size(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, qPrintable(QStringLiteral("no menu open before key %1").arg(keys.at(i))));
        // Sent in lower case, as the key gives it without Shift.
        QTest::keyClick(popup, keys.at(i).toLower().toLatin1());
    }
    // The command may be triggered only once the event loop has run again, so the count is waited
    // for.
    QTRY_COMPARE(spy.count(), 1);
}

void TestForm1::helpCommandAsksForHelpInCurrentLanguage()
{
    Form1Fixture f;
    action(f, "mnuContenidoItem")->trigger();
    action(f, "mnuEspañolItem")->trigger();
    action(f, "mnuContenidoItem")->trigger();
    // Each request carries the language flag of its moment: 1 for English, then 0 for Spanish.
    QCOMPARE(f.help.requests, QList<int>({1, 0}));
}

// Every row of the design table names one control of the window, which stands where the row
// says; Label5 and Text1 lie inside Frame1, the others on the window's client area.
void TestForm1::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("parent");
    const QStringList inFrame{QStringLiteral("Label5"), QStringLiteral("Text1")};
    // One row for each entry of the design table, so a control added there is checked without a
    // change here. The positions come from the table itself: the test compares the window with it
    // and does not check the table's own figures.
    for (const TwipsRect& rect : Form1Layout) {
        const QString name = QString::fromLatin1(rect.name);
        QTest::newRow(rect.name) << name << rect.toPixels()
                                 << (inFrame.contains(name) ? QStringLiteral("Frame1") : QString());
    }
}

void TestForm1::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QFETCH(QString, parent);
    Form1Fixture f;
    const QList<QWidget*> controls = f.window().findChildren<QWidget*>(name);
    // More than one match would mean that the name is used twice and that a lookup by name could
    // find the wrong control.
    QCOMPARE(controls.size(), 1);
    // geometry() is relative to the parent, so the position only means something together with the
    // parent checked below.
    QCOMPARE(controls.front()->geometry(), pixels);
    const QWidget* expectedParent = parent.isEmpty() ? f.window().centralWidget() : f.find(parent);
    QCOMPARE(controls.front()->parentWidget(), expectedParent);
    // The design is in twips, 15 to a pixel, which gives a client area of 200 by 175 pixels.
    QCOMPARE(f.window().centralWidget()->size(), QSize(3000 / 15, 2625 / 15));
}

void TestForm1::windowIsFixedWithoutMaximise()
{
    Form1Fixture f;
    f.window().show();
    // Equal limits are what keeps the user from resizing the window.
    QCOMPARE(f.window().minimumSize(), f.window().maximumSize());
    // The menu bar's height is added to the client area. If it were taken out of it instead, the
    // lowest controls would be cut off.
    QCOMPARE(f.window().height(),
             f.window().menuBar()->height() + f.window().centralWidget()->height());
    QVERIFY(!(f.window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.window().windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!f.window().windowIcon().isNull());
}

void TestForm1::figuresFitTheirLabels_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<double>("wait");
    QTest::addColumn<QString>("figures");
    QTest::newRow("05 00") << "300" << 0.0 << "05 00";
    // After 0.1 seconds -0.1 remain. That rounds to zero but keeps its minus sign, which makes the
    // seconds one character longer.
    QTest::newRow("00 -00") << "0" << 0.1 << "00 -00";
    // Minutes and seconds each carry the sign: -70 is -1 minute and -10 seconds.
    QTest::newRow("-01 -10") << "-70" << 0.0 << "-01 -10";
    // 7380 / 60 = 123, a case with three digits for the minutes.
    QTest::newRow("123 minutes") << "7380" << 0.0 << "123 00";
}

void TestForm1::figuresFitTheirLabels()
{
    QFETCH(QString, entry);
    QFETCH(double, wait);
    QFETCH(QString, figures);
    Form1Fixture f;
    f.window().show();
    f.entry()->setText(entry);
    f.button("Command1")->click();
    if (wait > 0)
        f.tick(wait);
    QCOMPARE(f.figures(), figures);
    for (const char* name : {"Label3", "Label4"}) {
        auto* label = f.find<QLabel>(QLatin1String(name));
        const QFontMetricsF metrics(label->font());
        // contentsRect() leaves out the label's frame and margins, so this is the width that the
        // text can really use.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
        // The height of capitals, about that of the digits, is compared and not the full line
        // height: the label may be lower than a line as long as the figures are not cut.
        QVERIFY(metrics.capHeight() <= label->height());
        QVERIFY(label->alignment() & Qt::AlignRight);
        // Two characters have to keep the full 36 points. Longer texts such as "-01" or "123" may
        // be set smaller, provided they fit.
        if (label->text().size() == 2)
            QCOMPARE(label->font().pointSizeF(), 36.0);
    }
}

// The window names the faces it knows the font system picks for its design faces, which is cheaper
// at start than asking for the design faces: the faces shown must be the very ones.
void TestForm1::facesAreTheOnesTheDesignFacesResolveTo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("designFaces");
    QTest::addColumn<double>("pointSize");
    const QStringList arial{QStringLiteral("Arial")};
#if defined(Q_OS_WIN)
    // In order of preference: the font system takes the first of these families that it has.
    const QStringList dialog{QStringLiteral("MS Sans Serif"),
                             QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")};
#else
    const QStringList dialog{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
#endif
    QTest::newRow("minutes") << "Label3" << arial << 36.0;
    QTest::newRow("seconds") << "Label4" << arial << 36.0;
    QTest::newRow("caption") << "Label5" << dialog << 8.25;
    QTest::newRow("entry") << "Text1" << dialog << 8.25;
}

void TestForm1::facesAreTheOnesTheDesignFacesResolveTo()
{
    QFETCH(QString, name);
    QFETCH(QStringList, designFaces);
    QFETCH(double, pointSize);
    Form1Fixture f;
    const QFont shown = f.find(name)->font();
    // Starts from a copy, so that weight and style are the same and only the families and the size
    // can make a difference.
    QFont design = shown;
    design.setFamilies(designFaces);
    design.setPointSizeF(pointSize);
    // QFontInfo tells which family was really picked. The names asked for may differ, which is why
    // QFont::family() would not do here.
    QCOMPARE(QFontInfo(shown).family(), QFontInfo(design).family());
    QCOMPARE(shown.pointSizeF(), pointSize);
}

// Provides main() with a QApplication, which has to exist before any widget is built. The moc file
// is included below because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
