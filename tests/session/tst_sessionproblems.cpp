/*
 * Checks which problem a countdown is logged with, and when its outcome can be marked.
 * SessionFixture puts a CountdownSession behind a real CountdownClock on a fake clock and plays
 * text scripts against both. Most steps go to the countdown, which reports to the session; the
 * session sends its attempts to RecordingSink, whose rows the tests compare. The last test listens
 * to the session's signals instead, as a window would.
 */
#include "attemptlog/attemptsink.h"
#include "contest/round.h"
#include "countdown/countdownclock.h"
#include "fakeclock.h"
#include "options/programoptions.h"
#include "recordingdisplay.h"
#include "session/countdownsession.h"

#include <QTest>

using namespace tavesko;

namespace {

// One line per problem, such as "A 1 | study | not marked". The three values are filled in by a
// single arg call, so a percent sign within a label is not taken for a place marker.
QString problemText(const std::optional<Problem>& problem)
{
    if (!problem)
        return QStringLiteral("no problem");
    return QStringLiteral("%1 | %2 | %3")
        .arg(problem->label, genreWord(problem->genre), outcomeWord(problem->outcome));
}

// Each attempt as it last stood, oldest first, and how many changes were sent in all.
class RecordingSink final : public AttemptSink {
public:
    QStringList rows;
    // Counts the calls even when the row stays the same, so an update sent without need can be
    // noticed.
    int changes = 0;

    void attemptBegun(const Attempt& attempt) override { rows << rowOf(attempt); }
    // Overwrites the newest row, so a change is taken to concern the attempt begun last, and
    // attemptBegun must have come before it.
    void attemptChanged(const Attempt& attempt) override
    {
        ++changes;
        rows.last() = rowOf(attempt);
    }

private:
    static QString rowOf(const Attempt& attempt)
    {
        return resultWord(attempt.result) + QStringLiteral(" | ") + problemText(attempt.problem);
    }
};

// A session behind the real countdown, on a fake clock, played by a script such as
// "next Set A 9|study; type 10; start; tick 3; stop; solved; end":
//   next LABEL|GENRE, next none   sets the next problem, the genre by its stored word
//   type TEXT                     the entry's text
//   start, stop, resume, end      the countdown's commands; end is the program's
//   tick SECONDS                  the clock moves on, then a tick
//   solved, unsolved              the outcome keys
//   round                         plans a round of one problem for the next Start
class SessionFixture {
public:
    SessionFixture()
    {
        // The entry's starting value and the two messages are set by hand, as no window is there
        // to fill them in.
        auto& vars = countdown.variables();
        vars.EntryValue = 300.0;
        vars.MsgNeedNumber = QStringLiteral("need number");
        vars.MsgExpired = QStringLiteral("expired");
    }

    // Steps are separated by semicolons and trimmed, so scripts may put spaces around them. It can
    // be called again on the same fixture to carry on from where the last script ended.
    void play(const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            runStep(step.trimmed());
            // QFAIL inside runStep returns from runStep alone; without this check the remaining
            // steps would still be played after a failure.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The order of these members matters: session takes references to clock and options and the
    // address of sink, and countdown takes clock, display and session, so what is used is declared
    // before its user.
    FakeClock clock;
    ProgramOptions options;
    RecordingSink sink;
    RecordingDisplay display;
    CountdownSession session{{.clock = clock, .options = options, .attemptLog = &sink}};
    CountdownClock countdown{clock, display, &session};

private:
    void runStep(const QString& step)
    {
        // Only the first space divides the step: "next Set A 9|study" gives the verb "next" and
        // the argument "Set A 9|study".
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString argument = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("next"))
            session.setNextProblem(problemOf(argument));
        else if (verb == QLatin1String("type"))
            countdown.EntryChanged(argument);
        else if (verb == QLatin1String("start"))
            countdown.StartCountdown();
        else if (verb == QLatin1String("stop"))
            countdown.StopCountdown();
        else if (verb == QLatin1String("resume"))
            countdown.ResumeCountdown();
        else if (verb == QLatin1String("tick")) {
            // The clock moves before the tick, so that the countdown sees the new time in this
            // very step.
            clock.advance(argument.toDouble());
            countdown.Tick();
        } else if (verb == QLatin1String("end"))
            session.end();
        else if (verb == QLatin1String("round"))
            session.startRound(roundOfOne());
        else if (verb == QLatin1String("solved"))
            session.markOutcome(Outcome::Solved);
        else if (verb == QLatin1String("unsolved"))
            session.markOutcome(Outcome::NotSolved);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // Gives only what a round needs to be told apart here, a name and one labelled problem; the
    // other fields keep their defaults.
    static Round roundOfOne()
    {
        RoundProblem problem;
        problem.problem.label = QStringLiteral("R 1");
        Round round;
        round.name = QStringLiteral("own");
        round.problems = {problem};
        return round;
    }

    // Splits "LABEL|GENRE" at the bar. A genre that genreFromWord does not know gives the same
    // result as "none", without failing the step, so scripts have to spell the stored words
    // exactly.
    static std::optional<Problem> problemOf(const QString& argument)
    {
        if (argument == QLatin1String("none"))
            return std::nullopt;
        const std::optional<Genre> genre = genreFromWord(argument.section(QLatin1Char('|'), 1));
        if (!genre)
            return std::nullopt;
        return Problem{.label = argument.section(QLatin1Char('|'), 0, 0), .genre = *genre};
    }
};

} // namespace

class TestSessionProblems : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachStartTimesTheNextProblem_data();
    void eachStartTimesTheNextProblem();
    void outcomeOnlyAfterTheAlarmOrAStop_data();
    void outcomeOnlyAfterTheAlarmOrAStop();
    void anOutcomeThatCannotBeMarkedSendsNothing_data();
    void anOutcomeThatCannotBeMarkedSendsNothing();
    void tellsTheWindowWhatIsInHand();
};

// Each row has a script, the attempts it must leave and the problem then waiting. An attempt still
// running in time when the next Start or the end comes is logged as interrupted.
void TestSessionProblems::eachStartTimesTheNextProblem_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("next");

    // Three Starts use up 17, 18 and 19, so 20 is left waiting; the third is still running at the
    // end.
    QTest::newRow("numbered on at each Start, the genre kept")
        << "next Problemist 2024, 17|mate in 2; type 10; start; tick 1; stop; start; tick 1; "
           "stop; start; end"
        << QStringList{"in time | Problemist 2024, 17 | mate in 2 | not marked",
                       "in time | Problemist 2024, 18 | mate in 2 | not marked",
                       "interrupted | Problemist 2024, 19 | mate in 2 | not marked"}
        << "Problemist 2024, 20 | mate in 2 | not marked";
    // "next 007" is played while the first attempt runs and replaces the problem waiting, so the
    // last two attempts show the count going on from 007 with its zeros kept.
    QTest::newRow("9 becomes 10, 007 stays three digits")
        << "next Set A 9|study; type 10; start; next 007|selfmate; start; start; end"
        << QStringList{"interrupted | Set A 9 | study | not marked",
                       "interrupted | 007 | selfmate | not marked",
                       "interrupted | 008 | selfmate | not marked"}
        << "009 | selfmate | not marked";
    QTest::newRow("a label with no number: the next is its second")
        << "next Kubbel|study; type 10; start; start; end"
        << QStringList{"interrupted | Kubbel | study | not marked",
                       "interrupted | Kubbel 2 | study | not marked"}
        << "Kubbel 3 | study | not marked";
    // B 5 is set after the Start that took A 1, so it can only belong to the following attempt.
    QTest::newRow("set while one runs: the running attempt keeps its own")
        << "next A 1|mate in 3; type 10; start; tick 1; next B 5|helpmate; stop; start; end"
        << QStringList{"in time | A 1 | mate in 3 | not marked",
                       "interrupted | B 5 | helpmate | not marked"}
        << "B 6 | helpmate | not marked";
    QTest::newRow("none: plain countdowns again")
        << "next A 1|other; type 10; start; tick 1; stop; next none; start; end"
        << QStringList{"in time | A 1 | other | not marked", "interrupted | no problem"}
        << "no problem";
    // The Start with "abc" begins no attempt and does not count the label on: A 1 is still there
    // for the Start after it.
    QTest::newRow("a Start that needs a number takes nothing")
        << "next A 1|other; type abc; start; type 10; start; end"
        << QStringList{"interrupted | A 1 | other | not marked"} << "A 2 | other | not marked";
    // The attempt of the round carries no problem of its own, and A 1 is neither used nor numbered
    // on by it.
    QTest::newRow("a round's countdown times none: the next waits for the one after")
        << "next A 1|other; type 10; round; start; tick 1; stop; start; end"
        << QStringList{"in time | no problem", "interrupted | A 1 | other | not marked"}
        << "A 2 | other | not marked";
    QTest::newRow("never set: no problem, as ever")
        << "type 10; start; tick 1; stop; start; end"
        << QStringList{"in time | no problem", "interrupted | no problem"} << "no problem";
}

void TestSessionProblems::eachStartTimesTheNextProblem()
{
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    QFETCH(QString, next);
    SessionFixture f;
    f.play(script);
    // The rows show what the Starts took; nextProblem, read after the script, shows what the last
    // of them left.
    QCOMPARE(f.sink.rows, rows);
    QCOMPARE(problemText(f.session.nextProblem()), next);
}

void TestSessionProblems::outcomeOnlyAfterTheAlarmOrAStop_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("after a Stop") << "next P 1|mate in 2; type 10; start; tick 3; stop; solved; end"
                                  << QStringList{"in time | P 1 | mate in 2 | solved"};
    // Five seconds typed and five ticked raise the alarm, so the outcome is taken while the
    // countdown goes on; the later Stop must not lose it.
    QTest::newRow("after the alarm, while its overtime runs")
        << "next P 1|mate in 2; type 5; start; tick 5; unsolved; tick 2; stop; end"
        << QStringList{"over time | P 1 | mate in 2 | not solved"};
    QTest::newRow("changed, the last key stands")
        << "next P 1|mate in 2; type 5; start; tick 5; stop; solved; unsolved; end"
        << QStringList{"over time | P 1 | mate in 2 | not solved"};
    // The early key is dropped, not kept for later: after the Stop the attempt is still not
    // marked.
    QTest::newRow("while it runs in time: nothing")
        << "next P 1|mate in 2; type 10; start; tick 3; solved; stop; end"
        << QStringList{"in time | P 1 | mate in 2 | not marked"};
    // Resume puts the attempt back in time, so "solved" is dropped and only "unsolved", after the
    // second Stop, counts.
    QTest::newRow("after a Resume in time: only at the next Stop")
        << "next P 1|mate in 2; type 10; start; tick 3; stop; resume; tick 1; solved; stop; "
           "unsolved; end"
        << QStringList{"in time | P 1 | mate in 2 | not solved"};
    QTest::newRow("each attempt its own outcome")
        << "next P 1|mate in 2; type 10; start; tick 3; stop; solved; start; tick 1; stop; "
           "unsolved; end"
        << QStringList{"in time | P 1 | mate in 2 | solved",
                       "in time | P 2 | mate in 2 | not solved"};
    // "solved" must touch neither attempt: the first was closed by the Start and the second is
    // running in time.
    QTest::newRow("the next Start has closed the last: the new one is running")
        << "next P 1|mate in 2; type 10; start; tick 3; stop; start; solved; end"
        << QStringList{"in time | P 1 | mate in 2 | not marked",
                       "interrupted | P 2 | mate in 2 | not marked"};
    // Resume without a Stop ends the attempt as interrupted, and unlike an alarm reached in time
    // it leaves nothing to mark.
    QTest::newRow("a Resume with nothing stopped closed it: nothing to mark")
        << "next P 1|mate in 2; type 30; start; tick 3; resume; tick 0.1; solved; end"
        << QStringList{"interrupted | P 1 | mate in 2 | not marked"};
}

void TestSessionProblems::outcomeOnlyAfterTheAlarmOrAStop()
{
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    SessionFixture f;
    f.play(script);
    QCOMPARE(f.sink.rows, rows);
}

// Each script leaves the session where one more "solved" must change nothing, from no attempt at
// all to an attempt already marked solved.
void TestSessionProblems::anOutcomeThatCannotBeMarkedSendsNothing_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("before any Start") << "next P 1|other";
    QTest::newRow("no problem set") << "type 10; start; tick 3; stop";
    QTest::newRow("running in time") << "next P 1|other; type 10; start; tick 3";
    QTest::newRow("after the end") << "next P 1|other; type 10; start; tick 3; stop; end";
    QTest::newRow("the same outcome again")
        << "next P 1|other; type 10; start; tick 3; stop; solved";
}

void TestSessionProblems::anOutcomeThatCannotBeMarkedSendsNothing()
{
    QFETCH(QString, script);
    SessionFixture f;
    f.play(script);
    const QStringList rows = f.sink.rows;
    // Sending the same outcome again would leave the rows equal, so the number of changes is
    // compared as well.
    const int changes = f.sink.changes;
    f.play(QStringLiteral("solved"));
    QCOMPARE(f.sink.changes, changes);
    QCOMPARE(f.sink.rows, rows);
}

// The window shows the problem in hand and offers the outcome keys only when they can mark it.
void TestSessionProblems::tellsTheWindowWhatIsInHand()
{
    SessionFixture f;
    // Three signals write into one list, so their order among each other is checked and not just
    // their values.
    QStringList told;
    connect(&f.session, &CountdownSession::nextProblemChanged, this,
            [&told](const std::optional<Problem>& problem) {
                told << QStringLiteral("next ") + problemText(problem);
            });
    connect(&f.session, &CountdownSession::currentProblemChanged, this,
            [&told](const std::optional<Problem>& problem) {
                told << QStringLiteral("current ") + problemText(problem);
            });
    connect(&f.session, &CountdownSession::outcomeMarkableChanged, this, [&told](bool markable) {
        told << (markable ? QStringLiteral("keys on") : QStringLiteral("keys off"));
    });

    // The Stop after two seconds turns the keys on, and Resume turns them off. Three more seconds
    // make 2 + 3 = 5, the length typed, so the alarm turns them on again with no second Stop.
    f.play(QStringLiteral("next A 1|study; type 5; start; tick 2; stop; solved; resume; tick 3; "
                          "unsolved; next none; end"));

    // At the Start the next problem is announced before the current one: A 2 is already waiting
    // when A 1 is in hand. The end clears the current problem first and then turns the keys off.
    QCOMPARE(told, (QStringList{"next A 1 | study | not marked", "next A 2 | study | not marked",
                                "current A 1 | study | not marked", "keys on",
                                "current A 1 | study | solved", "keys off", "keys on",
                                "current A 1 | study | not solved", "next no problem",
                                "current no problem", "keys off"}));
}

QTEST_MAIN(TestSessionProblems)
#include "tst_sessionproblems.moc"
