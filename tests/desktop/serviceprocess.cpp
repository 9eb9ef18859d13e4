/*
 * Runs a fake service as a child process and turns its standard output into a list of lines.
 * start() has to succeed first: it points the child at the given bus and takes the "ready" line
 * off the output. calls() then moves the whole lines that have come since into m_calls, which
 * keeps them for the life of the object.
 */
#include "serviceprocess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <utility>

ServiceProcess::ServiceProcess(QString program, QStringList fixedOptions)
    : m_program(std::move(program))
    , m_fixedOptions(std::move(fixedOptions))
{
}

ServiceProcess::~ServiceProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ServiceProcess::start(const QString& busAddress, const QStringList& options)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(m_program, m_fixedOptions + options);
    const QString name = QFileInfo(m_program).fileName();
    // Only bounds a service that does not come up: a busy machine may take long to start one.
    const QDeadlineTimer deadline(60000);
    // A partial line keeps the loop waiting; a program that exits, or is silent until the
    // deadline, ends it with m_error set.
    while (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()
            || !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            m_error = QStringLiteral("%1 did not come up: %2").arg(name, m_process.errorString());
            return false;
        }
    }
    const QByteArray first = m_process.readLine().trimmed();
    if (first != "ready") {
        m_error = QStringLiteral("%1 said %2").arg(name, QString::fromUtf8(first));
        return false;
    }
    return true;
}

QStringList ServiceProcess::calls()
{
    // Takes only lines that have already come through the pipe, so a caller waiting for one has to
    // let events run and ask again.
    while (m_process.canReadLine())
        m_calls.append(QString::fromUtf8(m_process.readLine()).trimmed());
    return m_calls;
}
