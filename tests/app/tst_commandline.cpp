#include "userfolders.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include "endedprogram.h"
#endif

namespace {

// No display at all: what opens a window must name its own. The user folders are the test's own,
// in the folder given.
QProcessEnvironment environmentWithoutDisplay(const QString& folder)
{
    QProcessEnvironment environment = withOwnUserFolders(folder);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
#if defined(Q_OS_LINUX)
    void qtTakesItsOwnOptions_data();
    void qtTakesItsOwnOptions();
#endif
};

void TestCommandLine::answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Tavesko 1.0.0\n"
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "Tavesko 1.0.0\n"
                        << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tavesko"
                            << "";
    QTest::newRow("--help names the settings option")
        << QStringList{"-h"} << 0 << "  --user-settings  keep the settings file pelmo.ini"
        << "";
    QTest::newRow("help wins over the settings option")
        << QStringList{"--user-settings", "--help"} << 0 << "Usage: tavesko"
        << "";
    QTest::newRow("version wins over the settings option")
        << QStringList{"--version", "--user-settings"} << 0 << "Tavesko 1.0.0\n"
        << "";
    QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << ""
                                    << "tavesko: unknown option '--fast'";
    QTest::newRow("version with more") << QStringList{"--version", "x"} << 2 << ""
                                       << "tavesko: unknown option 'x'";
    QTest::newRow("settings option with an unknown one")
        << QStringList{"--user-settings", "--fast"} << 2 << ""
        << "tavesko: unknown option '--fast'";
    QTest::newRow("settings option misspelt") << QStringList{"--user-setting"} << 2 << ""
                                              << "tavesko: unknown option '--user-setting'";
    // Qt's own options are Qt's, with or without a value after them, with one dash or two.
    QTest::newRow("Qt's restart of a saved session, asked for the version")
        << QStringList{"-session", "1234abcd_5678", "--version"} << 0 << "Tavesko 1.0.0\n"
        << "";
    QTest::newRow("Qt's options around the help")
        << QStringList{"-style", "fusion", "-reverse", "--help", "-qwindowgeometry", "300x200+0+0"}
        << 0 << "Usage: tavesko"
        << "";
    QTest::newRow("Qt's options with two dashes and an attached value")
        << QStringList{"--reverse", "-style=fusion", "--session", "x", "-v"} << 0
        << "Tavesko 1.0.0\n"
        << "";
    QTest::newRow("the help names Qt's options")
        << QStringList{"--help"} << 0 << "Qt's own options, such as -platform, -display"
        << "";
    QTest::newRow("unknown option among Qt's")
        << QStringList{"-style", "fusion", "--fast", "-reverse"} << 2 << ""
        << "tavesko: unknown option '--fast'";
    QTest::newRow("a value attached where Qt takes none")
        << QStringList{"-platform=offscreen"} << 2 << ""
        << "tavesko: unknown option '-platform=offscreen'";
    QTest::newRow("Qt's option without its value")
        << QStringList{"--version", "-session"} << 2 << ""
        << "tavesko: option '-session' needs a value";
    QTest::newRow("a flag of Qt's is no value taker") << QStringList{"-reverse", "-x"} << 2 << ""
                                                      << "tavesko: unknown option '-x'";
#if defined(Q_OS_LINUX)
    // Only Linux can be without a display: Windows always has its desktop.
    QTest::newRow("the value of Qt's option is no option of the program's")
        << QStringList{"-qwindowtitle", "--version"} << 1 << ""
        << "tavesko: no display to show the window on";
    QTest::newRow("no display") << QStringList{} << 1 << ""
                                << "tavesko: no display to show the window on";
    QTest::newRow("settings option, no display") << QStringList{"--user-settings"} << 1 << ""
                                                 << "tavesko: no display to show the window on";
#endif
}

void TestCommandLine::answersBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // Every answer here must come without a window system.
    QTemporaryDir dir;
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(dir.path()));
    // Read as text: on Windows the answer's lines end in CR LF, as console output does there.
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), arguments,
                  QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(program.waitForFinished(20000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output) || out.contains(output),
             qPrintable(out));
    QVERIFY2(errors.isEmpty() ? err.isEmpty() : err.startsWith(errors) || err.contains(errors),
             qPrintable(err));
    if (exitCode == 1)
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
}

#if defined(Q_OS_LINUX)
// The window opens on the platform that Qt's own option names, with Qt's other options taken by
// Qt, and a request to end still writes the settings.
void TestCommandLine::qtTakesItsOwnOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("restarted by the session manager")
        << QStringList{"-platform", "offscreen", "-session", "1234abcd_5678", "-name", "tavesko"};
    QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--reverse"};
    QTest::newRow("style, direction, geometry and title")
        << QStringList{"-style=fusion",    "-platform",     "offscreen",     "-reverse",
                       "-qwindowgeometry", "300x200+10+10", "-qwindowtitle", "Tavesko"};
}

void TestCommandLine::qtTakesItsOwnOptions()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(dir.path()));
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), arguments);
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(endedprogram::catchesSignal(program.processId(), SIGTERM), 20000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());
    QFile settings(dir.filePath(QStringLiteral("pelmo.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("English\r\n"));
}
#endif

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
