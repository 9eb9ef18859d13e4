#pragma once

#include "userfolders.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>

// The real program started with its window on the offscreen platform, then ended by a request to
// end as a logout sends one: its window closes the usual way and writes the settings file.
namespace endedprogram {

// True once the process has its own handler for the signal, read from /proc.
inline bool catchesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1U;
    }
    return false;
}

// Starts the program with its window on the offscreen platform; false if it could not start.
[[nodiscard]] inline bool startOffscreen(QProcess& program, const QString& executable,
                                         const QStringList& arguments,
                                         const QString& workingDirectory,
                                         QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingDirectory);
    program.start(executable, arguments);
    return program.waitForStarted();
}

// The same, with the program's own user folders in its working directory.
[[nodiscard]] inline bool startOffscreen(QProcess& program, const QString& executable,
                                         const QStringList& arguments,
                                         const QString& workingDirectory)
{
    return startOffscreen(program, executable, arguments, workingDirectory,
                          withOwnUserFolders(workingDirectory));
}

// Fails the calling test unless the program ran and ended normally with exit code 0.
inline void runAndEnd(const QString& executable, const QStringList& arguments,
                      const QString& workingDirectory, QProcessEnvironment environment)
{
    QProcess program;
    QVERIFY2(startOffscreen(program, executable, arguments, workingDirectory, environment),
             qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), SIGTERM), 20000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());
}

} // namespace endedprogram
