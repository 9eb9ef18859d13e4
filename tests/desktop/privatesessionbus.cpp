/*
 * Runs a dbus-daemon as a child process and takes the bus address from the first line it prints.
 * The daemon can be frozen and resumed by signals, to play a bus that is connected but silent.
 */
#include "privatesessionbus.h"

#include <QDeadlineTimer>

#include <csignal>

namespace {

// Only bounds a bus that does not come up: a busy machine may take long to start one.
constexpr int StartTimeoutMs = 60000;

} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    // Without a child processId() is 0, and kill() with 0 would signal the caller's own process
    // group.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // A stopped process acts on SIGTERM only once continued, so a frozen daemon would sit out the
    // five seconds and be killed.
    answerAgain();
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
}

bool PrivateSessionBus::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the bus");
        return false;
    }
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=" TAVESKO_PRIVATE_BUS_CONFIG),
                    QStringLiteral("--address=unix:dir=") + m_dir.path(),
                    QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                    QStringLiteral("--print-address=1")});
    // Counts from before the wait for starting, so a start taking 10 s leaves 50 s for the
    // address.
    const QDeadlineTimer deadline(StartTimeoutMs);
    if (!m_daemon.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("dbus-daemon does not start (Debian package dbus-daemon): %1")
                      .arg(m_daemon.errorString());
        return false;
    }
    // Output may arrive in pieces; only a whole line is a complete address.
    while (!m_daemon.canReadLine()) {
        if (m_daemon.state() == QProcess::NotRunning || deadline.hasExpired()
            || !m_daemon.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            m_error = QStringLiteral("dbus-daemon gave no address: %1")
                          .arg(QString::fromLocal8Bit(m_daemon.readAllStandardError()));
            return false;
        }
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    return !m_address.isEmpty();
}

void PrivateSessionBus::stopAnswering()
{
    ::kill(static_cast<pid_t>(m_daemon.processId()), SIGSTOP);
}

void PrivateSessionBus::answerAgain()
{
    ::kill(static_cast<pid_t>(m_daemon.processId()), SIGCONT);
}
