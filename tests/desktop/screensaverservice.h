#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The fake screen saver service running on a bus, and the calls it has recorded so far.
class ScreenSaverService {
public:
    ScreenSaverService() = default;
    ~ScreenSaverService();
    ScreenSaverService(const ScreenSaverService&) = delete;
    ScreenSaverService& operator=(const ScreenSaverService&) = delete;

    // Starts the service with the given options and waits until it is on the bus. False, with
    // error() telling why, when it could not be started.
    bool start(const QString& busAddress, const QStringList& options = {});
    QString error() const { return m_error; }

    // One line per call, as the service printed them, "mark" lines included.
    QStringList calls();

private:
    QProcess m_process;
    QStringList m_calls;
    QString m_error;
};
