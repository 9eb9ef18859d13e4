/*
 * Drives the expiry notice and the task bar progress against a fake desktop shell on a private bus
 * and compares the lines the shell prints, in order, with the expected ones. Two tests use the
 * objects inside this process, on a connection that can also carry a mark; the others run a client
 * program and judge how it ends. m_bus serves every test but the last, while a row that needs a
 * shell starts its own, so notice ids begin at 31 again. Checks inside f.run() and runClient() do
 * not return from the test, hence the look at currentTestFailed() after them.
 */
#include "desktop/platform/freedesktopexpirynotice.h"
#include "desktop/platform/unitylauncherprogress.h"
#include "fakedesktop.h"
#include "form1fixture.h"
#include "privatesessionbus.h"
#include "sessionbustest.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

namespace {

const QString DesktopEntry = QStringLiteral("io.github.tavesko.Tavesko");

QString notified(uint id, const QString& title, const QString& text)
{
    // The first arg() fills in %1; the second takes its three texts at once, so a percent sign in
    // a title or text is not taken for a place marker. Icon and hint share %2.
    return QStringLiteral("notify %1 Tavesko replaces=0 icon=%2 | %3 | %4 | actions=0 "
                          "hints=desktop-entry=%2,urgency=byte 2 timeout=0")
        .arg(id)
        .arg(DesktopEntry, title, text);
}

QString closed(uint id)
{
    return QStringLiteral("close %1").arg(id);
}

// The fraction is compared as text with three decimals, so its rounding is checked as well.
QString progress(const char* fraction)
{
    return QStringLiteral("update application://%1.desktop progress=%2 visible=true")
        .arg(DesktopEntry, QLatin1String(fraction));
}

const QString Hidden = QStringLiteral(
    "update application://io.github.tavesko.Tavesko.desktop progress=- visible=false");

// The connection has to be the one the tested object sends on, because the order of messages holds
// only within one connection.
bool waitForMark(ServiceProcess& shell, const QDBusConnection& bus)
{
    const QString notifications = QStringLiteral("org.freedesktop.Notifications");
    return ::waitForMark(shell, bus, notifications, notifications);
}

void runClient(const QStringList& steps, const QProcessEnvironment& environment,
               QByteArray* output = nullptr)
{
    ::runClient(QStringLiteral(TAVESKO_DESKTOP_CLIENT), steps, environment, output);
}

// Marks stand among the calls in the shell's output, and their number depends on the waits, not on
// the tested code.
QStringList withoutMarks(QStringList calls)
{
    calls.removeAll(Mark);
    return calls;
}

} // namespace

class TestDesktopNotices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void alarmNotifiesOnlyAWindowOutOfSight_data();
    void alarmNotifiesOnlyAWindowOutOfSight();
    void taskBarFollowsTheCountdown_data();
    void taskBarFollowsTheCountdown();

    void programLeavesNothingBehindAtExit_data();
    void programLeavesNothingBehindAtExit();
    void programCarriesOnWithoutDesktop_data();
    void programCarriesOnWithoutDesktop();
    void programEndsSoonOnABusThatStopsAnswering();

private:
    QDBusConnection connect() { return m_connections.connect(m_bus.address()); }

    // Declared before m_connections and so destroyed after it: the connections are given up before
    // the bus is stopped.
    PrivateSessionBus m_bus;
    TestConnections m_connections;
};

void TestDesktopNotices::initTestCase()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
}

void TestDesktopNotices::cleanup()
{
    m_connections.disconnectAll();
}

// The window is active, shown behind another window, or minimised when the countdown expires.
// Each box stays open until its notice is showing, but the first answeredEarly boxes are answered
// as soon as the shell has seen their notice, before its id has come back.
void TestDesktopNotices::alarmNotifiesOnlyAWindowOutOfSight_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("replyAfterMs");
    QTest::addColumn<int>("answeredEarly");
    QTest::addColumn<QStringList>("expected");

    const QString spanish
        = notified(31, QStringLiteral("Aviso de Tavesko"), QStringLiteral("Tiempo agotado"));
    const QString english
        = notified(31, QStringLiteral("Dorvane warning"), QStringLiteral("Time expired"));
    const QString second
        = notified(32, QStringLiteral("Dorvane warning"), QStringLiteral("Time expired"));
    const QString start = QStringLiteral("type 1; start; tick 1.0");

    // A box opens here too, as it does for the question about a number below, so these rows also
    // check that no notice shows while it is open.
    QTest::newRow("active: the box alone") << "active" << start << 0 << 0 << QStringList();
    QTest::newRow("behind another window, English")
        << "behind" << start << 0 << 0 << QStringList{english, closed(31)};
    QTest::newRow("minimised, Spanish")
        << "minimised"
        << "spanish; " + start << 0 << 0 << QStringList{spanish, closed(31)};
    QTest::newRow("two alarms, one notice each")
        << "behind" << start + "; " + start << 0 << 0
        << QStringList{english, closed(31), second, closed(32)};
    QTest::newRow("asking for a number is no alarm")
        << "behind"
        << "type abc; start" << 0 << 0 << QStringList();
    // The service is slow to say which notice it showed.
    QTest::newRow("box closed before the notice's id came: closed on arrival")
        << "behind" << start << 300 << 1 << QStringList{english, closed(31)};
    // The first box is answered once the shell has printed "notify 31", before the id, held back
    // for 300 ms, has returned. The second box waits for its own id. "close 31" has to come before
    // "notify 32".
    QTest::newRow("second alarm before the first notice's id came: first closed, second shown")
        << "behind" << start + "; " + start << 300 << 1
        << QStringList{english, closed(31), second, closed(32)};
}

void TestDesktopNotices::alarmNotifiesOnlyAWindowOutOfSight()
{
    QFETCH(QString, window);
    QFETCH(QString, steps);
    QFETCH(int, replyAfterMs);
    QFETCH(int, answeredEarly);
    QFETCH(QStringList, expected);

    DesktopShellService shell;
    QVERIFY2(shell.start(m_bus.address(), {QStringLiteral("--reply-after=%1").arg(replyAfterMs)}),
             qPrintable(shell.error()));
    const QDBusConnection bus = connect();
    FreedesktopExpiryNotice notice(bus, QStringLiteral("Tavesko"), DesktopEntry,
                                   PatientReplyTimeout);
    // Declared after the notice it points to, so that it is destroyed first.
    Form1Fixture f;
    f.expiryNotice = &notice;

    QWidget other;
    f.window().show();
    if (window == QLatin1String("active")) {
        QApplication::setActiveWindow(&f.window());
        QVERIFY(QTest::qWaitForWindowActive(&f.window(), PatientWaitMs));
    } else if (window == QLatin1String("behind")) {
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other, PatientWaitMs));
    } else {
        f.window().showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(f.window().isMinimized(), PatientWaitMs);
    }

    // While each box is open, its notice is on the desktop and not yet withdrawn.
    const bool notices = !expected.isEmpty();
    // Notices shown less notices closed: after "notify 31", "close 31" and "notify 32" this is 2 -
    // 1 = 1.
    const auto showing = [&] {
        const QStringList calls = shell.calls();
        return calls.filter(QStringLiteral("notify")).size()
               - calls.filter(QStringLiteral("close")).size();
    };
    QList<qsizetype> showingWhileOpen;
    // A std::function with its type spelled out can name itself, which it needs in order to set
    // itself again for the next box. A failed check returns only from this function, before the
    // box is recorded.
    std::function<void()> whileOpen = [&] {
        // The number of boxes recorded so far is the index of this one: with answeredEarly at 1,
        // box 0 skips the wait for the id and box 1 does not.
        if (notices && showingWhileOpen.size() >= answeredEarly)
            QTRY_VERIFY_WITH_TIMEOUT(notice.isShowing(), PatientWaitMs);
        // Waiting for the shell's own line keeps an early answer from coming before the notice has
        // reached the shell at all.
        if (notices)
            QTRY_COMPARE_WITH_TIMEOUT(showing(), 1, PatientWaitMs);
        showingWhileOpen << showing();
        // Back behind the other window for the next alarm.
        if (window == QLatin1String("behind"))
            QApplication::setActiveWindow(&other);
        f.notifier.whileOpen = whileOpen;
    };
    f.notifier.whileOpen = whileOpen;
    f.run(steps);
    if (QTest::currentTestFailed())
        return;

    // Waits for the list first, because a close that needs the id may be sent only after f.run()
    // has returned. The mark then brings in what was sent up to that time, and the second
    // comparison catches a call too many.
    QTRY_COMPARE_WITH_TIMEOUT(withoutMarks(shell.calls()), expected, PatientWaitMs);
    QVERIFY(waitForMark(shell, bus));
    QCOMPARE(withoutMarks(shell.calls()), expected);
    const qsizetype boxes = f.notifier.log.filter(QStringLiteral("message")).size();
    // One entry for each box: two alarms out of sight give 1 and 1, a box without a notice gives
    // 0.
    QCOMPARE(showingWhileOpen, QList<qsizetype>(boxes, notices ? 1 : 0));
    QVERIFY(!notice.isShowing());
}

void TestDesktopNotices::taskBarFollowsTheCountdown_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    // 25 ticks of 0.1 s leave 7.5 s of 10: the updates at 10, 9 and 8 s are due, the one at 7 s is
    // not.
    QTest::newRow("short countdown: once a second, not every tick")
        << "type 10; start; ticks 25x0.1"
        << QStringList{progress("1.000"), progress("0.900"), progress("0.800")};
    // By the nearest percentage, 299/300 still rounds to 100, 298/300 = 0.993 to 99, 295/300 =
    // 0.983 to 98 and 292/300 = 0.973 to 97. The last tick leaves 291/300, which is 97 again and
    // sends nothing.
    QTest::newRow("long countdown: only on a new percentage")
        << "type 300; start; ticks 9x1"
        << QStringList{progress("1.000"), progress("0.993"), progress("0.983"), progress("0.973")};
    QTest::newRow("stop hides, resume goes on where it stopped")
        << "type 10; start; tick 2; stop; resume; tick 1"
        << QStringList{progress("1.000"), progress("0.800"), Hidden, progress("0.800"),
                       progress("0.700")};
    QTest::newRow("expiry hides") << "type 2; start; tick 1; tick 1"
                                  << QStringList{progress("1.000"), progress("0.500"), Hidden};
    QTest::newRow("started again: full again")
        << "type 4; start; tick 2; start"
        << QStringList{progress("1.000"), progress("0.500"), progress("1.000")};
    QTest::newRow("exit while counting hides")
        << "type 10; start; tick 1; exit"
        << QStringList{progress("1.000"), progress("0.900"), Hidden};
    QTest::newRow("exit after stop: hidden once")
        << "type 10; start; stop; exit" << QStringList{progress("1.000"), Hidden};
    QTest::newRow("resume with nothing paused: empty, then expiry hides")
        << "resume; tick 0.1" << QStringList{progress("0.000"), Hidden};
    QTest::newRow("letters start nothing") << "type abc; start; exit" << QStringList();
    // The second Start fails on "abc", and the running countdown goes on from 7 s to 6 s with the
    // bar still following it.
    QTest::newRow("letters while counting: a failed Start leaves the bar alone")
        << "type 10; start; tick 2; stop; type abc; resume; tick 1; start; tick 1"
        << QStringList{progress("1.000"), progress("0.800"), Hidden,
                       progress("0.800"), progress("0.700"), progress("0.600")};
}

void TestDesktopNotices::taskBarFollowsTheCountdown()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);

    DesktopShellService shell;
    QVERIFY2(shell.start(m_bus.address()), qPrintable(shell.error()));
    const QDBusConnection bus = connect();
    UnityLauncherProgress launcher(bus, DesktopEntry);
    Form1Fixture f;
    f.taskbarProgress = &launcher;
    f.window();
    f.run(steps);
    if (QTest::currentTestFailed())
        return;

    // The launcher was given this same connection, so the updates it sent during the steps arrive
    // before the mark, and one comparison catches a missing update as well as a surplus one.
    QVERIFY(waitForMark(shell, bus));
    QCOMPARE(withoutMarks(shell.calls()), expected);
}

// The program's own notice and progress, from the session bus it finds, ended as the program
// ends: what was still to leave has left. A message left behind is lost only now and then, so
// each program runs many times over; "{id}" stands for the notice's id in each run.
void TestDesktopNotices::programLeavesNothingBehindAtExit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    const QString notice
        = QStringLiteral("notify {id} Tavesko client replaces=0 icon=%1 | Warning | "
                         "Expired | actions=0 hints=desktop-entry=%1,urgency=byte 2 "
                         "timeout=0")
              .arg(DesktopEntry);
    QTest::newRow("ends with the progress shown")
        << QStringList{"progress=0.25"} << QStringList{progress("0.250"), Hidden};
    QTest::newRow("ends right after hiding")
        << QStringList{"progress=0.25", "hide"} << QStringList{progress("0.250"), Hidden};
    QTest::newRow("ends with the notice shown")
        << QStringList{"notify", "shown"} << QStringList{notice, "close {id}"};
    // Without "shown" the program may end while the shell still holds back the id for 100 ms, yet
    // the close needs that id.
    QTest::newRow("ends while the notice's id is on its way")
        << QStringList{"notify"} << QStringList{notice, "close {id}"};
}

void TestDesktopNotices::programLeavesNothingBehindAtExit()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    DesktopShellService shell;
    QVERIFY2(shell.start(m_bus.address(), {QStringLiteral("--reply-after=100")}),
             qPrintable(shell.error()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    // One shell serves all the runs, so the ids go on from run to run: run 0 gets 31 and run 19
    // gets 50. Each client has ended before the next starts, which keeps the expected lines in the
    // order of the runs.
    constexpr int Runs = 20;
    QStringList allExpected;
    for (int run = 0; run < Runs; ++run) {
        runClient(steps, environment);
        if (QTest::currentTestFailed())
            return;
        for (const QString& line : std::as_const(expected))
            allExpected << QString(line).replace(QLatin1String("{id}"), QString::number(31 + run));
    }
    // The clients send on connections of their own, so a mark from this process could not tell
    // when their last message is in; the comparison is repeated instead.
    QTRY_COMPARE_WITH_TIMEOUT(shell.calls(), allExpected, PatientWaitMs);
}

void TestDesktopNotices::programCarriesOnWithoutDesktop_data()
{
    QTest::addColumn<QString>("busAddress"); // empty: none set
    QTest::addColumn<QStringList>("shell");  // its options; empty: no shell

    QTest::newRow("no session bus") << QString() << QStringList();
    QTest::newRow("session bus gone") << QStringLiteral("unix:path=%1/gone") << QStringList();
    // The address is known by now, because initTestCase() runs before the data functions.
    QTest::newRow("no desktop shell on the session bus") << m_bus.address() << QStringList();
    QTest::newRow("desktop shell that never answers")
        << m_bus.address() << QStringList{QStringLiteral("--never-reply")};
}

void TestDesktopNotices::programCarriesOnWithoutDesktop()
{
    QFETCH(QString, busAddress);
    QFETCH(QStringList, shell);

    // Stays unstarted in rows without a shell; its destructor then finds no process and returns at
    // once.
    DesktopShellService service;
    if (!shell.isEmpty())
        QVERIFY2(service.start(m_bus.address(), shell), qPrintable(service.error()));

    QTemporaryDir runtime;
    // The last two steps ask again after both requests were taken back, so the program also has to
    // end with both in force.
    const QStringList steps{QStringLiteral("progress=0.5"), QStringLiteral("notify"),
                            QStringLiteral("hide"),         QStringLiteral("withdraw"),
                            QStringLiteral("progress=0.4"), QStringLiteral("notify")};
    QByteArray output;
    runClient(steps, environmentWithoutDesktop(runtime.path(), busAddress), &output);
    if (QTest::currentTestFailed())
        return;
    verifyNoStepWaited(output, steps.size(), DesktopRequest::DefaultReplyTimeout);
}

// Every request is in force when the session bus stops answering: the screen is held awake, the
// notice shows, the progress is on the task bar. Each one's last word at the end waits for the
// bus, yet all of them together must not hold the end up for long.
void TestDesktopNotices::programEndsSoonOnABusThatStopsAnswering()
{
    // Generous against the program's own bound, yet below what one full reply timeout for each
    // of the three would take.
    constexpr qint64 GenerousBoundMs = 2000;
    // Freezing needs a bus that no other test uses. It is declared first, so that the services and
    // the client are gone before it is stopped.
    PrivateSessionBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    DesktopShellService shell;
    QVERIFY2(shell.start(bus.address()), qPrintable(shell.error()));
    ScreenSaverService saver;
    QVERIFY2(saver.start(bus.address()), qPrintable(saver.error()));

    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(QStringLiteral(TAVESKO_DESKTOP_CLIENT),
                 {QStringLiteral("progress=0.5"), QStringLiteral("hold"), QStringLiteral("held"),
                  QStringLiteral("notify"), QStringLiteral("shown"), QStringLiteral("pause")});
    QVERIFY(client.waitForStarted());
    QByteArray output;
    // The output is gathered over the tries, because "paused" may come in pieces and each read
    // takes away what it returns.
    QTRY_VERIFY2_WITH_TIMEOUT((output += client.readAllStandardOutput()).contains("paused"),
                              output.constData(), PatientWaitMs);

    bus.stopAnswering();
    QElapsedTimer ending;
    ending.start();
    client.write("end\n");
    client.closeWriteChannel();
    const bool ended = client.waitForFinished(60000);
    const qint64 endingMs = ending.elapsed();
    // Comes before the checks, which leave the test when they fail, so that the bus answers again
    // by the time the services are ended.
    bus.answerAgain();
    QVERIFY2(ended, "the client did not end");
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    qInfo("the end took %lld ms on a bus that never answers", endingMs);
    QVERIFY2(endingMs < GenerousBoundMs, QByteArray::number(endingMs));
}

QTEST_MAIN(TestDesktopNotices)
#include "tst_desktopnotices.moc"
