#include "endedprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using endedprogram::catchesSignal;
using endedprogram::startOffscreen;

class TestTermination : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endRequestWritesSettings_data();
    void endRequestWritesSettings();
    void floodOfEndRequestsStillEnds();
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

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
