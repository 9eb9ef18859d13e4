#include "endedprogram.h"
#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

using endedprogram::catchesSignal;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test's own session manager, whose address the program finds in SESSION_MANAGER.
class SessionManager {
public:
    SessionManager()
    {
        m_process.start(QStringLiteral(FAKE_SESSION_MANAGER), {});
        if (m_process.waitForReadyRead(10000))
            m_address = QString::fromLatin1(m_process.readLine().trimmed());
    }
    // It ends by itself once its client has left, and only then removes its socket file.
    ~SessionManager()
    {
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // Empty when it did not start.
    QString address() const { return m_address; }

    // The restart command the client set when asked to save itself; empty if it set none in time.
    QStringList restartCommand()
    {
        QStringList lines;
        const QDeadlineTimer deadline(60000);
        while (!lines.contains(QStringLiteral("end")) && !deadline.hasExpired()) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(200)
                && m_process.state() != QProcess::Running)
                break;
            while (m_process.canReadLine())
                lines << QString::fromLocal8Bit(m_process.readLine()).chopped(1);
        }
        const qsizetype from = lines.indexOf(QStringLiteral("restart:"));
        const qsizetype to = lines.indexOf(QStringLiteral("end"));
        return from >= 0 && to > from ? lines.mid(from + 1, to - from - 1) : QStringList();
    }

private:
    QProcess m_process;
    QString m_address;
};

struct Run {
    QStringList restartCommand;
    QString errors;
};

// Runs the command in the folder under a session manager, which asks it to save itself; then
// ends it as the end of a session would.
Run runInSession(const XServer& x, const QStringList& command, const QString& folder,
                 const QString& currentDirectory)
{
    SessionManager manager;
    if (manager.address().isEmpty())
        return {{}, QStringLiteral("the session manager did not start")};
    QProcess program;
    QProcessEnvironment environment = x.programEnvironment(folder);
    environment.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(currentDirectory);
    program.start(command.value(0), command.mid(1));
    Run run{manager.restartCommand(), {}};
    const QDeadlineTimer deadline(20000);
    while (!catchesSignal(program.processId(), SIGTERM) && !deadline.hasExpired())
        QTest::qWait(50);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!program.waitForFinished(20000) || program.exitCode() != 0)
        run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

} // namespace

// A real restart of the session: the program saves itself into the test's own session manager,
// over the X11 platform's session management, and its restart command, run from another folder,
// keeps pelmo.ini where the first start did. "Esperanto" reads as Spanish and is written back as
// "Espanyol" at the end, so each file tells whether a run used it.
class TestSessionRestore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void restartKeepsTheSettingsPlace_data();
    void restartKeepsTheSettingsPlace();
};

void TestSessionRestore::restartKeepsTheSettingsPlace_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("userFolder");
    QTest::newRow("started from the menu") << QStringList{"--user-settings"} << true;
    QTest::newRow("started by hand") << QStringList{} << false;
}

void TestSessionRestore::restartKeepsTheSettingsPlace()
{
    QFETCH(QStringList, options);
    QFETCH(bool, userFolder);
    const XServer x;
    QVERIFY2(!x.display().isEmpty(), "Xvfb did not start");
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    const QString user = dir.filePath(QStringLiteral("config/tavesko/pelmo.ini"));
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second) && QDir().mkpath(QFileInfo(user).path()));

    const Run firstRun = runInSession(x, QStringList{QStringLiteral(TAVESKO_EXECUTABLE)} + options,
                                      dir.path(), first);
    QVERIFY2(firstRun.errors.isEmpty(), qPrintable(firstRun.errors));
    const QStringList restart = firstRun.restartCommand;
    QVERIFY2(restart.size() >= 3, qPrintable(restart.join(QLatin1Char(' '))));
    QCOMPARE(restart.at(0), QStringLiteral(TAVESKO_EXECUTABLE));
    QCOMPARE(restart.at(1), QStringLiteral("-session"));
    QCOMPARE(restart.contains(QStringLiteral("--user-settings")), userFolder);

    for (const QString& path : {user, second + QStringLiteral("/pelmo.ini")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Esperanto\r\n");
    }
    const Run restarted = runInSession(x, restart, dir.path(), second);
    QVERIFY2(restarted.errors.isEmpty(), qPrintable(restarted.errors));
    QCOMPARE(restarted.restartCommand.contains(QStringLiteral("--user-settings")), userFolder);
    QCOMPARE(contentOf(user), QByteArray(userFolder ? "Espanyol\r\n" : "Esperanto\r\n"));
    QCOMPARE(contentOf(second + QStringLiteral("/pelmo.ini")),
             QByteArray(userFolder ? "Esperanto\r\n" : "Espanyol\r\n"));
}

QTEST_MAIN(TestSessionRestore)
#include "tst_sessionrestore.moc"
