#include "attemptlog/attemptlog.h"
#include "form1fixture.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace tavesko;

namespace {

// "length used result overtime", the times to a tenth of a second.
QString rowOf(const Attempt& attempt)
{
    // The length prints without trailing zeros, as "10" or "90.4", while the times have one fixed
    // decimal, which also hides the rounding noise of sums such as 4.6 + 2.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(attempt.lengthSeconds)
        .arg(attempt.usedSeconds, 0, 'f', 1)
        .arg(resultWord(attempt.result))
        .arg(attempt.overtimeSeconds, 0, 'f', 1);
}

// "length used result overtime | label | genre | outcome", or "... | no problem".
QString problemRowOf(const Attempt& attempt)
{
    const QString problem
        = attempt.problem ? QStringLiteral("%1 | %2 | %3")
                                .arg(attempt.problem->label, genreWord(attempt.problem->genre),
                                     outcomeWord(attempt.problem->outcome))
                          : QStringLiteral("no problem");
    return rowOf(attempt) + QStringLiteral(" | ") + problem;
}

QStringList loadedRows(AttemptLog& log, QString (*rowOf)(const Attempt&) = &rowOf)
{
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    log.requestAttempts();
    // Long enough for the log's thread to open the file on a busy machine.
    if (!loaded.wait(20000))
        return {QStringLiteral("<no answer>")};
    QStringList rows;
    // Oldest first, as the history was played.
    for (const Attempt& attempt : loaded.at(0).at(0).value<QList<Attempt>>())
        rows.prepend(rowOf(attempt));
    return rows;
}

// The next problem set through the window's dialog, as "LABEL|GENRE" with the genre's stored word.
void setNextProblem(Form1Fixture& f, const QString& problem)
{
    f.window().findChild<QAction*>(QStringLiteral("mnuSiguienteProblemaItem"))->trigger();
    auto* dialog = f.window().findChild<QDialog*>(QStringLiteral("NextProblemDialog"));
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>(QStringLiteral("problemLabel"))
        ->setText(problem.section(QLatin1Char('|'), 0, 0));
    const std::optional<Genre> genre = genreFromWord(problem.section(QLatin1Char('|'), 1));
    QVERIFY(genre);
    auto* genres = dialog->findChild<QComboBox*>(QStringLiteral("problemGenre"));
    genres->setCurrentIndex(genres->findText(genreName(*genre, f.window().LanguageFlag())));
    dialog->accept();
}

// The program's event loop run and ended, as QCoreApplication::exit ends it, with no window closed.
void endEventLoop()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Plays a history such as "type 10; start; tick 3; stop; wait 5; resume; end" on the window:
// "tick N" moves the clock on by N seconds and fires the timer, "ticks CxN" does so C times,
// "checkpoint N" moves it on and fires the timer that reads it past the alarm, "wait N" only moves
// the clock; "end" closes the window, "quit" ends the event loop and "logout"
// is the desktop session's last call. "problem LABEL|GENRE" sets the next problem, "solved" and
// "unsolved" are the outcome's menu items.
void play(Form1Fixture& f, const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString verb = step.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString argument = step.trimmed().section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("type"))
            f.entry()->setText(argument);
        else if (verb == QLatin1String("start"))
            f.button("Command1")->click();
        else if (verb == QLatin1String("stop"))
            f.button("Command2")->click();
        else if (verb == QLatin1String("resume"))
            f.button("Command4")->click();
        else if (verb == QLatin1String("tick"))
            f.tick(argument.toDouble());
        else if (verb == QLatin1String("ticks"))
            for (int i = argument.section(QLatin1Char('x'), 0, 0).toInt(); i > 0; --i)
                f.tick(argument.section(QLatin1Char('x'), 1).toDouble());
        else if (verb == QLatin1String("checkpoint"))
            f.fire(f.window().findChild<QTimer*>(QStringLiteral("CheckpointTimer")),
                   argument.toDouble());
        else if (verb == QLatin1String("wait"))
            f.clock.advance(argument.toDouble());
        else if (verb == QLatin1String("end"))
            f.window().close();
        else if (verb == QLatin1String("quit"))
            endEventLoop();
        else if (verb == QLatin1String("logout"))
            f.window().sessionEnding();
        else if (verb == QLatin1String("problem"))
            setNextProblem(f, argument);
        else if (verb == QLatin1String("solved"))
            f.window().findChild<QAction*>(QStringLiteral("mnuResueltoItem"))->trigger();
        else if (verb == QLatin1String("unsolved"))
            f.window().findChild<QAction*>(QStringLiteral("mnuNoResueltoItem"))->trigger();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class TestAttemptHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsEachAttempt_data();
    void recordsEachAttempt();
    void writesTheRunningTimeAsItGoes_data();
    void writesTheRunningTimeAsItGoes();
    void sessionsEndReturnsOnceTheCloseIsWritten();
    void recordsEachProblem_data();
    void recordsEachProblem();
};

void TestAttemptHistory::recordsEachAttempt_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("stopped before the alarm")
        << "type 10; start; tick 3; stop; end" << QStringList{"10 3.0 in time 0.0"};
    QTest::newRow("the pause between Stop and Resume does not count")
        << "type 10; start; tick 2; stop; wait 5; resume; tick 1; stop; end"
        << QStringList{"10 3.0 in time 0.0"};
    QTest::newRow("a second Stop adds nothing")
        << "type 10; start; tick 2; stop; wait 3; stop; end" << QStringList{"10 2.0 in time 0.0"};
    QTest::newRow("alarm, then Stop: the overtime runs to the Stop")
        << "type 5; start; tick 4.6; wait 2; stop; end" << QStringList{"5 6.6 over time 1.6"};
    QTest::newRow("alarm, then the next Start closes it")
        << "type 5; start; tick 4.6; wait 3; start; wait 1; end"
        << QStringList{"5 7.6 over time 2.6", "5 1.0 interrupted 0.0"};
    QTest::newRow("a Start while running cuts the attempt short")
        << "type 10; start; tick 2; start; tick 1; stop; end"
        << QStringList{"10 2.0 interrupted 0.0", "10 1.0 in time 0.0"};
    QTest::newRow("the end while running cuts it short")
        << "type 10; start; tick 4; end" << QStringList{"10 4.0 interrupted 0.0"};
    QTest::newRow("Resume after the alarm's Stop stays over time")
        << "type 5; start; tick 4.6; wait 1; stop; wait 10; resume; tick 0.1; wait 0.9; end"
        << QStringList{"5 6.6 over time 1.6"};
    QTest::newRow("late tick: the alarm comes late")
        << "type 5; start; tick 8; stop; end" << QStringList{"5 8.0 over time 3.0"};
    QTest::newRow("late tick: Stop after the end, before the alarm's tick")
        << "type 5; start; tick 1; wait 6; stop; end" << QStringList{"5 7.0 over time 2.0"};
    QTest::newRow("alarm at exactly the length")
        << "type 5; start; tick 5; stop; end" << QStringList{"5 5.0 over time 0.0"};
    QTest::newRow("alarm as the figures round to zero: the time used is the length")
        << "type 5; start; tick 4.51; stop; end" << QStringList{"5 5.0 over time 0.0"};
    QTest::newRow("early alarm, Stop before the exact end: still the length")
        << "type 5; start; tick 4.6; wait 0.3; stop; end" << QStringList{"5 5.0 over time 0.0"};
    QTest::newRow("early alarm, closed by the end at once")
        << "type 5; start; tick 4.6; end" << QStringList{"5 5.0 over time 0.0"};
    QTest::newRow("early alarm, closed by the next Start at once")
        << "type 5; start; tick 4.6; start; tick 1; stop; end"
        << QStringList{"5 5.0 over time 0.0", "5 1.0 in time 0.0"};
    // Each Resume goes on from the whole seconds shown, 6 for 6.4 and 2 for 2.4 left: 0.8 s of
    // the length is never run, and the alarm comes at 8.8 s.
    QTest::newRow("after Stops and Resumes: the length, not the time run")
        << "type 10; start; tick 3.6; stop; wait 2; resume; tick 3.6; stop; resume; tick 1.6; "
           "stop; end"
        << QStringList{"10 10.0 over time 0.0"};
    QTest::newRow("after Stops and Resumes: the overtime begins past the length")
        << "type 10; start; tick 3.6; stop; resume; tick 3.6; stop; resume; tick 1.6; wait 3; "
           "stop; end"
        << QStringList{"10 11.8 over time 1.8"};
    QTest::newRow("a Stop just before the alarm stays in time")
        << "type 5; start; tick 4.4; stop; end" << QStringList{"5 4.4 in time 0.0"};
    QTest::newRow("length 0: over time at the first tick")
        << "type 0; start; tick 0.1; end" << QStringList{"0 0.1 over time 0.1"};
    QTest::newRow("a negative length never ends")
        << "type -30; start; tick 40; stop; end" << QStringList{"-30 40.0 in time 0.0"};
    QTest::newRow("Resume with no attempt records nothing")
        << "resume; tick 0.1; end" << QStringList{};
    QTest::newRow("Resume with no attempt, then a Start")
        << "resume; tick 0.1; type 10; start; tick 1; stop; end"
        << QStringList{"10 1.0 in time 0.0"};
    QTest::newRow("a Start that needs a number neither ends nor begins one")
        << "type 10; start; tick 1; stop; type abc; start; wait 5; end"
        << QStringList{"10 1.0 in time 0.0"};
    // Resume with nothing stopped goes on from 0 seconds: the alarm comes though the length did
    // not run out, and the attempt was cut short.
    QTest::newRow("Resume with nothing stopped: cut short with the time that ran")
        << "type 30; start; tick 3; resume; tick 0.1; end" << QStringList{"30 3.1 interrupted 0.0"};
    QTest::newRow("Resume with nothing stopped: nothing more after it is recorded")
        << "type 30; start; tick 3; resume; tick 0.1; wait 2; stop; resume; tick 0.1; end"
        << QStringList{"30 3.1 interrupted 0.0"};
    QTest::newRow("Resume with nothing stopped after the length ran: over time")
        << "type 5; start; tick 4; wait 3; resume; tick 0.1; wait 1; stop; end"
        << QStringList{"5 8.1 over time 3.1"};
    QTest::newRow("Resume from the last countdown's pause, short of the length: cut short")
        << "type 30; start; tick 10; stop; start; tick 3; resume; tick 19.9; end"
        << QStringList{"30 10.0 in time 0.0", "30 22.9 interrupted 0.0"};
    QTest::newRow("Resume after the alarm: still over time")
        << "type 5; start; tick 4.6; resume; tick 0.1; stop; end"
        << QStringList{"5 5.0 over time 0.0"};
    QTest::newRow("the event loop's end cuts it short")
        << "type 10; start; tick 4; quit" << QStringList{"10 4.0 interrupted 0.0"};
    QTest::newRow("the session's end cuts it short, once")
        << "type 10; start; tick 3; logout; wait 5; end; quit"
        << QStringList{"10 3.0 interrupted 0.0"};
    QTest::newRow("the window's close, then the event loop's end: closed once")
        << "type 10; start; tick 2; end; wait 5; quit" << QStringList{"10 2.0 interrupted 0.0"};
    QTest::newRow("fractional length")
        << "type 90.4; start; tick 30; stop; end" << QStringList{"90.4 30.0 in time 0.0"};
}

void TestAttemptHistory::recordsEachAttempt()
{
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    // The order of these three matters, as they are destroyed in reverse: first the fixture, which
    // holds a plain pointer to the log, then the log, and last the folder with its file.
    QTemporaryDir dir;
    // The subfolder does not exist yet, so a row can be stored only once it has been made.
    AttemptLog log(dir.filePath(QStringLiteral("log/attempts.sqlite")), &makeSqliteAttemptStore);
    Form1Fixture f;
    // Set before the script runs, so that its first Start already finds the log.
    f.attemptLog = &log;

    play(f, script);

    QCOMPARE(loadedRows(log), rows);
}

// While a countdown runs the log is given its running time every ten seconds of running, so that a
// program killed outright loses no more of it; nothing here ends the program.
void TestAttemptHistory::writesTheRunningTimeAsItGoes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("25 s of running")
        << "type 60; start; ticks 25x1" << QStringList{"60 20.0 open 0.0"};
    QTest::newRow("9 s of running")
        << "type 60; start; ticks 9x1" << QStringList{"60 0.0 open 0.0"};
    QTest::newRow("the pauses do not count")
        << "type 60; start; ticks 6x1; stop; wait 100; resume; ticks 10x1"
        << QStringList{"60 16.0 open 0.0"};
    QTest::newRow("after the alarm, a Resume goes on over time")
        << "type 30; start; tick 1; stop; resume; tick 28.6; resume; ticks 12x1"
        << QStringList{"30 39.6 over time 9.6"};
    QTest::newRow("past the alarm, with no tick")
        << "type 5; start; tick 4.6; checkpoint 5; checkpoint 5.4"
        << QStringList{"5 15.0 over time 10.0"};
    QTest::newRow("past the alarm, stopped")
        << "type 5; start; tick 4.6; checkpoint 5; stop; wait 20"
        << QStringList{"5 9.6 over time 4.6"};
}

void TestAttemptHistory::writesTheRunningTimeAsItGoes()
{
    recordsEachAttempt();
}

// A desktop may kill the program as soon as it has answered its session's last call: by then the
// attempt's close is in the file, read here by a connection of its own with no event handled.
void TestAttemptHistory::sessionsEndReturnsOnceTheCloseIsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log/attempts.sqlite"));
    AttemptLog log(path, &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;

    play(f, QStringLiteral("type 60; start; tick 5; logout"));

    SqliteAttemptStore file(path);
    QStringList rows;
    for (const Attempt& attempt : file.attempts())
        rows << rowOf(attempt);
    QCOMPARE(rows, QStringList{"60 5.0 interrupted 0.0"});
}

// Each attempt keeps the problem its Start took and the outcome marked after its alarm or Stop,
// every way it ends; the next problem is numbered on at each Start.
void TestAttemptHistory::recordsEachProblem_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("numbered on, each its outcome")
        << "problem Problemist 2024, 17|mate in 2; type 5; start; tick 5; solved; start; tick 2; "
           "stop; unsolved; start; tick 1; end"
        << QStringList{"5 5.0 over time 0.0 | Problemist 2024, 17 | mate in 2 | solved",
                       "5 2.0 in time 0.0 | Problemist 2024, 18 | mate in 2 | not solved",
                       "5 1.0 interrupted 0.0 | Problemist 2024, 19 | mate in 2 | not marked"};
    QTest::newRow("marked during the overtime, the time still counting")
        << "problem Set A 9|study; type 5; start; tick 4.6; unsolved; checkpoint 5; "
           "checkpoint 5.4; stop; end"
        << QStringList{"5 15.0 over time 10.0 | Set A 9 | study | not solved"};
    QTest::newRow("marked, then the session's end")
        << "problem H 1|helpmate; type 10; start; tick 3; stop; solved; logout; end"
        << QStringList{"10 3.0 in time 0.0 | H 1 | helpmate | solved"};
    QTest::newRow("while it runs in time the keys mark nothing")
        << "problem H 1|helpmate; type 10; start; tick 3; solved; unsolved; end"
        << QStringList{"10 3.0 interrupted 0.0 | H 1 | helpmate | not marked"};
    QTest::newRow("no problem set: the keys mark nothing")
        << "type 10; start; tick 3; stop; solved; end"
        << QStringList{"10 3.0 in time 0.0 | no problem"};
}

void TestAttemptHistory::recordsEachProblem()
{
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    AttemptLog log(dir.filePath(QStringLiteral("log/attempts.sqlite")), &makeSqliteAttemptStore);
    Form1Fixture f;
    f.attemptLog = &log;

    play(f, script);

    QCOMPARE(loadedRows(log, &problemRowOf), rows);
}

// The window's widgets need a QApplication, which this macro provides and the variant without a
// GUI does not.
QTEST_MAIN(TestAttemptHistory)
#include "tst_attempthistory.moc"
