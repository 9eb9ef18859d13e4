#pragma once

#include "serviceprocess.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>

// What the tests of the desktop services share: connections of their own to a private session bus,
// waiting for a fake service, and client programs that must end well and soon.

// Far longer than a busy machine takes to answer: a fake service's answer, however late, is never
// taken for none, and a call that waited for it would take this long.
constexpr std::chrono::seconds PatientReplyTimeout{60};
// As long as a busy machine may take for what a test waits for. A failed QTRY waits three times
// as long before it reports, which must stay well inside the test's own time limit.
constexpr int PatientWaitMs = 20000;

// The "mark" line a fake service prints for a call of its Mark.
inline const QString Mark = QStringLiteral("mark");

// Named connections of a test's own, so that each test row starts with connections of its own.
class TestConnections {
public:
    TestConnections() = default;
    ~TestConnections() { disconnectAll(); }
    TestConnections(const TestConnections&) = delete;
    TestConnections& operator=(const TestConnections&) = delete;

    QDBusConnection connect(const QString& address);
    void disconnectAll();

private:
    QStringList m_names;
};

// Every call and signal that connection sent before has reached the service once this call of
// Mark on /test has: a bus keeps the order of the messages from one connection to one receiver.
bool waitForMark(ServiceProcess& service, const QDBusConnection& bus, const QString& serviceName,
                 const QString& interface);

// Runs the client program in the given environment, which must end well and soon.
void runClient(const QString& program, const QStringList& steps,
               const QProcessEnvironment& environment, QByteArray* output = nullptr);

// This system's environment with nothing left to find a desktop's own bus by, the runtime folder
// given, and the session bus address given unless empty ("%1" in it standing for that folder).
QProcessEnvironment environmentWithoutDesktop(const QString& runtimeDir, const QString& busAddress);

// The client printed one line per step, "<step> <seconds>", and none of them waited for a reply:
// that would take the whole reply timeout at least.
void verifyNoStepWaited(const QByteArray& output, qsizetype steps,
                        std::chrono::milliseconds replyTimeout);
