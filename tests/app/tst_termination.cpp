#include "../attemptlog/logfile.h"
#include "endedprogram.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "xserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

using endedprogram::catchesSignal;
using endedprogram::startOffscreen;

class TestTermination : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endRequestWritesSettings_data();
    void endRequestWritesSettings();
    void floodOfEndRequestsStillEnds();
    void endRequestWhileABoxWaits_data();
    void endRequestWhileABoxWaits();
    void everyEndClosesTheRunningAttempt_data();
    void everyEndClosesTheRunningAttempt();
};

void TestTermination::endRequestWritesSettings_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, as at shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP, as when the session ends") << int(SIGHUP);
    QTest::newRow("SIGINT, as Ctrl+C in a terminal") << int(SIGINT);
}

void TestTermination::endRequestWritesSettings()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("pelmo.ini"));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Esperanto");
    }
    QProcess program;
    QVERIFY(startOffscreen(program, QStringLiteral(TAVESKO_EXECUTABLE), {}, dir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), signal), 20000);

    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Espanyol\r\n"));
}

void TestTermination::floodOfEndRequestsStillEnds()
{
    // Requests that come faster than the program reads them fill the pipe between the handler and
    // the window's thread: the handler must drop what does not fit, as the reader it would wait
    // for is the very thread it interrupted.
    QTemporaryDir dir;
    QProcess program;
    QVERIFY(startOffscreen(program, QStringLiteral(TAVESKO_EXECUTABLE), {}, dir.path()));
    // The flood begins as soon as the handler is there, while the window is still being built
    // and nothing reads the requests yet.
    QDeadlineTimer caught(20000);
    while (!catchesSignal(program.processId(), SIGTERM))
        QVERIFY2(!caught.hasExpired(), "the program never caught the request to end");

    // Bursts of far more requests than the pipe holds, with a pause between them in which the
    // program gets its turn, until it has ended.
    const auto pid = static_cast<pid_t>(program.processId());
    const QDeadlineTimer deadline(20000);
    while (!program.waitForFinished(1) && !deadline.hasExpired()) {
        for (int i = 0; i < 1000 && ::kill(pid, SIGTERM) == 0; ++i)
            ;
    }
    QVERIFY2(program.state() == QProcess::NotRunning, "the program did not end within 20 seconds");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// The real program on an X server of the test's own, told to end while a box waits for its answer
// with the handler that opened it still on the stack; under AddressSanitizer this is where a
// window deleted under its box showed. The window speaks Spanish.
void TestTermination::endRequestWhileABoxWaits_data()
{
    QTest::addColumn<QStringList>("keys");      // into the main window
    QTest::addColumn<QStringList>("aboutKeys"); // then into the About box
    QTest::addColumn<QString>("box");           // the title of the box that waits
    QTest::addColumn<int>("shown");             // windows of that title when it is up
    QTest::addColumn<int>("signal");

    // With no system information program, the About box says it is not available, in a box
    // titled like the main window.
    const QStringList about{"alt+a", "r"};
    const QStringList systemInfo{"alt+i"};
    const QStringList letters{"ctrl+a", "type:abc", "Return"};
    const QStringList expiry{"ctrl+a", "type:0", "Return"};
    const QStringList help{"alt+a", "c"};
    QTest::newRow("About box's not-available box, SIGTERM as at shutdown")
        << about << systemInfo << "Tavesko" << 2 << int(SIGTERM);
    QTest::newRow("About box's not-available box, SIGHUP as when the session ends")
        << about << systemInfo << "Tavesko" << 2 << int(SIGHUP);
    QTest::newRow("About box's not-available box, SIGINT as Ctrl+C in a terminal")
        << about << systemInfo << "Tavesko" << 2 << int(SIGINT);
    QTest::newRow("need-a-number box, SIGTERM")
        << letters << QStringList() << "Error de Tavesko" << 1 << int(SIGTERM);
    QTest::newRow("time-expired box, SIGTERM")
        << expiry << QStringList() << "Aviso de Tavesko" << 1 << int(SIGTERM);
    QTest::newRow("help window, SIGTERM")
        << help << QStringList() << "Ayuda de Tavesko" << 1 << int(SIGTERM);
}

void TestTermination::endRequestWhileABoxWaits()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, aboutKeys);
    QFETCH(QString, box);
    QFETCH(int, shown);
    QFETCH(int, signal);
    for (const char* tool : {"Xvfb", "xwininfo", "xdotool"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
    const XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");

    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("pelmo.ini"));
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Esperanto");
    }
    QProcess program;
    QProcessEnvironment environment = server.programEnvironment(dir.path());
    // Nowhere to find a system information program or a help viewer.
    environment.insert(QStringLiteral("PATH"), dir.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());

    const QString mainWindow = QStringLiteral("Tavesko");
    QVERIFY2(server.waitForWindow(program, mainWindow), program.readAllStandardError().constData());
    QVERIFY(server.typeInto(mainWindow, keys));
    if (!aboutKeys.isEmpty()) {
        const QString aboutBox = QStringLiteral("Acerca de Tavesko");
        QVERIFY2(server.waitForWindow(program, aboutBox),
                 program.readAllStandardError().constData());
        QVERIFY(server.typeInto(aboutBox, aboutKeys));
    }
    QTRY_COMPARE_WITH_TIMEOUT(server.windowsShown(box), qsizetype(shown), 30000);

    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(20000));
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             errors.constData());
    QVERIFY2(!errors.contains("Sanitizer"), errors.constData());
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Espanyol\r\n"));
}

namespace {

// How the program is made to end while a countdown runs.
enum class End { Signal, SessionEndsThenKilled, SessionManagerEndsIt };

// The test's own session manager, told on its standard input when to ask the program to save
// itself for the end of the session.
class SessionManager {
public:
    explicit SessionManager(const QString& mode)
    {
        m_process.start(QStringLiteral(FAKE_SESSION_MANAGER), {mode});
        if (m_process.waitForReadyRead(10000))
            m_address = QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~SessionManager()
    {
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    QString address() const { return m_address; }
    void endTheSession() { m_process.write("end\n"); }
    // Whether the program has saved itself, its data committed first.
    bool waitForSave()
    {
        QByteArray output;
        const QDeadlineTimer deadline(30000);
        while (!output.contains("end\n")
               && m_process.waitForReadyRead(int(deadline.remainingTime())))
            output += m_process.readAll();
        return output.contains("end\n");
    }

private:
    QProcess m_process;
    QString m_address;
};

QString resultIn(const QString& log)
{
    LogFile file(log);
    return file.value(QStringLiteral("SELECT result FROM attempts")).toString();
}

} // namespace

// The real program, a countdown running in it, made to end each way the desktop ends a program:
// the attempt is closed with the time it ran, not left open for the next start to close with none.
void TestTermination::everyEndClosesTheRunningAttempt_data()
{
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << End::Signal << int(SIGTERM);
    QTest::newRow("SIGHUP") << End::Signal << int(SIGHUP);
    QTest::newRow("SIGINT") << End::Signal << int(SIGINT);
    QTest::newRow("the session ends, then the program is killed")
        << End::SessionEndsThenKilled << 0;
    QTest::newRow("the session manager ends the program") << End::SessionManagerEndsIt << 0;
}

void TestTermination::everyEndClosesTheRunningAttempt()
{
    QFETCH(End, end);
    QFETCH(int, signal);
    const XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(QStringLiteral("pelmo.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Esperanto");
    }
    const QString log = dir.filePath(QStringLiteral("data/tavesko/attempts.sqlite"));
    QProcessEnvironment environment = server.programEnvironment(dir.path());
    std::optional<SessionManager> manager;
    if (end != End::Signal) {
        manager.emplace(end == End::SessionEndsThenKilled ? QStringLiteral("shutdown")
                                                          : QStringLiteral("die"));
        QVERIFY2(!manager->address().isEmpty(), "the session manager did not start");
        environment.insert(QStringLiteral("SESSION_MANAGER"), manager->address());
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    const QString mainWindow = QStringLiteral("Tavesko");
    QVERIFY2(server.waitForWindow(program, mainWindow), program.readAllStandardError().constData());
    QVERIFY(server.typeInto(mainWindow, {"ctrl+a", "type:60", "Return"}));
    QTRY_COMPARE_WITH_TIMEOUT(resultIn(log), QStringLiteral("open"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(program.processId(), SIGTERM), 20000);

    if (end == End::Signal) {
        ::kill(static_cast<pid_t>(program.processId()), signal);
    } else {
        manager->endTheSession();
        QVERIFY2(manager->waitForSave(), "the program did not save itself");
    }
    // Killed the moment it has answered its session's last call, as a desktop may: what it
    // handed its log by then must already be in the file.
    if (end == End::SessionEndsThenKilled)
        program.kill();
    QVERIFY(program.waitForFinished(20000));

    tavesko::SqliteAttemptStore store(log);
    const QList<tavesko::Attempt> attempts = store.attempts();
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, tavesko::AttemptResult::Interrupted);
    QVERIFY2(attempts[0].usedSeconds > 0.0, "the attempt was left open, its time not written");
}

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
