#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// An X server of the test's own on a display number it picks itself; gone with this object. The
// program's windows are looked for there, as the offscreen platform shows nothing outside, and
// keys are typed into them with xdotool.
class XServer {
public:
    XServer()
    {
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        const QDeadlineTimer deadline(10000);
        while (!m_server.canReadLine() && m_server.waitForReadyRead(int(deadline.remainingTime())))
            ;
        const QByteArray number = m_server.readLine().trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }

    ~XServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server did not start.
    QString display() const { return m_display; }

    // The environment for the program with its windows on this server, and no session bus in
    // the given folder: without one, D-Bus would start a bus of its own for the X server.
    QProcessEnvironment programEnvironment(const QString& folder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=%1/no-bus").arg(folder));
        // The X keyboard library hands strndup a text without an end mark, which is valid but
        // trips the sanitizer's strict string check.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               .replace(QStringLiteral("strict_string_checks=1"),
                                        QStringLiteral("strict_string_checks=0")));
        return environment;
    }

    // How many top-level windows with that title and the program's window class are shown.
    qsizetype windowsShown(const QString& title) const
    {
        const QString windows = QString::fromLocal8Bit(
            run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
        return windows.count(QStringLiteral("\"%1\": (\"tavesko\" \"Tavesko\")").arg(title));
    }
    bool showsWindow(const QString& title) const { return windowsShown(title) > 0; }

    // Gives the keyboard to the first window of that title, then types the keys into it, each
    // as xdotool names it ("alt+a", "Return") or, after "type:", as text.
    bool typeInto(const QString& title, const QStringList& keys) const
    {
        const QByteArray found
            = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                              QStringLiteral("^%1$").arg(title)});
        const QString window = QString::fromLatin1(found.split('\n').value(0));
        if (window.isEmpty()
            || !succeeds(QStringLiteral("xdotool"),
                         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}))
            return false;
        for (const QString& key : keys) {
            const bool typed
                = key.startsWith(QLatin1String("type:"))
                      ? succeeds(QStringLiteral("xdotool"), {QStringLiteral("type"), key.mid(5)})
                      : succeeds(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
            if (!typed)
                return false;
        }
        return true;
    }

private:
    QByteArray run(const QString& tool, const QStringList& arguments, int* exitCode = nullptr) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        const bool ended = process.waitForFinished(10000);
        if (exitCode)
            *exitCode
                = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return process.readAllStandardOutput();
    }
    bool succeeds(const QString& tool, const QStringList& arguments) const
    {
        int exitCode = -1;
        run(tool, arguments, &exitCode);
        return exitCode == 0;
    }

    QProcess m_server;
    QString m_display;
};
