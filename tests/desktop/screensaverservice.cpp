/*
 * Runs the fake screen saver program on the bus at a given address: start() returns true only once
 * the program has printed "ready", calls() then gathers the lines printed since, and destruction
 * ends the program.
 */
#include "screensaverservice.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

ScreenSaverService::~ScreenSaverService()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ScreenSaverService::start(const QString& busAddress, const QStringList& options)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(TAVESKO_FAKE_SCREENSAVER), options);
    // One deadline bounds the whole wait, not each read, so output without a complete line cannot
    // stretch it past 10 s.
    const QDeadlineTimer deadline(10000);
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()
            || !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            m_error = QStringLiteral("the fake screen saver did not come up: %1")
                          .arg(m_process.errorString());
            return false;
        }
    }
    // The "ready" line is read away here, so calls() does not report it as a call.
    const QByteArray first = m_process.readLine().trimmed();
    if (first != "ready") {
        m_error = QStringLiteral("the fake screen saver said %1").arg(QString::fromUtf8(first));
        return false;
    }
    return true;
}

QStringList ScreenSaverService::calls()
{
    while (m_process.canReadLine())
        m_calls.append(QString::fromUtf8(m_process.readLine()).trimmed());
    return m_calls;
}
