#pragma once

#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QProcess>
#include <QStringList>
#include <functional>

// Writers of a log in processes of their own (the attemptwriter program), and what they leave.

// The attempts a writer reported as committed: "id seconds used" for each, without the carriage
// return that a Windows program ends its lines with.
inline QStringList recordedBy(const QByteArray& output)
{
    QStringList recorded;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("recorded "))
            recorded << QString::fromLatin1(line.mid(9).trimmed());
    }
    return recorded;
}

inline QStringList storedIn(const QString& path)
{
    tavesko::SqliteAttemptStore store(path);
    QStringList stored;
    for (const tavesko::Attempt& attempt : store.attempts())
        stored.prepend(QStringLiteral("%1 %2").arg(attempt.id).arg(attempt.usedSeconds, 0, 'f', 1));
    return stored;
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

inline bool integrityHolds(const QString& path)
{
    LogFile file(path);
    return file.value(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

// A writer process, started through the given command (another user, resource limits) after
// the given preparation of its process.
class Writer {
public:
    using Preparation = std::function<void(QProcess&)>;

    Writer(const QString& path, const QStringList& arguments, const QStringList& prefix = {},
           const Preparation& prepare = {})
    {
        QStringList command = prefix;
        command << QStringLiteral(ATTEMPT_WRITER) << path << arguments;
        if (prepare)
            prepare(m_process);
        m_process.start(command.takeFirst(), command);
        m_process.waitForStarted();
    }
    ~Writer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The exit code, or -1 if it did not end by itself within a minute.
    int finish()
    {
        if (!m_process.waitForFinished(60000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        m_output += m_process.readAllStandardOutput();
        m_errors += m_process.readAllStandardError();
        return m_process.exitCode();
    }
    // Reads until the output holds the given number of lines or the process has ended.
    void waitForLines(int lines)
    {
        while (m_output.count('\n') < lines && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(1000);
            m_output += m_process.readAllStandardOutput();
        }
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
        m_output += m_process.readAllStandardOutput();
    }
    const QByteArray& output() const { return m_output; }
    // Standard error, once the writer has finished.
    const QByteArray& errors() const { return m_errors; }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
    QByteArray m_output;
    QByteArray m_errors;
};
