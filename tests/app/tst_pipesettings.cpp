#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// An X server of the test's own on a display number it picks itself; gone with this object. The
// program's window is looked for there, as the offscreen platform shows nothing outside.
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

    // Whether a top-level window with that title and the program's window class is shown.
    bool showsWindow(const QString& title) const
    {
        QProcess query;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        query.setProcessEnvironment(environment);
        query.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        if (!query.waitForFinished(5000))
            return false;
        const QString windows = QString::fromLocal8Bit(query.readAllStandardOutput());
        return windows.contains(QStringLiteral("\"%1\": (\"tavesko\" \"Tavesko\")").arg(title));
    }

private:
    QProcess m_server;
    QString m_display;
};

bool isPipe(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

class TestPipeSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsInEnglishBesideANamedPipe();
};

void TestPipeSettings::startsInEnglishBesideANamedPipe()
{
    for (const char* tool : {"Xvfb", "xwininfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    const XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("pelmo.ini"));
    QCOMPARE(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    // No session bus: without one, D-Bus would start a bus of its own for the X server.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=%1").arg(dir.filePath(QStringLiteral("no-bus"))));
    // The X keyboard library hands strndup a text without an end mark, which is valid but trips
    // the sanitizer's strict string check.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                           .replace(QStringLiteral("strict_string_checks=1"),
                                    QStringLiteral("strict_string_checks=0")));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());

    // A program stuck on the pipe would never show its window: fail after a while, never hang.
    const QDeadlineTimer deadline(15000);
    while (!server.showsWindow(QStringLiteral("Dorvane"))) {
        QVERIFY2(program.state() == QProcess::Running, "the program ended without a window");
        QVERIFY2(!deadline.hasExpired(), "no English window within 15 seconds");
        QTest::qWait(100);
    }

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(isPipe(settings), "the end of the program replaced the named pipe");
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"pelmo.ini"});
}

QTEST_GUILESS_MAIN(TestPipeSettings)
#include "tst_pipesettings.moc"
