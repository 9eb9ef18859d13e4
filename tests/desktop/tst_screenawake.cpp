#include "desktop/platform/freedesktopscreenawake.h"
#include "privatesessionbus.h"
#include "screensaverservice.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;
using namespace std::chrono_literals;

namespace {

const QString Application = QStringLiteral("Tavesko test");
const QString Reason = QStringLiteral("Counting down");

QString inhibit(uint cookie, const QString& application = Application)
{
    return QStringLiteral("inhibit %1 %2: %3").arg(cookie).arg(application, Reason);
}

QString uninhibit(uint cookie)
{
    return QStringLiteral("uninhibit %1").arg(cookie);
}

const QString Mark = QStringLiteral("mark");

// Every call that connection sent before has reached the service once this one has: a bus keeps
// the order of the messages from one connection to one receiver.
bool waitForMark(ScreenSaverService& service, const QDBusConnection& bus)
{
    const qsizetype marks = service.calls().count(Mark);
    bus.call(QDBusMessage::createMethodCall(
                 QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/test"),
                 QStringLiteral("org.tavesko.Test"), QStringLiteral("Mark")),
             QDBus::NoBlock);
    return QTest::qWaitFor([&] { return service.calls().count(Mark) > marks; }, 5000);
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
    QDBusConnection connect(const QString& address);
    // Runs the client program in the given environment, which must end well and soon.
    void runClient(const QStringList& steps, const QProcessEnvironment& environment,
                   QByteArray* output = nullptr);

    PrivateSessionBus m_bus;
    QStringList m_connections;
};

void TestScreenAwake::initTestCase()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
}

void TestScreenAwake::cleanup()
{
    for (const QString& name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_connections.clear();
}

QDBusConnection TestScreenAwake::connect(const QString& address)
{
    const QString name = QStringLiteral("test-%1").arg(m_connections.size());
    m_connections.append(name);
    return QDBusConnection::connectToBus(address, name);
}

// Steps: hold, release; "granted" waits until the service's answer has arrived; "calls=N" waits
// until the service has seen N calls. The holder is destroyed after the last step.
void TestScreenAwake::followsHoldAndRelease_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("replyAfterMs");
    QTest::addColumn<QStringList>("expected");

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

    auto awake = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason);
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("hold")) {
            awake->hold();
        } else if (step == QLatin1String("release")) {
            awake->release();
            QVERIFY(!awake->isInhibiting());
        } else if (step == QLatin1String("granted")) {
            QTRY_VERIFY(awake->isInhibiting());
        } else if (step.startsWith(QLatin1String("calls="))) {
            QTRY_COMPARE(service.calls().size(), step.mid(6).toInt());
        } else {
            QFAIL(qPrintable(step));
        }
    }
    awake.reset();

    QVERIFY(waitForMark(service, bus));
    QCOMPARE(service.calls(), expected + QStringList{Mark});
}

void TestScreenAwake::holdersKeepTheirOwnCookies()
{
    ScreenSaverService service;
    QVERIFY2(service.start(m_bus.address()), qPrintable(service.error()));
    const QDBusConnection bus = connect(m_bus.address());

    FreedesktopScreenAwake first(bus, Application, Reason);
    auto second = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason);
    first.hold();
    QTRY_VERIFY(first.isInhibiting());
    second->hold();
    QTRY_VERIFY(second->isInhibiting());

    first.release();
    QVERIFY(waitForMark(service, bus));
    QCOMPARE(service.calls(), (QStringList{inhibit(4100), inhibit(4107), uninhibit(4100), Mark}));
    QVERIFY(second->isInhibiting());

    second.reset();
    QVERIFY(waitForMark(service, bus));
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
    const QString gone = QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("gone"));
    const QDBusConnection bus = connect(busThere ? m_bus.address() : gone);
    QCOMPARE(bus.isConnected(), busThere);
    ScreenSaverService saver;
    if (!service.isEmpty())
        QVERIFY2(saver.start(m_bus.address(), service), qPrintable(saver.error()));

    // A call that waited would take this long at least, here where the service never answers.
    constexpr auto ReplyTimeout = 300ms;
    auto awake = std::make_unique<FreedesktopScreenAwake>(bus, Application, Reason, ReplyTimeout);
    QElapsedTimer timer;
    for (int round = 0; round < 2; ++round) {
        timer.start();
        awake->hold();
        QVERIFY2(timer.elapsed() < 150, "hold waited for the bus");
        QCoreApplication::processEvents();
        timer.start();
        awake->release();
        QVERIFY2(timer.elapsed() < 150, "release waited for the bus");
    }
    awake->hold();
    timer.start();
    awake.reset();
    // At most the reply timeout, for an inhibit still unanswered.
    QVERIFY2(timer.elapsed() < 1500, QByteArray::number(timer.elapsed()));

    if (!service.isEmpty()) {
        QVERIFY(waitForMark(saver, bus));
        QCOMPARE(saver.calls(), expected + QStringList{Mark});
    }
}

void TestScreenAwake::runClient(const QStringList& steps, const QProcessEnvironment& environment,
                                QByteArray* output)
{
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    client.start(QStringLiteral(TAVESKO_SCREENAWAKE_CLIENT), steps);
    const bool ended = client.waitForFinished(10000);
    if (!ended) {
        client.kill();
        client.waitForFinished();
    }
    QVERIFY2(ended, "the client did not end");
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    // Starting the program and ending it takes a moment, but never a wait for the bus.
    QVERIFY2(timer.elapsed() < 5000, QByteArray::number(timer.elapsed()));
    if (output)
        *output = client.readAllStandardOutput();
}

// The program's own holder, from the session bus it finds, ended as the program ends.
void TestScreenAwake::programLeavesNoInhibitBehindAtExit_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("service");

    QTest::newRow("ends holding") << QStringList{QStringLiteral("hold"), QStringLiteral("granted")}
                                  << QStringList();
    QTest::newRow("ends after release")
        << QStringList{QStringLiteral("hold"), QStringLiteral("granted"), QStringLiteral("release")}
        << QStringList();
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
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    runClient(steps, environment);
    if (QTest::currentTestFailed())
        return;

    const QString client = QStringLiteral("Tavesko client");
    QTRY_COMPARE(saver.calls(), (QStringList{inhibit(4100, client), uninhibit(4100)}));
}

void TestScreenAwake::programCarriesOnWithoutScreenSaver_data()
{
    QTest::addColumn<QString>("busAddress"); // empty: none set

    QTest::newRow("no session bus") << QString();
    QTest::newRow("session bus gone") << QStringLiteral("unix:path=%1/gone");
    QTest::newRow("no screen saver on the session bus") << m_bus.address();
}

void TestScreenAwake::programCarriesOnWithoutScreenSaver()
{
    QFETCH(QString, busAddress);

    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing left to find a desktop's own bus by.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           busAddress.contains(QLatin1String("%1")) ? busAddress.arg(runtime.path())
                                                                    : busAddress);

    const QStringList steps{QStringLiteral("hold"), QStringLiteral("release"),
                            QStringLiteral("hold")};
    QByteArray output;
    runClient(steps, environment, &output);
    if (QTest::currentTestFailed())
        return;
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), steps.size());
    for (const QByteArray& line : lines) {
        const double seconds = line.split(' ').value(1).toDouble();
        QVERIFY2(seconds < 0.15, line.constData());
    }
}

QTEST_GUILESS_MAIN(TestScreenAwake)
#include "tst_screenawake.moc"
