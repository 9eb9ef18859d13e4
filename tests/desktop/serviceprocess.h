#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A fake desktop service of the tests' own, running as its own program on a bus, and the lines it
// has printed so far: one for each call or signal it saw.
class ServiceProcess {
public:
    // The program, and the options it is always started with.
    explicit ServiceProcess(QString program, QStringList fixedOptions = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // Starts the service with the given options and waits until it is on the bus. False, with
    // error() telling why, when it could not be started.
    bool start(const QString& busAddress, const QStringList& options = {});
    QString error() const { return m_error; }

    // One line per call, as the service printed them, "mark" lines included.
    QStringList calls();

private:
    QString m_program;
    QStringList m_fixedOptions;
    QProcess m_process;
    QStringList m_calls;
    QString m_error;
};
