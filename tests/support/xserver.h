#pragma once

#include "userfolders.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

// An X server of the test's own on a display number it picks itself; gone with this object. The
// program's windows are looked for there, as the offscreen platform shows nothing outside, and
// keys are typed into them with xdotool. The server never resets: by default it does so each time
// its last client leaves, and a program connecting in that moment is turned away, so one look at
// the windows before the program has connected would make it fail to start.
class XServer {
public:
    // The screen's width, height and depth as Xvfb takes them.
    explicit XServer(const QString& screen = QStringLiteral("800x600x24"))
    {
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                screen, QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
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

    // The environment for the program with its windows on this server, its own user folders in
    // the given folder, and no session bus there: without one, D-Bus would start a bus of its own
    // for the X server.
    QProcessEnvironment programEnvironment(const QString& folder) const
    {
        QProcessEnvironment environment = withOwnUserFolders(folder);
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

    // How many top-level windows with that title and the program's window class are shown. A
    // window is there to be found as soon as it is made, yet keys typed before it is on the screen
    // are lost: only those on the screen count.
    qsizetype windowsShown(const QString& title) const
    {
        qsizetype shown = 0;
        for (const QString& window : windowsTitled(title)) {
            if (run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window})
                    .contains("Map State: IsViewable"))
                ++shown;
        }
        return shown;
    }
    bool showsWindow(const QString& title) const { return windowsShown(title) > 0; }

    // Waits until the program shows a window of that title; false at once if the program ended
    // first. The bound only limits a failure: a busy machine may take long to show one.
    bool waitForWindow(const QProcess& program, const QString& title) const
    {
        const QDeadlineTimer deadline(60000);
        while (!showsWindow(title)) {
            if (program.state() != QProcess::Running || deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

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
    // The ids of the top-level windows with that title and the program's window class.
    QStringList windowsTitled(const QString& title) const
    {
        const QString tree = QString::fromLocal8Bit(
            run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
        const QString name = QStringLiteral("\"%1\": (\"tavesko\" \"Tavesko\")").arg(title);
        QStringList windows;
        for (const QString& line : tree.split(QLatin1Char('\n'))) {
            if (line.contains(name))
                windows << line.trimmed().section(QLatin1Char(' '), 0, 0);
        }
        return windows;
    }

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
