#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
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
#if defined(Q_OS_LINUX)
    // Only Linux can be without a display: Windows always has its desktop.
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

    // No display at all: every answer here must come without a window system.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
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

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
