/*
 * Drives the main window through its menus, entry and buttons, and checks what the options do to
 * the figures, the tones, the alarm and the focus. Tests that need a window build a Form1Fixture
 * of their own and set its stores or flags before they first reach for the window or its items.
 * Time is simulated: a tick or a fired timer carries the seconds that are to pass, so a countdown
 * of a minute runs without waiting. What the program said or sounded is then read back from the
 * fixture's notifier log and its count of warning tones.
 */
#include "form1fixture.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "toolkit/qtnotifier.h"
#include "toolkit/stayontop.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

using namespace tavesko;

namespace {

// The whole content of a settings file, line end included. One test compares the file with these
// bytes after a session, so a changed line end would count as a change.
const QByteArray Spanish("Espanyol\r\n");
const QByteArray English("English\r\n");

// Finds a menu item by its object name, which stays the same in both languages, unlike its text.
// The result is null for an unknown name, and the callers use it without a check, so a renamed
// item crashes the test instead of failing it.
QAction* action(Form1Fixture& f, const QString& name)
{
    return f.window().findChild<QAction*>(name);
}

QTimer* repeatTimer(Form1Fixture& f)
{
    return f.window().findChild<QTimer*>(QStringLiteral("AlarmRepeatTimer"));
}

// The tests compare this with the colour read before the countdown, not with a fixed one, so they
// hold whatever palette the platform gives.
QColor figureColour(Form1Fixture& f)
{
    return f.find<QLabel>(QStringLiteral("Label4"))->palette().color(QPalette::WindowText);
}

// Has to run before a test asks about focus: hasFocus() and focusWidget() tell nothing useful
// until the window is active. A failing QVERIFY here marks the test as failed but leaves only this
// helper; the caller goes on.
void showActive(Form1Fixture& f)
{
    f.window().show();
    QApplication::setActiveWindow(&f.window());
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
}

// Runs a countdown of the given length from the Start button up to its last tick before the
// alarm, the clock moving a second a tick.
void runUpToTheEnd(Form1Fixture& f, int length)
{
    f.entry()->setText(QString::number(length));
    f.button("Command1")->click();
    // One tick fewer than the length: for 3 the loop runs with left at 2 and 1, so one second
    // remains and the caller's next tick of a second brings the alarm.
    for (int left = length - 1; left > 0; --left)
        f.tick(1.0);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. The object has no fields, so nothing passes from one
// test to the next.
class TestOptions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuStandsBetweenPelmoAndAyuda_data();
    void menuStandsBetweenPelmoAndAyuda();
    void optionsAreRememberedApartFromPelmoIni_data();
    void optionsAreRememberedApartFromPelmoIni();
    void alwaysOnTopKeepsTheWindowAbove();
    void alwaysOnTopIsDisabledWhereTheWindowSystemDecides();
    void windowSystemsThatLetAWindowStayOnTop_data();
    void windowSystemsThatLetAWindowStayOnTop();

    void attemptLogOpensInTheWindowsLanguage();
    void attemptLogIsNotOfferedWithoutALog();

    void warningComesOnceTenSecondsBeforeTheEnd_data();
    void warningComesOnceTenSecondsBeforeTheEnd();
    void warningColourLastsUntilStopOrEnd();
    void warningComesAgainAfterAResumeAboveIt();

    void alarmRepeatsWhileTheBoxIsOpen_data();
    void alarmRepeatsWhileTheBoxIsOpen();

    void repeatedAlarmLetsTheRealBoxClose();

    void overtimeCountsOnPastTheAlarm_data();
    void overtimeCountsOnPastTheAlarm();

    void focusGoesBackToTheEntryAfterABox_data();
    void focusGoesBackToTheEntryAfterABox();
    void enterEnterEnterRunsProblems();
};

void TestOptions::overtimeCountsOnPastTheAlarm_data()
{
    QTest::addColumn<bool>("on");
    // After the first, the second and the sixty-third second past the alarm, then at the Stop.
    QTest::addColumn<QStringList>("figures");
    // The readings are 1, 2 and 63 seconds past the alarm, the last shown as +01 03, one minute
    // and three seconds. The Stop comes 1.2 seconds later, at 64.2, shown as +01 04.
    QTest::newRow("counted") << true << QStringList{"+00 01", "+00 02", "+01 03", "+01 04"};
    QTest::newRow("option off") << false << QStringList{"00 00", "00 00", "00 00", "00 00"};
}

// The figures read the clock as the attempt's time does: the overtime stored is the one shown.
void TestOptions::overtimeCountsOnPastTheAlarm()
{
    QFETCH(bool, on);
    QFETCH(QStringList, figures);
    QTemporaryDir logDir;
    const QString path = logDir.filePath(QStringLiteral("attempts.sqlite"));
    // Declared before the fixture, and so destroyed after it: the window holds on to the log for
    // as long as it lives. The directory, declared earlier still, outlasts both.
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;
    if (on)
        action(f, QStringLiteral("mnuContarItem"))->trigger();
    const QColor usual = figureColour(f);
    runUpToTheEnd(f, 3);
    // Takes the last second that runUpToTheEnd left, and so sets off the alarm.
    f.tick(1.0);
    // The alarm and its box as ever, and the figures at zero until the first reading past it.
    QVERIFY(f.notifier.log.last().contains(QLatin1String("Time expired")));
    QCOMPARE(f.figures(), QStringLiteral("00 00"));
    auto* overtime = f.window().findChild<QTimer*>(QStringLiteral("OvertimeTimer"));
    QCOMPARE(overtime->isActive(), on);
    // Lets the given time pass in both rows. With the option on, the overtime timer is fired every
    // half second, so 1.0 means two readings; 0.5 adds up exactly in binary, so the number of
    // steps is certain. With it off the timer is not running, and only the clock moves.
    const auto secondPast = [&](double seconds) {
        if (on)
            for (double step = 0.0; step < seconds; step += 0.5)
                f.fire(overtime, 0.5);
        else
            f.clock.advance(seconds);
    };
    secondPast(1.0);
    QCOMPARE(f.figures(), figures.at(0));
    QCOMPARE(figureColour(f) != usual, on);
    secondPast(1.0);
    QCOMPARE(f.figures(), figures.at(1));
    secondPast(61.0);
    QCOMPARE(f.figures(), figures.at(2));

    // Stopped between two readings, the figures take the Stop's own.
    f.clock.advance(1.2);
    f.button("Command2")->click();
    QCOMPARE(f.figures(), figures.at(3));
    QVERIFY(!overtime->isActive());
    // More time after the Stop must not reach the figures, which stay at the Stop's own reading.
    f.clock.advance(5.0);
    QCOMPARE(f.figures(), figures.at(3));

    // The next Start shows the countdown's own figures in their own colour.
    f.button("Command1")->click();
    QCOMPARE(f.figures(), QStringLiteral("00 03"));
    QCOMPARE(figureColour(f), usual);
    QVERIFY(!overtime->isActive());
    // Closing the window ends the attempt just started, and its record may still be on the way to
    // the file, so the writes are waited for before a second store reads the same file.
    f.window().close();
    log.waitForWrites();
    const QList<Attempt> stored = SqliteAttemptStore(path).attempts();
    QCOMPARE(stored.size(), 2);
    // 1 + 1 + 61 + 1.2 makes 64.2 seconds, cut to 64 by the cast. The row with the option off
    // expects the same: the option changes what is shown, not what is stored. The attempt with the
    // overtime is the last in the list, though it was made first.
    QCOMPARE(static_cast<int>(stored.last().overtimeSeconds), 64);
}

void TestOptions::menuStandsBetweenPelmoAndAyuda_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Spanish") << Spanish << QStringList{"&Pelmo", "&Opciones", "&Ayuda"}
                             << QStringList{"Siempre &visible",
                                            "&Aviso a 10 segundos del final",
                                            "Re&petir la alarma",
                                            "Contar &después del final",
                                            "&Registro de intentos...",
                                            "Pantalla &grande",
                                            "",
                                            "Ronda de &concurso...",
                                            "Problema &terminado",
                                            "",
                                            "&Siguiente problema...",
                                            "Res&uelto",
                                            "&No resuelto",
                                            "Trabajar una s&erie..."};
    QTest::newRow("English") << English << QStringList{"&Pelmo", "&Options", "&Help"}
                             << QStringList{"Always on &top",
                                            "&Warn 10 seconds before the end",
                                            "&Repeat the alarm",
                                            "Count on past &zero",
                                            "Attempt &log...",
                                            "Lar&ge display",
                                            "",
                                            "Solving ro&und...",
                                            "Problem &done",
                                            "",
                                            "Next &problem...",
                                            "&Solved",
                                            "&Not solved",
                                            "Work through a s&et..."};
}

void TestOptions::menuStandsBetweenPelmoAndAyuda()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, items);
    Form1Fixture f(&settings);
    QStringList shownMenus;
    // Walks the bar's own actions in order, so a menu in the wrong place fails as surely as a
    // missing one.
    for (const QAction* top : f.window().menuBar()->actions())
        shownMenus << top->text();
    QCOMPARE(shownMenus, menus);

    const auto* options = f.window().findChild<QMenu*>(QStringLiteral("mnuOpcionesItem"));
    QStringList shownItems;
    QList<bool> checked;
    for (const QAction* item : options->actions()) {
        shownItems << item->text();
        checked << item->isChecked();
    }
    QCOMPARE(shownItems, items);
    // Every option starts off; the log, the round and the problems are commands, not options.
    QCOMPARE(checked, QList<bool>(items.size(), false));
    QVERIFY(!action(f, QStringLiteral("mnuRegistroItem"))->isCheckable());

    // The items follow the language switch with the rest of the window.
    const bool english = f.window().LanguageFlag() == EnglishFlag;
    // Triggers the language not in use, so each row switches to the other one.
    action(f, english ? QStringLiteral("mnuEspañolItem") : QStringLiteral("mnuEnglishItem"))
        ->trigger();
    // The first item serves as the sign of the switch, as its text differs between the two
    // languages.
    QVERIFY(options->actions().first()->text() != items.first());
}

void TestOptions::optionsAreRememberedApartFromPelmoIni_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("always on top") << "mnuSiempreVisibleItem";
    QTest::newRow("warning") << "mnuAvisoItem";
    QTest::newRow("repeated alarm") << "mnuRepetirAlarmaItem";
    QTest::newRow("overtime counted") << "mnuContarItem";
}

void TestOptions::optionsAreRememberedApartFromPelmoIni()
{
    QFETCH(QString, item);
    QTemporaryDir storeDir;
    // Declared outside the block, so that it outlives the first session's window.
    QSettings store(storeDir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    {
        Form1Fixture f(&Spanish);
        f.optionsStore = &store;
        action(f, item)->trigger();
        QVERIFY(action(f, item)->isChecked());
        f.window().close();
        // The option was turned on and the window closed, yet the settings file still holds just
        // the language line it began with.
        QCOMPARE(f.settings(), Spanish);
    }
    // A new QSettings on the same path stands for the next session. Within one process Qt lets
    // such objects see each other's changes at once, so no sync() is needed in between.
    QSettings reread(storeDir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    Form1Fixture next(&English);
    next.optionsStore = &reread;
    QVERIFY(action(next, item)->isChecked());
    // Only the chosen option is on.
    int on = 0;
    for (const char* name :
         {"mnuSiempreVisibleItem", "mnuAvisoItem", "mnuRepetirAlarmaItem", "mnuContarItem"})
        on += action(next, QLatin1String(name))->isChecked() ? 1 : 0;
    // Catches two options stored under one key: turning on one would then bring back both, and the
    // sum would be 2.
    QCOMPARE(on, 1);

    // Turned off again, it stays off.
    action(next, item)->trigger();
    QSettings third(storeDir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    Form1Fixture last;
    last.optionsStore = &third;
    QVERIFY(!action(last, item)->isChecked());
}

void TestOptions::alwaysOnTopKeepsTheWindowAbove()
{
    Form1Fixture f;
    f.window().show();
    QVERIFY(!f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    action(f, QStringLiteral("mnuSiempreVisibleItem"))->trigger();
    QVERIFY(f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags are changed, so this fails if the window is not shown again
    // after the switch. The same holds for turning the option off below.
    QVERIFY(f.window().isVisible());
    // The window keeps its fixed size and title bar buttons.
    QVERIFY(!f.window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    action(f, QStringLiteral("mnuSiempreVisibleItem"))->trigger();
    QVERIFY(!f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(f.window().isVisible());
}

void TestOptions::alwaysOnTopIsDisabledWhereTheWindowSystemDecides()
{
    QTemporaryDir storeDir;
    QSettings store(storeDir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat);
    // Stands for a choice made in an earlier session, so that the item has a stored "on" to
    // disregard.
    store.setValue(QStringLiteral("options/alwaysOnTop"), true);
    Form1Fixture f;
    f.optionsStore = &store;
    f.canStayOnTop = false;
    QAction* item = action(f, QStringLiteral("mnuSiempreVisibleItem"));
    QVERIFY(!item->isEnabled());
    QVERIFY(!item->isChecked());
    QVERIFY(!f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A choice made where it worked is kept for the next session where it works again.
    QVERIFY(store.value(QStringLiteral("options/alwaysOnTop")).toBool());
}

void TestOptions::windowSystemsThatLetAWindowStayOnTop_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("can");
    QTest::newRow("X11") << "xcb" << true;
    QTest::newRow("Windows") << "windows" << true;
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("Wayland") << "wayland" << false;
    // Not the bare name: a check for exactly "wayland" would wrongly let this one through.
    QTest::newRow("Wayland through EGL") << "wayland-egl" << false;
}

void TestOptions::windowSystemsThatLetAWindowStayOnTop()
{
    QFETCH(QString, platform);
    QFETCH(bool, can);
    // The platform's name is passed in, so all the window systems can be checked on whichever one
    // the tests run.
    QCOMPARE(canStayOnTop(platform), can);
}

void TestOptions::attemptLogOpensInTheWindowsLanguage()
{
    QTemporaryDir logDir;
    AttemptLog log(logDir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    Form1Fixture f(&Spanish);
    f.attemptLog = &log;
    // Nothing of the log's window exists before it is asked for.
    QVERIFY(!f.window().attemptLogWindow());
    QAction* item = action(f, QStringLiteral("mnuRegistroItem"));
    item->trigger();
    QWidget* shown = f.window().attemptLogWindow();
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QStringLiteral("Registro de intentos"));
    // Modeless: the main window goes on taking commands.
    QVERIFY(!shown->isModal());

    // Switched while the log's window is open, which must take the new title without being
    // reopened.
    action(f, QStringLiteral("mnuEnglishItem"))->trigger();
    QCOMPARE(shown->windowTitle(), QStringLiteral("Attempt log"));
    // Closed and opened again, it is the same window, still in the language chosen.
    shown->close();
    item->trigger();
    // Compares pointers, so closing may only hide the window. Were it deleted on close, shown
    // would dangle here and in the checks after it.
    QCOMPARE(f.window().attemptLogWindow(), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->windowTitle(), QStringLiteral("Attempt log"));
}

void TestOptions::attemptLogIsNotOfferedWithoutALog()
{
    Form1Fixture f;
    QAction* item = action(f, QStringLiteral("mnuRegistroItem"));
    QVERIFY(!item->isEnabled());
    // A disabled action ignores trigger(), so no window may come of it even when it is called
    // directly.
    item->trigger();
    QVERIFY(!f.window().attemptLogWindow());
}

void TestOptions::warningComesOnceTenSecondsBeforeTheEnd_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("tones");
    QTest::newRow("30 s") << true << 30 << 1;
    // The warning belongs to the passage from above 10 seconds down to 10. A countdown of 11 makes
    // that passage; one of 10 starts on the mark and gives no tone.
    QTest::newRow("11 s, just above") << true << 11 << 1;
    QTest::newRow("10 s, not above") << true << 10 << 0;
    QTest::newRow("5 s") << true << 5 << 0;
    QTest::newRow("option off") << false << 30 << 0;
}

void TestOptions::warningComesOnceTenSecondsBeforeTheEnd()
{
    QFETCH(bool, on);
    QFETCH(int, length);
    QFETCH(int, tones);
    Form1Fixture f;
    if (on)
        action(f, QStringLiteral("mnuAvisoItem"))->trigger();
    f.entry()->setText(QString::number(length));
    f.button("Command1")->click();
    // The tone comes with the figures reading 10, not a tick before.
    if (const double upToEleven = length - 10.6; upToEleven > 0) {
        // Leaves 10.6 seconds, shown as 11; the 0.2 after it leaves 10.4, shown as 10. For a
        // length of 30 the first tick is 19.4 seconds. Lengths of 10 and 5 give a negative value
        // and skip the block.
        f.tick(upToEleven);
        QCOMPARE(f.figures(), QStringLiteral("00 11"));
        QCOMPARE(f.warningTone.plays, 0);
        f.tick(0.2);
        QCOMPARE(f.figures(), QStringLiteral("00 10"));
    }
    QCOMPARE(f.warningTone.plays, tones);
    // Runs on to the alarm, to show that the seconds below 10 add no further tones.
    while (f.timer()->isActive())
        f.tick(1.0);
    QCOMPARE(f.warningTone.plays, tones);
    // The tone is not the beep: the beeps are Start's and the alarm's only.
    QCOMPARE(f.notifier.log.count(QStringLiteral("beep")), 2);
}

void TestOptions::warningColourLastsUntilStopOrEnd()
{
    Form1Fixture f;
    const QColor usual = figureColour(f);
    action(f, QStringLiteral("mnuAvisoItem"))->trigger();
    // Fourteen ticks of the fifteen seconds: the mark at 10 is passed, and one second is left to
    // stop and resume in.
    runUpToTheEnd(f, 15);
    QCOMPARE(f.warningTone.plays, 1);
    QVERIFY(figureColour(f) != usual);

    f.button("Command2")->click();
    QCOMPARE(figureColour(f), usual);
    // Resume goes on within the last ten seconds: the colour again, but no second tone.
    f.button("Command4")->click();
    QVERIFY(figureColour(f) != usual);
    // A short tick, so that the resumed countdown takes a reading without ending: 0.9 seconds
    // remain.
    f.tick(0.1);
    QCOMPARE(f.warningTone.plays, 1);

    // Called while the message box is open. The colour has to be back by then, not only once the
    // box has been closed.
    f.notifier.whileOpen = [&] {
        QCOMPARE(figureColour(f), usual);
    };
    f.tick(1.0);
    // Shows that the box did open, for otherwise the check in whileOpen might never have run.
    QVERIFY(f.notifier.log.last().startsWith(QStringLiteral("message")));
    QCOMPARE(figureColour(f), usual);

    // A new Start warns anew; turning the option off takes the colour away at once.
    runUpToTheEnd(f, 12);
    QCOMPARE(f.warningTone.plays, 2);
    QVERIFY(figureColour(f) != usual);
    action(f, QStringLiteral("mnuAvisoItem"))->trigger();
    QCOMPARE(figureColour(f), usual);
}

void TestOptions::warningComesAgainAfterAResumeAboveIt()
{
    Form1Fixture f;
    const QColor usual = figureColour(f);
    action(f, QStringLiteral("mnuAvisoItem"))->trigger();
    f.entry()->setText(QStringLiteral("60"));
    f.button("Command1")->click();
    // Stops at 60 - 20 = 40 seconds, the figure the second Resume, after the alarm, has to return
    // to.
    f.tick(20.0);
    f.button("Command2")->click();
    f.button("Command4")->click();
    while (f.timer()->isActive())
        f.tick(1.0);
    QCOMPARE(f.warningTone.plays, 1);

    // Back to the 40 seconds of the Stop: the figures in their usual colour, and the warning
    // again as they come to 10.
    f.button("Command4")->click();
    // Leaves 39.9 seconds, still shown as 40, but has the window take a reading and settle its
    // colour.
    f.tick(0.1);
    QCOMPARE(f.figures(), QStringLiteral("00 40"));
    QCOMPARE(figureColour(f), usual);
    while (f.timer()->isActive())
        f.tick(1.0);
    QCOMPARE(f.warningTone.plays, 2);
}

void TestOptions::alarmRepeatsWhileTheBoxIsOpen_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("secondsOpen");
    QTest::addColumn<int>("repeats");
    // With a repeat every 2 seconds, 5 seconds have room for those at 2 and 4. A minute has room
    // for 30, and two minutes give no more, as the repeat stops after the first.
    QTest::newRow("closed after 5 s") << true << 5 << 2;
    QTest::newRow("closed after a minute") << true << 60 << 30;
    QTest::newRow("left open for two minutes") << true << 120 << 30;
    QTest::newRow("option off") << false << 30 << 0;
}

void TestOptions::alarmRepeatsWhileTheBoxIsOpen()
{
    QFETCH(bool, on);
    QFETCH(int, secondsOpen);
    QFETCH(int, repeats);
    Form1Fixture f;
    if (on)
        action(f, QStringLiteral("mnuRepetirAlarmaItem"))->trigger();
    runUpToTheEnd(f, 3);
    // Drops the beep of the Start, so that only the alarm's beep and its repeats are counted.
    f.notifier.log.clear();

    int beepsWhileOpen = 0;
    f.notifier.whileOpen = [&] {
        QTimer* timer = repeatTimer(f);
        QCOMPARE(timer->isActive(), on);
        QCOMPARE(timer->interval(), 2000);
        // Goes through the even seconds up to the one the box is closed at, and leaves early once
        // the timer has stopped itself.
        for (int open = 2; open <= secondsOpen && timer->isActive(); open += 2)
            f.fire(timer, 2.0);
        // Past the minute the repeat has given up by itself.
        if (secondsOpen > 60)
            QVERIFY(!timer->isActive());
        // Takes off the alarm's own beep, sounded before the box: three beeps for 5 seconds mean
        // two repeats.
        beepsWhileOpen = static_cast<int>(f.notifier.log.count(QStringLiteral("beep"))) - 1;
    };
    // The alarm, the open box and whileOpen all run inside this tick, so the count is ready when
    // it returns.
    f.tick(1.0);
    QCOMPARE(beepsWhileOpen, repeats);
    // OK stops it at once, and the program goes on as ever.
    QVERIFY(!repeatTimer(f)->isActive());
    QVERIFY(f.entry()->isEnabled());
    QVERIFY(!f.timer()->isActive());
}

// The toolkit's own box: the repeat runs inside its event loop, and OK still ends that loop.
void TestOptions::repeatedAlarmLetsTheRealBoxClose()
{
    Form1Fixture f;
    int bells = 0;
    // Counts the bells instead of sounding them. The notifier is declared before the window that
    // refers to it, and so outlives it.
    QtNotifier toolkit({}, [&bells] { ++bells; });
    // A window of its own, since it needs the real notifier; the clock, the help and the settings
    // path are still the fixture's.
    Form1 window({.clock = f.clock,
                  .notifier = toolkit,
                  .help = f.help,
                  .settingsPath = f.settingsPath(),
                  .createAboutBox = {},
                  .requestAttention = {}});
    window.findChild<QAction*>(QStringLiteral("mnuRepetirAlarmaItem"))->trigger();
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    auto* repeat = window.findChild<QTimer*>(QStringLiteral("AlarmRepeatTimer"));

    bool answered = false;
    // Queued before the alarm, because the box holds up the caller until it is answered. The zero
    // timer comes due once the box's event loop runs, with the box then the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (int again = 0; again < 2; ++again)
            f.fire(repeat, 2.0);
        QTest::keyClick(box, Qt::Key_Return);
        answered = true;
    });
    // 1.5 seconds carry the countdown of 1 past its end. The call returns only after the box has
    // been closed from the queued function.
    f.fire(window.findChild<QTimer*>(QStringLiteral("Timer1")), 1.5);
    QVERIFY(answered);
    // Start, the alarm, and twice again.
    QCOMPARE(bells, 4);
    QVERIFY(!repeat->isActive());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestOptions::focusGoesBackToTheEntryAfterABox_data()
{
    QTest::addColumn<bool>("fromEntry");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("focusInEntry");
    // The focus goes back to where the start was given: to the entry after Enter, but not after a
    // click on the button. With "abc" no countdown starts, and the box comes at once.
    QTest::newRow("Enter, then the alarm") << true << "2" << true;
    QTest::newRow("Enter, then a number asked for") << true << "abc" << true;
    QTest::newRow("Start button, then the alarm") << false << "2" << false;
}

void TestOptions::focusGoesBackToTheEntryAfterABox()
{
    QFETCH(bool, fromEntry);
    QFETCH(QString, entry);
    QFETCH(bool, focusInEntry);
    Form1Fixture f;
    showActive(f);
    f.entry()->setText(entry);
    if (fromEntry) {
        f.entry()->setFocus();
        QTest::keyClick(f.entry(), Qt::Key_Return);
    } else {
        f.button("Command1")->setFocus();
        f.button("Command1")->click();
    }
    if (f.timer()->isActive()) {
        // The entry gives up the focus while the countdown runs, so finding it there after the box
        // means that it was put back.
        QVERIFY(!f.entry()->hasFocus());
        f.tick(2.0);
    }
    QVERIFY(f.notifier.log.last().startsWith(QStringLiteral("message")));
    QCOMPARE(f.entry()->hasFocus(), focusInEntry);
}

void TestOptions::enterEnterEnterRunsProblems()
{
    Form1Fixture f;
    showActive(f);
    f.entry()->setText(QStringLiteral("2"));
    f.entry()->setFocus();
    for (int problem = 0; problem < 3; ++problem) {
        // Sent to whichever widget has the focus, not to the entry by name, so a focus left
        // elsewhere shows up as a countdown that does not start. The 2 typed once serves all three
        // rounds.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(f.timer()->isActive(), "Enter did not start the next countdown");
        f.tick(2.0);
        QVERIFY(!f.timer()->isActive());
        QCOMPARE(QApplication::focusWidget(), f.entry());
    }
    const QString alarm
        = QStringLiteral("message %1 | Dorvane warning").arg("            Time expired         ");
    // Counts entries equal to the whole text, padding spaces included, so a change to the wording
    // fails here as well as a missing alarm.
    QCOMPARE(f.notifier.log.count(alarm), 3);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
