/*
 * Runs the real program in a folder where pelmo.ini is a named pipe, and checks that it shows its
 * window, ends normally on SIGTERM and leaves the pipe in place. All checks are made from outside
 * the process: by window title, exit status and the folder's contents. The X server and the pipe
 * must exist before the program starts, and the folder is examined only after it has ended.
 */
#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

bool isPipe(const QString& path)
{
    struct stat status {};
    // lstat neither opens the pipe, which could block, nor follows a symbolic link, so a link to a
    // pipe gives false, as does a missing path.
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

    // The user folders apart, so that the folder of the pipe holds nothing the program did not
    // write there.
    QTemporaryDir userFolders;
    QProcess program;
    program.setProcessEnvironment(server.programEnvironment(userFolders.path()));
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());

    // A program stuck on the pipe would never show its window: fail after a while, never hang.
    QVERIFY2(server.waitForWindow(program, QStringLiteral("Dorvane")),
             program.state() == QProcess::Running
                 ? "no English window within a minute"
                 : qPrintable(QStringLiteral("the program ended without a window: ")
                              + QString::fromLocal8Bit(program.readAllStandardError())));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    // Had SIGTERM killed the program by its default action, this would be CrashExit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(isPipe(settings), "the end of the program replaced the named pipe");
    // QDir::System is needed to list a pipe; without it the list would come back empty.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"pelmo.ini"});
}

QTEST_GUILESS_MAIN(TestPipeSettings)
#include "tst_pipesettings.moc"
