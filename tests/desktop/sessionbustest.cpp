/*
 * Gives the desktop tests their bus connections, a way to know that a service has seen what was
 * sent so far, and a bounded run of a client program. runClient() and verifyNoStepWaited() check
 * with QtTest macros, which on failure return only from these functions, so a caller that goes on
 * afterwards has to ask QTest::currentTestFailed(). The output that runClient() hands back is what
 * verifyNoStepWaited() reads.
 */
#include "sessionbustest.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

QDBusConnection TestConnections::connect(const QString& address)
{
    // Names follow the list's size, test-0, test-1 and so on, and start at test-0 again after
    // disconnectAll(). Connecting under a name still in use would hand back the old connection.
    const QString name = QStringLiteral("test-%1").arg(m_names.size());
    m_names.append(name);
    return QDBusConnection::connectToBus(address, name);
}

void TestConnections::disconnectAll()
{
    for (const QString& name : std::as_const(m_names))
        QDBusConnection::disconnectFromBus(name);
    m_names.clear();
}

bool waitForMark(ServiceProcess& service, const QDBusConnection& bus, const QString& serviceName,
                 const QString& interface)
{
    // Counted before the call, since calls() keeps the marks of earlier waits: with 2 there
    // already, only a third ends this one.
    const qsizetype marks = service.calls().count(Mark);
    bus.call(QDBusMessage::createMethodCall(serviceName, QStringLiteral("/test"), interface,
                                            QStringLiteral("Mark")),
             QDBus::NoBlock);
    return QTest::qWaitFor([&] { return service.calls().count(Mark) > marks; }, PatientWaitMs);
}

void runClient(const QString& program, const QStringList& steps,
               const QProcessEnvironment& environment, QByteArray* output)
{
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    client.start(program, steps);
    // Only bounds a client that hangs; how soon it must end is checked below.
    const bool ended = client.waitForFinished(60000);
    if (!ended) {
        client.kill();
        client.waitForFinished();
    }
    QVERIFY2(ended, "the client did not end");
    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    // Ending waits for what it asked for on its way at most the program's own reply timeout,
    // never D-Bus's default of 25 s.
    QVERIFY2(timer.elapsed() < 20000, QByteArray::number(timer.elapsed()));
    if (output)
        *output = client.readAllStandardOutput();
}

QProcessEnvironment environmentWithoutDesktop(const QString& runtimeDir, const QString& busAddress)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // With the folder "/run/t", "unix:path=%1/gone" becomes "unix:path=/run/t/gone"; an address
    // without "%1" is used as it stands.
    if (!busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           busAddress.contains(QLatin1String("%1")) ? busAddress.arg(runtimeDir)
                                                                    : busAddress);
    return environment;
}

void verifyNoStepWaited(const QByteArray& output, qsizetype steps,
                        std::chrono::milliseconds replyTimeout)
{
    // Without trimming, the newline after the last step would add an empty line and make the count
    // one too high.
    const QList<QByteArray> lines = output.trimmed().split('\n');
    QCOMPARE(lines.size(), steps);
    const double timeoutSeconds = std::chrono::duration<double>(replyTimeout).count();
    for (const QByteArray& line : lines) {
        const double seconds = line.split(' ').value(1).toDouble();
        QVERIFY2(seconds < timeoutSeconds, line.constData());
    }
}
