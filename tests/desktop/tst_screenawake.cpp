#include "desktop/platform/freedesktopscreenawake.h"
#include "fakedesktop.h"
#include "privatesessionbus.h"
#include "sessionbustest.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

using namespace tavesko;
using namespace std::chrono_literals;

namespace {

const QString Application = QStringLiteral("Tavesko test");
const QString Reason = QStringLiteral("Counting down");

// Gives the line the service records for an Inhibit call: inhibit(4100) is "inhibit 4100 Tavesko
// test: Counting down". Application and reason go in through one two-argument arg call, which
// fills both places at once, so a percent sign in the first could not be taken for another place.
QString inhibit(uint cookie, const QString& application = Application)
{
    return QStringLiteral("inhibit %1 %2: %3").arg(cookie).arg(application, Reason);
}

QString uninhibit(uint cookie)
{
    return QStringLiteral("uninhibit %1").arg(cookie);
}

// Returns once the service has recorded a mark sent over this connection. Pass the holder's own
// connection: D-Bus keeps messages from one sender to one receiver in order, so calls the holder
// sent earlier stand before the mark, and a call missing from the list was not merely late.
bool waitForMark(ScreenSaverService& service, const QDBusConnection& bus)
{
    return ::waitForMark(service, bus, QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("org.tavesko.Test"));
}

// Runs the client program in the given environment, which must end well and soon.
void runClient(const QStringList& steps, const QProcessEnvironment& environment,
               QByteArray* output = nullptr)
{
    ::runClient(QStringLiteral(TAVESKO_DESKTOP_CLIENT), steps, environment, output);
}

} // namespace

class TestScreenAwake : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void followsHoldAndRelease_data();
    void followsHoldAndRelease();
    void holdersKeepTheirOwnCookies();

    void staysQuietWithoutScreenSaver_data();
    void staysQuietWithoutScreenSaver();

    void programLeavesNoInhibitBehindAtExit_data();
    void programLeavesNoInhibitBehindAtExit();
    void programCarriesOnWithoutScreenSaver_data();
    void programCarriesOnWithoutScreenSaver();

private:
    // Hides QObject::connect inside this class, so a signal connection made here would have to
    // name QObject. Going through m_connections lets cleanup() close what a test opened.
    QDBusConnection connect(const QString& address) { return m_connections.connect(address); }

    // Declared before m_connections and so destroyed after it: the bus outlives the connections to
    // it.
    PrivateSessionBus m_bus;
    TestConnections m_connections;
};

// Qt Test runs this before the data functions, which matters because one of them reads the bus's
// address. If it fails, no test runs.
void TestScreenAwake::initTestCase()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
}

// Runs after every row, also when a failed check has left the test early, so no connection reaches
// the next row.
void TestScreenAwake::cleanup()
{
    m_connections.disconnectAll();
}

// Steps: hold, release; "granted" waits until the service's answer has arrived; "calls=N" waits
// until the service has seen N calls. The holder is destroyed after the last step.
void TestScreenAwake::followsHoldAndRelease_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("replyAfterMs");
    QTest::addColumn<QStringList>("expected");

    // The service hands out cookie 4100 first and 4107 next, starting over with each row's new
    // service. A line with 4107 therefore appears only if a second inhibit was really sent.
    const QStringList once{inhibit(4100), uninhibit(4100)};
    const QStringList twice{inhibit(4100), uninhibit(4100), inhibit(4107), uninhibit(4107)};

    QTest::newRow("hold, then release") << "hold granted release" << 0 << once;
    QTest::newRow("holding again is one inhibit") << "hold hold granted hold release" << 0 << once;
    QTest::newRow("releasing again lifts once") << "hold granted release release" << 0 << once;
    QTest::newRow("release without hold") << "release" << 0 << QStringList();
    QTest::newRow("never held") << "" << 0 << QStringList();
    QTest::newRow("held again after release")
        << "hold granted release hold granted release" << 0 << twice;
    QTest::newRow("destruction releases") << "hold granted" << 0 << once;

    // The service takes its time to answer Inhibit.
    QTest::newRow("released before the answer: lifted on arrival")
        << "hold release calls=2" << 200 << once;
    QTest::newRow("held again before the answer: one inhibit")
        << "hold release hold granted release" << 200 << once;
    QTest::newRow("destroyed before the answer: lifted still") << "hold" << 200 << once;
    QTest::newRow("held again after a lifted late answer")
        << "hold release calls=2 hold granted release" << 200 << twice;
}

// In the row "hold release calls=2" with 200 ms, the release comes before any cookie is known. The
// answer then brings 4100, and the holder sends the uninhibit, which is the second call waited
// for. Only after that is the holder destroyed, so the row shows the lifting happens on arrival
// and is not left to the destructor.
void TestScreenAwake::followsHoldAndRelease()
{
    QFETCH(QString, steps);
    QFETCH(int, replyAfterMs);
    QFETCH(QStringList, expected);

    ScreenSaverService service;
    QVERIFY2(service.start(m_bus.address(), {QStringLiteral("--reply-after=%1").arg(replyAfterMs)}),
             qPrintable(service.error()));
    const QDBusConnection bus = connect(m_bus.address());
    QVERIFY(bus.isConnected());

    auto awake
        = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason, PatientReplyTimeout);
    // Skipping empty parts makes "" mean no steps at all, as the row "never held" needs.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("hold")) {
            awake->hold();
        } else if (step == QLatin1String("release")) {
            awake->release();
            // Has to be true at once, even while the answer to the inhibit is still on its way.
            QVERIFY(!awake->isInhibiting());
        } else if (step == QLatin1String("granted")) {
            QTRY_VERIFY_WITH_TIMEOUT(awake->isInhibiting(), PatientWaitMs);
        } else if (step.startsWith(QLatin1String("calls="))) {
            // "calls=" is six characters long, so mid(6) turns "calls=2" into 2.
            QTRY_COMPARE_WITH_TIMEOUT(service.calls().size(), step.mid(6).toInt(), PatientWaitMs);
        } else {
            // A misspelt step fails the row; passed over, it would leave the row testing less than
            // it says.
            QFAIL(qPrintable(step));
        }
    }
    // The holder goes before the mark is sent, so that an uninhibit from its destructor is
    // recorded ahead of the mark.
    awake.reset();

    QVERIFY(waitForMark(service, bus));
    QCOMPARE(service.calls(), expected + QStringList{Mark});
}

void TestScreenAwake::holdersKeepTheirOwnCookies()
{
    ScreenSaverService service;
    QVERIFY2(service.start(m_bus.address()), qPrintable(service.error()));
    const QDBusConnection bus = connect(m_bus.address());

    FreedesktopScreenAwake first(bus, Application, Reason, PatientReplyTimeout);
    auto second
        = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason, PatientReplyTimeout);
    first.hold();
    // Waiting here before the second holder asks settles who gets which cookie: 4100 for the
    // first, 4107 for the second.
    QTRY_VERIFY_WITH_TIMEOUT(first.isInhibiting(), PatientWaitMs);
    second->hold();
    QTRY_VERIFY_WITH_TIMEOUT(second->isInhibiting(), PatientWaitMs);

    first.release();
    QVERIFY(waitForMark(service, bus));
    QCOMPARE(service.calls(), (QStringList{inhibit(4100), inhibit(4107), uninhibit(4100), Mark}));
    // Lifting the first cookie must leave the other holder's inhibit in force, though both share
    // one connection.
    QVERIFY(second->isInhibiting());

    second.reset();
    QVERIFY(waitForMark(service, bus));
    // The first four entries are two inhibits, one uninhibit and the first mark. Skipping them
    // leaves what the second holder's destruction added.
    QCOMPARE(service.calls().mid(4), (QStringList{uninhibit(4107), Mark}));
}

void TestScreenAwake::staysQuietWithoutScreenSaver_data()
{
    QTest::addColumn<bool>("busThere");
    QTest::addColumn<QStringList>("service"); // options; empty: no service
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("bus gone") << false << QStringList() << QStringList();
    QTest::newRow("no screen saver on the bus") << true << QStringList() << QStringList();
    // The inhibit was asked for once; without an answer there is no cookie to lift it with.
    QTest::newRow("screen saver that never answers")
        << true << QStringList{QStringLiteral("--never-reply")} << QStringList{inhibit(4100)};
}

void TestScreenAwake::staysQuietWithoutScreenSaver()
{
    QFETCH(bool, busThere);
    QFETCH(QStringList, service);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    // Nothing creates this socket in the new temporary folder, so connecting to it fails.
    const QString gone = QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("gone"));
    const QDBusConnection bus = connect(busThere ? m_bus.address() : gone);
    QCOMPARE(bus.isConnected(), busThere);
    // Made before the service, so that it goes after it: the service's end answers an inhibit
    // still on its way, which the holder would otherwise wait for at its destruction.
    FreedesktopScreenAwake awake(bus, Application, Reason, PatientReplyTimeout);
    ScreenSaverService saver;
    if (!service.isEmpty())
        QVERIFY2(saver.start(m_bus.address(), service), qPrintable(saver.error()));

    // A call that waited for the answer would return only at the reply timeout.
    constexpr qint64 FarFromTheReplyTimeoutMs
        = std::chrono::milliseconds(PatientReplyTimeout).count() / 2;
    QElapsedTimer timer;
    // The second round holds again after a release. With the silent service the first inhibit is
    // still unanswered then, so no second one may be sent, and one line is expected for both
    // rounds.
    for (int round = 0; round < 2; ++round) {
        timer.start();
        awake.hold();
        QVERIFY2(timer.elapsed() < FarFromTheReplyTimeoutMs, "hold waited for the bus");
        // Handles what has arrived without waiting for more, so an error reply from the bus can
        // reach the holder between hold and release.
        QCoreApplication::processEvents();
        timer.start();
        awake.release();
        QVERIFY2(timer.elapsed() < FarFromTheReplyTimeoutMs, "release waited for the bus");
    }

    if (!service.isEmpty()) {
        QVERIFY(waitForMark(saver, bus));
        QCOMPARE(saver.calls(), expected + QStringList{Mark});
    }

    // Ending waits for an inhibit still unanswered at most for the holder's reply timeout, never
    // for D-Bus's default of 25 s.
    auto ending = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason, 300ms);
    ending->hold();
    timer.start();
    ending.reset();
    // The limit of 10 s lies between the holder's 300 ms and the default of 25 s, with room for a
    // slow machine.
    QVERIFY2(timer.elapsed() < 10000, QByteArray::number(timer.elapsed()));
}

// The program's own holder, from the session bus it finds, ended as the program ends.
void TestScreenAwake::programLeavesNoInhibitBehindAtExit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("service");

    QTest::newRow("ends holding") << QStringList{QStringLiteral("hold"), QStringLiteral("held")}
                                  << QStringList();
    QTest::newRow("ends after release")
        << QStringList{QStringLiteral("hold"), QStringLiteral("held"), QStringLiteral("release")}
        << QStringList();
    // Without the "held" step the client may end before its inhibit is answered; the next row
    // makes that certain to be tried with a slow answer.
    QTest::newRow("ends right after hold") << QStringList{QStringLiteral("hold")} << QStringList();
    QTest::newRow("ends while the answer is on its way")
        << QStringList{QStringLiteral("hold")} << QStringList{QStringLiteral("--reply-after=300")};
}

void TestScreenAwake::programLeavesNoInhibitBehindAtExit()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, service);

    ScreenSaverService saver;
    QVERIFY2(saver.start(m_bus.address(), service), qPrintable(saver.error()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Overrides the address inherited from the environment, so the client reaches the test's bus
    // and not the user's session.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    runClient(steps, environment);
    // A failed check inside runClient returns only from that function, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    const QString client = QStringLiteral("Tavesko client");
    // The calls come over the client's own connection, so a mark sent from this process would
    // prove nothing about their order. The list is polled until it matches instead.
    QTRY_COMPARE_WITH_TIMEOUT(saver.calls(), (QStringList{inhibit(4100, client), uninhibit(4100)}),
                              PatientWaitMs);
}

void TestScreenAwake::programCarriesOnWithoutScreenSaver_data()
{
    QTest::addColumn<QString>("busAddress");  // empty: none set
    QTest::addColumn<QStringList>("service"); // its options; empty: no service

    QTest::newRow("no session bus") << QString() << QStringList();
    // The %1 is not filled in by this test; the address is handed on as it stands, together with
    // the runtime folder.
    QTest::newRow("session bus gone") << QStringLiteral("unix:path=%1/gone") << QStringList();
    QTest::newRow("no screen saver on the session bus") << m_bus.address() << QStringList();
    QTest::newRow("screen saver that never answers")
        << m_bus.address() << QStringList{QStringLiteral("--never-reply")};
}

void TestScreenAwake::programCarriesOnWithoutScreenSaver()
{
    QFETCH(QString, busAddress);
    QFETCH(QStringList, service);

    ScreenSaverService saver;
    if (!service.isEmpty())
        QVERIFY2(saver.start(m_bus.address(), service), qPrintable(saver.error()));

    QTemporaryDir runtime;
    const QStringList steps{QStringLiteral("hold"), QStringLiteral("release"),
                            QStringLiteral("hold")};
    QByteArray output;
    runClient(steps, environmentWithoutDesktop(runtime.path(), busAddress), &output);
    if (QTest::currentTestFailed())
        return;
    // A client that ends well could still have blocked on a step, so its output is also checked
    // against the default reply timeout, for all three steps.
    verifyNoStepWaited(output, steps.size(), DesktopRequest::DefaultReplyTimeout);
}

// Starts a QCoreApplication, so the test needs no display but still has the event loop that D-Bus
// replies arrive through.
QTEST_GUILESS_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
