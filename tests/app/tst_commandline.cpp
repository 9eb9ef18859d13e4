/*
 * Runs the built program as a child process, without a display and with user folders of the test's
 * own, and judges it from outside by its exit code, its two output streams and the files it
 * leaves. The first tests cover command lines that end before any window: answers, refusals and,
 * on Linux, the missing display. The Linux tests after them let the window open on the offscreen
 * platform, wait until the program handles SIGTERM, end it with that signal and then read the
 * attempt log or the settings file. Each run gets a fresh temporary folder, so no run sees the
 * files of another.
 */
#include "userfolders.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include "endedprogram.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#endif

namespace {

// No display at all: what opens a window must name its own. The user folders are the test's own,
// in the folder given.
QProcessEnvironment environmentWithoutDisplay(const QString& folder)
{
    QProcessEnvironment environment = withOwnUserFolders(folder);
    // QT_QPA_PLATFORM goes too, as a test run may itself set it to offscreen, and the child would
    // then open its window where the rows expect a missing display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each _data slot first and then the slot of the same name once for every row it
    // added.
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();
    void refusedLengthInTheSettingsLanguage_data();
    void refusedLengthInTheSettingsLanguage();
#if defined(Q_OS_LINUX)
    void startsAtOnce_data();
    void startsAtOnce();
    void qtTakesItsOwnOptions_data();
    void qtTakesItsOwnOptions();
#endif
};

void TestCommandLine::answersBeforeAnyWindow_data()
{
    // The exit code tells the kinds of row apart: 0 for an answer, 2 for a refused command line, 1
    // for an accepted one that finds no display. An empty output or errors column demands an empty
    // stream; other text need only occur somewhere in it.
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
    // Together with the help row above, this has the deciding option once after and once before
    // the settings option, so the order of the two must not matter.
    QTest::newRow("version wins over the settings option")
        << QStringList{"--version", "--user-settings"} << 0 << "Tavesko 1.0.0\n"
        << "";
    QTest::newRow("unknown option") << QStringList{"--fast"} << 2 << ""
                                    << "tavesko: unknown option '--fast'";
    // A word without a dash is read as a length, hence the number message and not the one for an
    // unknown option. The refusal wins although --version comes first.
    QTest::newRow("version with more") << QStringList{"--version", "x"} << 2 << ""
                                       << "tavesko: 'x': Please enter a number";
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
    // An attached value is accepted for -style, while the row for -platform=offscreen further down
    // expects a refusal: which options take the = form differs from one to the next.
    QTest::newRow("Qt's options with two dashes and an attached value")
        << QStringList{"--reverse", "-style=fusion", "--session", "x", "-v"} << 0
        << "Tavesko 1.0.0\n"
        << "";
    QTest::newRow("the help names Qt's options")
        << QStringList{"--help"} << 0 << "Qt's own options, such as -platform, -display"
        << "";
    // The options of Qt on both sides must be skipped with their values, so that only --fast is
    // named in the message.
    QTest::newRow("unknown option among Qt's")
        << QStringList{"-style", "fusion", "--fast", "-reverse"} << 2 << ""
        << "tavesko: unknown option '--fast'";
    QTest::newRow("a value attached where Qt takes none")
        << QStringList{"-platform=offscreen"} << 2 << ""
        << "tavesko: unknown option '-platform=offscreen'";
    // The missing value is an error even though --version alone would have been answered.
    QTest::newRow("Qt's option without its value")
        << QStringList{"--version", "-session"} << 2 << ""
        << "tavesko: option '-session' needs a value";
    // Since -reverse takes no value, -x is not swallowed as one and is judged as an option by
    // itself.
    QTest::newRow("a flag of Qt's is no value taker") << QStringList{"-reverse", "-x"} << 2 << ""
                                                      << "tavesko: unknown option '-x'";
    // A length or a round to start at once: refused before any window, and on Linux without a
    // display an accepted one reaches the display check.
    QTest::newRow("a length the entry refuses") << QStringList{"5 minutes"} << 2 << ""
                                                << "tavesko: '5 minutes': Please enter a number";
    QTest::newRow("--start with a refused length") << QStringList{"--start", "x"} << 2 << ""
                                                   << "tavesko: 'x': Please enter a number";
    QTest::newRow("--start= with a refused length") << QStringList{"--start=1:xx"} << 2 << ""
                                                    << "tavesko: '1:xx': Please enter a number";
    // An empty argument still counts as the value given, so the message is the one for a bad
    // length and not "needs a value".
    QTest::newRow("--start with an empty length") << QStringList{"--start", ""} << 2 << ""
                                                  << "tavesko: '': Please enter a number";
    // Common number parsers read "inf" as a number, so this needs a check of its own.
    QTest::newRow("an infinite length") << QStringList{"inf"} << 2 << ""
                                        << "tavesko: 'inf': Please enter a number";
    QTest::newRow("--start without its length")
        << QStringList{"--user-settings", "--start"} << 2 << ""
        << "tavesko: option '--start' needs a value";
    QTest::newRow("--round without its key") << QStringList{"--round"} << 2 << ""
                                             << "tavesko: option '--round' needs a value";
    // The final line break in the expected text pins the end of the list: a round added to the
    // program after national-2 fails this row and the one for the help's list until both are
    // changed.
    QTest::newRow("an unknown round") << QStringList{"--round", "wcsc-9"} << 2 << ""
                                      << "tavesko: unknown round 'wcsc-9'; the rounds are wcsc-1, "
                                         "wcsc-2, wcsc-3, wcsc-4, wcsc-5, wcsc-6, isc, "
                                         "national-1, national-2\n";
    QTest::newRow("two lengths") << QStringList{"5:00", "90"} << 2 << ""
                                 << "tavesko: give one length or one round, not more";
    // A length given by --start counts against a round just as a bare length does.
    QTest::newRow("a length and a round")
        << QStringList{"--round", "isc", "--start", "90"} << 2 << ""
        << "tavesko: give one length or one round";
    QTest::newRow("a refused length among Qt's options")
        << QStringList{"-platform", "offscreen", "abc", "-reverse"} << 2 << ""
        << "tavesko: 'abc': Please enter a number";
    // With the row after it, this shows that a bad length or round is refused whether it stands
    // before or after the option that asks for an answer.
    QTest::newRow("a refused length before the help") << QStringList{"abc", "--help"} << 2 << ""
                                                      << "tavesko: 'abc': Please enter a number";
    QTest::newRow("an unknown round before the version")
        << QStringList{"--version", "--round", "x"} << 2 << ""
        << "tavesko: unknown round 'x'";
    QTest::newRow("the help names the length and the round")
        << QStringList{"--help"} << 0
        << "      --start LENGTH   start the countdown at once with LENGTH"
        << "";
    QTest::newRow("the help lists the rounds")
        << QStringList{"--help"} << 0
        << "        wcsc-1 wcsc-2 wcsc-3 wcsc-4 wcsc-5 wcsc-6 isc national-1 national-2\n"
        << "";
    // The counterpart of the refusals above: a valid length does not stand in the way of the
    // version.
    QTest::newRow("version with a length")
        << QStringList{"5:00", "--version"} << 0 << "Tavesko 1.0.0\n"
        << "";
    // "abc" alone is refused as a length; here it belongs to -style and must not be looked at.
    QTest::newRow("the value of Qt's option is no length")
        << QStringList{"-style", "abc", "--version"} << 0 << "Tavesko 1.0.0\n"
        << "";
#if defined(Q_OS_LINUX)
    // These get past the parsing, and the display message is the proof of it, as a refusal would
    // end with 2. "-5" has to pass as a length and not as an unknown option, and " 1:30 " passes
    // with the blanks around it.
    for (const QStringList& accepted :
         {QStringList{"5:00"}, QStringList{"90"}, QStringList{"90.5"}, QStringList{" 1:30 "},
          QStringList{"--start", "5:00"}, QStringList{"--start=300"}, QStringList{"-5"},
          QStringList{"--start", "-5"}, QStringList{"--round", "isc"},
          QStringList{"--user-settings", "--round=wcsc-1"}})
        QTest::addRow("accepted: %s", qPrintable(accepted.join(QLatin1Char(' '))))
            << accepted << 1 << ""
            << "tavesko: no display to show the window on";
    // Only Linux can be without a display: Windows always has its desktop.
    QTest::newRow("the value of Qt's option is no option of the program's")
        << QStringList{"-qwindowtitle", "--version"} << 1 << ""
        << "tavesko: no display to show the window on";
    // No argument at all also ends at the display check, which makes this the plain case the
    // accepted rows are measured against.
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
    // Must come before start, as a process takes its environment when it is started.
    program.setProcessEnvironment(environmentWithoutDisplay(dir.path()));
    // Read as text: on Windows the answer's lines end in CR LF, as console output does there.
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), arguments,
                  QIODevice::ReadWrite | QIODevice::Text);
    // Blocks without an event loop. A program that opened a window and stayed would fail here
    // after 20 s instead of hanging the test.
    QVERIFY(program.waitForFinished(20000));

    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // An empty expectation is a demand of its own: refusals must print nothing on standard output,
    // and answers nothing on standard error.
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output) || out.contains(output),
             qPrintable(out));
    QVERIFY2(errors.isEmpty() ? err.isEmpty() : err.startsWith(errors) || err.contains(errors),
             qPrintable(err));
    // The display message must be the only line, so further complaints, such as those Qt prints
    // when it cannot load a platform, fail the row.
    if (exitCode == 1)
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
}

// The entry's own message, in the language the settings file chose; English when it chose none.
void TestCommandLine::refusedLengthInTheSettingsLanguage_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("errors");
    QTest::newRow("Spanish") << QByteArray("Espanyol\r\n")
                             << QString::fromUtf8("tavesko: 'x': Debe introducir un número\n");
    QTest::newRow("English") << QByteArray("English\r\n")
                             << QStringLiteral("tavesko: 'x': Please enter a number\n");
    QTest::newRow("unknown language")
        << QByteArray("Klingon\r\n") << QStringLiteral("tavesko: 'x': Please enter a number\n");
    // An empty array stands for no file at all, not for an empty one.
    QTest::newRow("no settings file")
        << QByteArray() << QStringLiteral("tavesko: 'x': Please enter a number\n");
}

void TestCommandLine::refusedLengthInTheSettingsLanguage()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, errors);
    QTemporaryDir dir;
    if (!settings.isEmpty()) {
        // The file lives only in this block, so it is closed and its contents are on disk before
        // the program starts to read it.
        QFile file(dir.filePath(QStringLiteral("pelmo.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(dir.path()));
    // The folder that holds pelmo.ini is made the working directory, without --user-settings on
    // the command line.
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), {QStringLiteral("x")},
                  QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // Compared whole, unlike in the table above, so that nothing may stand before or after the one
    // message.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
}

#if defined(Q_OS_LINUX)
// The countdown starts at once, as Start starts it: its attempt, with the length given, is in the
// log when the program is ended; a round is logged as the round of its preset.
void TestCommandLine::startsAtOnce_data()
{
    // A row either gives a length and an empty preset, or a preset and -1 as a length that is not
    // compared. "5:00" must be logged as 5 * 60 = 300 seconds and "1:30" as 90.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("preset");
    QTest::newRow("minutes and seconds")
        << QStringList{"-platform", "offscreen", "5:00"} << 300.0 << "";
    QTest::newRow("--start with seconds")
        << QStringList{"--start", "90.5", "-platform", "offscreen"} << 90.5 << "";
    QTest::newRow("--start= beside the settings option")
        << QStringList{"--user-settings", "--start=1:30", "-platform", "offscreen"} << 90.0 << "";
    QTest::newRow("a round") << QStringList{"-platform", "offscreen", "--round", "isc"} << -1.0
                             << "isc";
}

void TestCommandLine::startsAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, length);
    QFETCH(QString, preset);
    QTemporaryDir dir;
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(dir.path()));
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), arguments);
    QVERIFY(program.waitForStarted());
    // Waits until the program has its own handler for SIGTERM. Sent earlier, the signal would kill
    // it by default, and the exit would not count as normal. The check is repeated until it holds
    // or 20 s have passed.
    QTRY_VERIFY_WITH_TIMEOUT(endedprogram::catchesSignal(program.processId(), SIGTERM), 20000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    // A normal exit with 0 shows that the program ended itself on the signal; its error output is
    // the message when it did not.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());

    const QString logPath = dir.filePath(QStringLiteral("data/tavesko/attempts.sqlite"));
    // Must come before the log is opened, because SQLite creates a missing file and would hide
    // that the program wrote none.
    QVERIFY(QFile::exists(logPath));
    {
        // The second argument is the name of the connection, not the file; the path serves as a
        // name that differs for each row. The connection and its queries live in this block
        // because removeDatabase must find them gone, or Qt warns that the connection is still in
        // use.
        QSqlDatabase log = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), logPath);
        log.setDatabaseName(logPath);
        QVERIFY(log.open());
        // A query built from text and a connection is executed at once, so only next is needed to
        // reach its first row, where it stays for the comparisons below.
        QSqlQuery attempts(QStringLiteral("SELECT length_seconds, result FROM attempts"), log);
        QVERIFY(attempts.next());
        QSqlQuery rounds(QStringLiteral("SELECT preset, length_seconds FROM rounds"), log);
        if (preset.isEmpty()) {
            QCOMPARE(attempts.value(0).toDouble(), length);
            // A countdown started from a bare length must not leave a round in the log.
            QVERIFY(!rounds.next());
        } else {
            QVERIFY(rounds.next());
            QCOMPARE(rounds.value(0).toString(), preset);
            // The length is compared with the one logged for the round, so the test need not
            // repeat the length of the preset.
            QCOMPARE(attempts.value(0).toDouble(), rounds.value(1).toDouble());
        }
        // One start gives exactly one attempt.
        QVERIFY(!attempts.next());
    }
    QSqlDatabase::removeDatabase(logPath);
}

// The window opens on the platform that Qt's own option names, with Qt's other options taken by
// Qt, and a request to end still writes the settings.
void TestCommandLine::qtTakesItsOwnOptions_data()
{
    // No row gives a length or a round, so the window opens without a countdown. Each row names
    // the offscreen platform, the only way to a window in this environment.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("the platform") << QStringList{"-platform", "offscreen"};
    // The command line a session manager may use to start the program again, with the session's
    // identifier as the value of -session.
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
    // As in startsAtOnce, the signal must not arrive before its handler is there, or the settings
    // would not be written.
    QTRY_VERIFY_WITH_TIMEOUT(endedprogram::catchesSignal(program.processId(), SIGTERM), 20000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());
    // The folder starts without this file, so its presence shows that the program wrote it while
    // ending. English is what a run without settings leaves, and reading without the text flag
    // keeps the CR LF to compare.
    QFile settings(dir.filePath(QStringLiteral("pelmo.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), QByteArray("English\r\n"));
}
#endif

// The test itself needs no window system either: this main makes a core application only, which is
// enough for QProcess.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
