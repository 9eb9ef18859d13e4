#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own: a dbus-daemon with no services to start and its socket in a
// temporary folder, so that no desktop service can answer, stopped again on destruction.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // False, with error() telling why, when the bus could not be started.
    bool start();
    QString address() const { return m_address; }

    // The bus stops answering anyone, as a frozen session bus does, until told to answer again.
    void stopAnswering();
    void answerAgain();
    QString error() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};
