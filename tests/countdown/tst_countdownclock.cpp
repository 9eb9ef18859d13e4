/*
 * Tests the countdown from its parts to the whole: formatting figures, reading typed text as a
 * number, the countdown itself and the program clock. The countdown tests share one scheme: a row
 * holds a script of steps, a fresh CountdownHarness runs it, and the display log, the event log or
 * the recorded variables are compared with the row. Time in a script moves by its wait steps, and
 * time that has passed shows up at the next tick step. The step clear empties the logs, so a row
 * can leave out what came before.
 */
#include "countdown/formattwodigits.h"
#include "countdown/numbertext.h"
#include "countdown/programclock.h"
#include "countdownharness.h"

#include <QLocale>
#include <QTest>
#include <algorithm>

using namespace tavesko;

// LooseValue is a column type in recordsVariables_data, so Qt's meta-type system has to know it.
Q_DECLARE_METATYPE(tavesko::LooseValue)

class TestCountdownClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls cleanup after each test function and each data row, even a failed one.
    // convertsText sets the default locale for the whole process; without this reset its last
    // locale would stay in force for the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatsTwoDigits_data();
    void formatsTwoDigits();
    void formatsHugeFiguresWhole();

    void convertsText_data();
    void convertsText();

    void requestsDisplay_data();
    void requestsDisplay();
    void reportsEvents_data();
    void reportsEvents();

    void recordsVariables_data();
    void recordsVariables();

    void startRecordsEndTime_data();
    void startRecordsEndTime();

    void ticksWhileNeedNumberMessageIsOpen();
    void alarmsOnceWhenTickIsLate_data();
    void alarmsOnceWhenTickIsLate();

    void programClockStartsAtZeroAndNeverGoesBack();
};

void TestCountdownClock::formatsTwoDigits_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    // Two digits are a minimum width that does not count the sign: 5 gives 05, -5 gives -05, and
    // 123 stays whole.
    QTest::newRow("pads one digit") << 5.0 << "05";
    // Halves go away from zero, and 60 is a valid result here: the formatter knows nothing of
    // minutes, so holding seconds at 59 is left to its caller.
    QTest::newRow("half rounds up") << 59.5 << "60";
    QTest::newRow("just below half") << 59.4999 << "59";
    QTest::newRow("three digits") << 123.0 << "123";
    QTest::newRow("negative") << -5.0 << "-05";
    QTest::newRow("negative half away from zero") << -2.5 << "-03";
    // A value below zero keeps its sign even when it rounds to nothing, while negative zero has
    // none. On the countdown's display, -00 therefore means just past zero.
    QTest::newRow("negative rounding to zero") << -0.3 << "-00";
    QTest::newRow("zero") << 0.0 << "00";
    QTest::newRow("negative zero") << -0.0 << "00";
    QTest::newRow("half away from zero") << 0.5 << "01";
    QTest::newRow("2.5 away from zero") << 2.5 << "03";
    QTest::newRow("1e15") << 1e15 << "1000000000000000";
    QTest::newRow("-1e15") << -1e15 << "-1000000000000000";
}

void TestCountdownClock::formatsTwoDigits()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(FormatTwoDigits(x), expected);
}

void TestCountdownClock::formatsHugeFiguresWhole()
{
    // Far beyond any integer type: must not go through an integer cast.
    const QString text = FormatTwoDigits(1e300);
    // 1e300 has 301 digits. The nearest double is not exactly that power of ten, and the prefix
    // below expects the double's exact decimal digits, not a 1 followed by zeros.
    QCOMPARE(text.size(), 301);
    QVERIFY(text.startsWith(QLatin1String("1000000000000000052504760255204420248704468581108")));
}

void TestCountdownClock::convertsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    // Where isNumber is false, value is a filler that convertsText does not compare.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::newRow("plain") << "300" << true << 300.0 << "C";
    QTest::newRow("blanks around") << "  300 " << true << 300.0 << "C";
    QTest::newRow("negative") << "-30" << true << -30.0 << "C";
    QTest::newRow("decimal point") << "90.4" << true << 90.4 << "C";
    QTest::newRow("exponent") << "1e3" << true << 1000.0 << "C";
    QTest::newRow("very large but finite") << "1e15" << true << 1e15 << "C";
    QTest::newRow("comma in German") << "90,4" << true << 90.4 << "de_DE";
    QTest::newRow("point in German falls back to C") << "90.4" << true << 90.4 << "de_DE";
    QTest::newRow("comma in Spanish") << "0,5" << true << 0.5 << "es_ES";
    QTest::newRow("point in English") << "90.4" << true << 90.4 << "en_US";
    QTest::newRow("letters") << "abc" << false << 0.0 << "C";
    QTest::newRow("empty") << "" << false << 0.0 << "C";
    QTest::newRow("digits then letters") << "12abc" << false << 0.0 << "C";
    // The result must be finite: inf, nan and the like are refused as words, and 1e400 because it
    // exceeds the largest double, about 1.8e308.
    QTest::newRow("inf") << "inf" << false << 0.0 << "C";
    QTest::newRow("-inf") << "-inf" << false << 0.0 << "C";
    QTest::newRow("infinity") << "infinity" << false << 0.0 << "C";
    QTest::newRow("nan") << "nan" << false << 0.0 << "C";
    QTest::newRow("overflowing exponent") << "1e400" << false << 0.0 << "C";
    QTest::newRow("overflowing negative exponent") << "-1e400" << false << 0.0 << "C";
    QTest::newRow("inf in German") << "inf" << false << 0.0 << "de_DE";
    QTest::newRow("m:ss") << "5:00" << true << 300.0 << "C";
    QTest::newRow("m:ss 1:30") << "1:30" << true << 90.0 << "C";
    // The fields add up as 3600 + 2 * 60 + 3 = 3723.
    QTest::newRow("h:mm:ss") << "1:02:03" << true << 3723.0 << "C";
    QTest::newRow("m:ss with blanks") << " 2:05 " << true << 125.0 << "C";
    QTest::newRow("0:00") << "0:00" << true << 0.0 << "C";
    // The first field has no limit of 60, so 90:00 is 5400 s. The fields after it need two whole
    // digits and a value below 60, as the refused rows further down show.
    QTest::newRow("many minutes") << "90:00" << true << 5400.0 << "C";
    // The sign covers the whole time: -1:30 is -(60 + 30), not -60 + 30.
    QTest::newRow("negative m:ss") << "-1:30" << true << -90.0 << "C";
    QTest::newRow("fraction with point") << "1:30.5" << true << 90.5 << "C";
    QTest::newRow("fraction with comma") << "1:30,5" << true << 90.5 << "de_DE";
    QTest::newRow("seconds field 60") << "1:60" << false << 0.0 << "C";
    QTest::newRow("minutes field 60") << "1:60:00" << false << 0.0 << "C";
    QTest::newRow("seconds field 60 in h:mm:ss") << "1:02:60" << false << 0.0 << "C";
    QTest::newRow("one-digit seconds") << "1:5" << false << 0.0 << "C";
    QTest::newRow("one-digit fields") << "1:2:3" << false << 0.0 << "C";
    QTest::newRow("colons only") << "::" << false << 0.0 << "C";
    QTest::newRow("nothing after colon") << "1:" << false << 0.0 << "C";
    QTest::newRow("nothing before colon") << ":30" << false << 0.0 << "C";
    QTest::newRow("four fields") << "1:00:00:00" << false << 0.0 << "C";
    QTest::newRow("letters in a field") << "a:30" << false << 0.0 << "C";
    QTest::newRow("blank inside") << "1 :30" << false << 0.0 << "C";
    QTest::newRow("two signs") << "--1:30" << false << 0.0 << "C";
    QTest::newRow("sign inside") << "1:-30" << false << 0.0 << "C";
    QTest::newRow("minutes beyond a double")
        << QString(400, QLatin1Char('9')) + ":00" << false << 0.0 << "C";
    // The hours, 1e305, still fit a double, but times 3600 they give 3.6e308, beyond the largest
    // one. A check of the fields alone would let this through, so the total has to be finite too.
    QTest::newRow("hours beyond a double only when multiplied")
        << "1" + QString(305, QLatin1Char('0')) + ":00:00" << false << 0.0 << "C";
}

void TestCountdownClock::convertsText()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    QFETCH(QString, locale);
    // This has to come before the call: textToNumber is given no locale and follows the default
    // one.
    QLocale::setDefault(QLocale(locale));

    const std::optional<double> number = textToNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    // An empty optional must not be read, so the value is compared just where a number is
    // expected.
    if (isNumber)
        QCOMPARE(*number, value);
}

void TestCountdownClock::requestsDisplay_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    const QString start = QStringLiteral("beep");
    // The end of the log after a successful start, appended to rows that are about the figures
    // shown at the start.
    const auto run = QStringList{QStringLiteral("ticks on"), QStringLiteral("entry off")};

    // Start shows the full 05 00 at once; the tick 0.1 s later has 299.9 s left and shows 04 59.
    QTest::newRow("default 300 then first tick")
        << "start; wait 0.1; tick"
        << QStringList{start,       "seconds 00", "minutes 05", "ticks on",
                       "entry off", "seconds 59", "minutes 04"};
    // Seconds are rounded but held at 59: 119.6 s is one minute and 59.6 s, which would otherwise
    // read 01 60.
    QTest::newRow("119.6 s left reads 01 59")
        << "start; clear; wait 180.4; tick" << QStringList{"seconds 59", "minutes 01"};
    QTest::newRow("120.2 s left reads 02 00")
        << "start; clear; wait 179.8; tick" << QStringList{"seconds 00", "minutes 02"};
    // Half a second is the limit and does not itself raise the alarm: 0.5 rounds up to 01 and the
    // countdown goes on.
    QTest::newRow("no alarm with half a second left")
        << "type 1; start; clear; wait 0.5; tick" << QStringList{"seconds 01", "minutes 00"};
    // The second tick has 0.4 s left, shows 00 and raises the alarm. The order matters: ticks go
    // off before the message opens, because they would otherwise keep coming while it is open, and
    // the entry comes back after it closes.
    QTest::newRow("alarm at first tick under half a second")
        << "type 1; start; clear; wait 0.5; tick; wait 0.1; tick"
        << QStringList{"seconds 01",
                       "minutes 00",
                       "seconds 00",
                       "minutes 00",
                       "ticks off",
                       "beep",
                       "message expired | warning",
                       "message closed",
                       "entry on"};
    QTest::newRow("tick late past zero alarms as at zero")
        << "type 1; start; clear; wait 0.5; tick; wait 5.1; tick"
        << QStringList{"seconds 01",
                       "minutes 00",
                       "seconds -05",
                       "minutes 00",
                       "ticks off",
                       "beep",
                       "message expired | warning",
                       "message closed",
                       "entry on"};
    QTest::newRow("letters ask for a number and change nothing")
        << "type abc; start"
        << QStringList{"beep", "message need number | error", "message closed"};
    QTest::newRow("infinity asks for a number")
        << "type inf; start"
        << QStringList{"beep", "message need number | error", "message closed"};
    QTest::newRow("clearing the entry puts 1 in it")
        << "type <empty>" << QStringList{"entry text 1"};
    // Start shows 00 for a length of 0; the tick then finds -0.1 s left, shown as -00.
    QTest::newRow("entry 0 shows -00 and alarms at the first tick")
        << "type 0; start; wait 0.1; tick"
        << QStringList{"beep",           "seconds 00",
                       "minutes 00",     "ticks on",
                       "entry off",      "seconds -00",
                       "minutes 00",     "ticks off",
                       "beep",           "message expired | warning",
                       "message closed", "entry on"};
    // 157.2 s are left at the stop, but resume goes on from the 157 s shown, and 0.1 s later 156.9
    // s still reads 02 37. Resume itself draws no figures; the first ones come from the tick.
    QTest::newRow("stop at 02 37, resume from 157 s")
        << "start; wait 142.8; tick; clear; stop; wait 5; resume; wait 0.1; tick"
        << QStringList{"ticks off", "entry on", "beep",       "beep",
                       "entry off", "ticks on", "seconds 37", "minutes 02"};
    QTest::newRow("resume before any stop runs from 0 s and alarms")
        << "resume; wait 0.1; tick"
        << QStringList{"beep",           "entry off", "ticks on", "seconds -00",
                       "minutes 00",     "ticks off", "beep",     "message expired | warning",
                       "message closed", "entry on"};
    // -30.1 s reads -30. At -70.1 s the minutes are cut toward zero, which gives -01 and -10, both
    // with a sign.
    QTest::newRow("negative entry counts away from zero without alarm")
        << "type -30; start; wait 0.1; tick; wait 40; tick"
        << QStringList{"beep",        "seconds -30", "minutes 00",  "ticks on",   "entry off",
                       "seconds -30", "minutes 00",  "seconds -10", "minutes -01"};
    QTest::newRow("m:ss entry shows its figures")
        << "type 2:05; start" << QStringList{"beep", "seconds 05", "minutes 02"} + run;
    QTest::newRow("h:mm:ss entry shows the hours as minutes")
        << "type 1:02:05; start" << QStringList{"beep", "seconds 05", "minutes 62"} + run;
    QTest::newRow("90.4 shows 01 30")
        << "type 90.4; start" << QStringList{"beep", "seconds 30", "minutes 01"} + run;
    QTest::newRow("start while running restarts")
        << "start; wait 100; tick; clear; start"
        << QStringList{"beep", "seconds 00", "minutes 05"} + run;
    // 1e15 s are 16666666666666 whole minutes with 40 s over, more minutes than a 32-bit integer
    // holds.
    QTest::newRow("large entry shows long figures")
        << "type 1e15; start" << QStringList{"beep", "seconds 40", "minutes 16666666666666"} + run;
    QTest::newRow("stop when idle only re-enables")
        << "stop" << QStringList{"ticks off", "entry on", "beep"};
}

void TestCountdownClock::requestsDisplay()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    CountdownHarness harness;
    harness.run(script);
    QCOMPARE(harness.display.log, expected);
}

void TestCountdownClock::reportsEvents_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // After the resume at 2 s, 1.6 s pass and 0.4 s are left. That tick reports expired in place
    // of ticked, with the time left and the reason.
    QTest::newRow("start, ticks, stop, resume, alarm at the end")
        << "type 3; start; wait 1; tick; stop; wait 5; resume; wait 1.6; tick"
        << QStringList{
               "started 3.0", "ticked 2.0", "stopped", "resumed 2.0", "expired 0.4 time ran out",
               "acknowledged"};
    QTest::newRow("an entry that is no number starts nothing")
        << "type abc; start" << QStringList{};
    // Resume takes the paused seconds, still 0 here, and not the 27 s left. The reason given with
    // the alarm tells this case from a countdown that ran out.
    QTest::newRow("resume with nothing stopped jumps to zero")
        << "type 30; start; wait 3; tick; resume; wait 0.1; tick"
        << QStringList{"started 30.0", "ticked 27.0", "resumed 0.0",
                       "expired -0.1 resumed without stop", "acknowledged"};
    // The pause of the first countdown is not the second's.
    QTest::newRow("resume after a new start, from the last countdown's pause")
        << "type 30; start; wait 10; tick; stop; start; wait 3; resume; wait 20.1; tick"
        << QStringList{"started 30.0", "ticked 20.0",  "stopped",
                       "started 30.0", "resumed 20.0", "expired -0.1 resumed without stop",
                       "acknowledged"};
    // The stop at 40 s belongs to this same countdown, so the second resume starts from 40 s again
    // and its alarm gives the ordinary reason.
    QTest::newRow("resume after the alarm goes on from this countdown's stop")
        << "type 60; start; wait 20; tick; stop; resume; wait 40; tick; clear; resume; wait 40; "
           "tick"
        << QStringList{"resumed 40.0", "expired 0.0 time ran out", "acknowledged"};
}

void TestCountdownClock::reportsEvents()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    CountdownHarness harness;
    harness.run(script);
    QCOMPARE(harness.events.log, expected);
}

void TestCountdownClock::recordsVariables_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<LooseValue>("expected");
    const QString entry = QStringLiteral("EntryValue");
    const QString paused = QStringLiteral("PausedSeconds");
    QTest::newRow("digits kept as typed")
        << "type 0090" << entry << LooseValue(QStringLiteral("0090"));
    QTest::newRow("letters kept as typed")
        << "type abc" << entry << LooseValue(QStringLiteral("abc"));
    QTest::newRow("cleared entry holds the text 1")
        << "type <empty>" << entry << LooseValue(QStringLiteral("1"));
    // PausedSeconds follows the figures shown: 157.2 s reads 02 37, and 2 * 60 + 37 = 157.
    QTest::newRow("whole seconds shown at 02 37")
        << "start; wait 142.8; tick; stop" << paused << LooseValue(157.0);
    // 299.55 s are left; the seconds part, 59.55, is held at 59, and 4 * 60 + 59 = 299.
    QTest::newRow("59.55 s shown as 59")
        << "start; wait 0.45; tick; stop" << paused << LooseValue(299.0);
    QTest::newRow("stop before first tick, no earlier countdown")
        << "start; stop" << paused << LooseValue(300.0);
    // The first countdown's tick at 7.4 s leaves 7 as its seconds. The new start brings 5 minutes
    // but does not replace those seconds before a tick, so the stop gives 5 * 60 + 7 = 307.
    QTest::newRow("stop before first tick uses previous seconds")
        << "type 10; start; wait 2.6; tick; type 300; start; stop" << paused << LooseValue(307.0);
    QTest::newRow("never started") << "stop" << paused << LooseValue(0.0);
    QTest::newRow("after -00") << "type 0; start; wait 0.1; tick; stop" << paused
                               << LooseValue(0.0);
}

void TestCountdownClock::recordsVariables()
{
    QFETCH(QString, script);
    QFETCH(QString, variable);
    QFETCH(LooseValue, expected);
    CountdownHarness harness;
    harness.run(script);
    const CountdownVariables& vars = harness.countdown.variables();
    // A name other than EntryValue selects PausedSeconds, so a row for a further variable needs
    // its own case here.
    const LooseValue& actual
        = variable == QLatin1String("EntryValue") ? vars.EntryValue : vars.PausedSeconds;
    QCOMPARE(actual.toText(), expected.toText());
    QCOMPARE(actual, expected);
}

void TestCountdownClock::startRecordsEndTime_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("secondsAfterNow");
    QTest::newRow("default") << "start" << 300.0;
    QTest::newRow("fractional entry") << "type 90.4; start" << 90.4;
    // The 9 s spent stopped do not count, and the new end is set from the shown 157 s, not from
    // the 157.2 s that were left.
    QTest::newRow("resume from paused seconds")
        << "start; wait 142.8; tick; stop; wait 9; resume" << 157.0;
}

void TestCountdownClock::startRecordsEndTime()
{
    QFETCH(QString, script);
    QFETCH(double, secondsAfterNow);
    CountdownHarness harness;
    harness.run(script);
    // Reading through the result needs a number in EndTime, so a script here has to get a
    // countdown going.
    const double endTime = *harness.countdown.variables().EndTime.toNumber();
    // EndTime is a point on the program clock, so the present reading is taken off. QCOMPARE
    // allows doubles a tiny relative error, which absorbs the rounding from adding the clock to
    // 90.4 and taking it off again.
    QCOMPARE(endTime - harness.clock.ClockSeconds(), secondsAfterNow);
}

void TestCountdownClock::ticksWhileNeedNumberMessageIsOpen()
{
    // A modal box runs its own event loop and the timer keeps firing in it: a running countdown
    // goes on behind the need-number message, and may expire there.
    CountdownHarness harness;
    // Leaves a countdown running from 1 s while the entry holds abc: the tick at 0.9 s shows 01,
    // stop keeps that 1, and resume does not need the entry to be a number. The final clear keeps
    // these steps out of the expected log.
    harness.run("type 1; start; wait 0.1; tick; stop; type abc; resume; clear");
    harness.display.whileMessageOpen = [&harness] {
        harness.display.whileMessageOpen = nullptr;
        harness.run("wait 0.3; tick; wait 0.3; tick");
    };
    harness.run("start");
    // Inside the open message, 0.7 s left reads 01, then 0.4 s reads 00 and raises the alarm. The
    // expired message opens and closes within the first one, so the last line is the need-number
    // message closing.
    const QStringList expected{"beep",
                               "message need number | error",
                               "seconds 01",
                               "minutes 00",
                               "seconds 00",
                               "minutes 00",
                               "ticks off",
                               "beep",
                               "message expired | warning",
                               "message closed",
                               "entry on",
                               "message closed"};
    QCOMPARE(harness.display.log, expected);
}

void TestCountdownClock::alarmsOnceWhenTickIsLate_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("alarms");
    // The last minutes and seconds shown, in that order.
    QTest::addColumn<QString>("figures");

    // Each late tick is due 0.1 s after the last tick, here with 0.5 s or 0.9 s left.
    const QString halfSecondLeft = QStringLiteral("type 1; start; wait 0.5; tick; ");
    const QString almostASecondLeft = QStringLiteral("type 1; start; wait 0.1; tick; ");
    // 0.9 - 0.7 leaves 0.2 s, already under half a second, so the alarm comes before zero.
    QTest::newRow("0.6 s late, still short of zero")
        << almostASecondLeft + "wait 0.7; tick" << 1 << "00 00";
    // 0.5 - 0.7 = -0.2 s: no tick fell on zero itself, and the alarm must still come once.
    QTest::newRow("0.6 s late, onto -00: one alarm, not two")
        << halfSecondLeft + "wait 0.7; tick" << 1 << "00 -00";
    QTest::newRow("1.2 s late") << halfSecondLeft + "wait 1.3; tick" << 1 << "00 -01";
    QTest::newRow("5 s late") << halfSecondLeft + "wait 5.1; tick" << 1 << "00 -05";
    // 0.9 - 3600.1 = -3599.2 s, which is -59 minutes and -59.2 s.
    QTest::newRow("an hour late, as after a suspend")
        << almostASecondLeft + "wait 3600.1; tick" << 1 << "-59 -59";
    QTest::newRow("late exactly onto zero") << "type 1; start; wait 1; tick" << 1 << "00 00";
    QTest::newRow("first tick after Start an hour late")
        << "type 300; start; wait 3900; tick" << 1 << "-60 00";
    QTest::newRow("entry 0, first tick 5 s late") << "type 0; start; wait 5; tick" << 1 << "00 -05";
    QTest::newRow("a further tick after a late alarm raises no second one")
        << halfSecondLeft + "wait 5.1; tick; wait 0.1; tick" << 1 << "00 -05";
    QTest::newRow("two countdowns, each late past zero")
        << "type 1; start; wait 5; tick; start; wait 5; tick" << 2 << "00 -04";

    // The 0.5 s left reads 01, so resume has a full second: 1 - 2 = -1.
    QTest::newRow("stopped at 00 01, resumed, tick late")
        << halfSecondLeft + "stop; wait 60; resume; wait 2; tick" << 1 << "00 -01";
    QTest::newRow("time while stopped does not count")
        << halfSecondLeft + "stop; wait 3600; resume; wait 0.1; tick" << 0 << "00 01";
    QTest::newRow("resume before any stop, tick late") << "resume; wait 5; tick" << 1 << "00 -05";
    // Stopped at -05, the countdown resumes below zero and reaches -5 - 0.1 - 10 = -15.1 s.
    // Resuming from there raises no alarm, so the one counted is the first.
    QTest::newRow("stop and resume after a late alarm go on below zero")
        << halfSecondLeft + "wait 5.1; tick; stop; resume; wait 0.1; tick; wait 10; tick" << 1
        << "00 -15";

    // -30 - 3600 = -3630 s, or -60 minutes and -30 s. A length below zero has no zero to reach, so
    // no alarm is due.
    QTest::newRow("length below zero, tick an hour late")
        << "type -30; start; wait 3600; tick" << 0 << "-60 -30";
    QTest::newRow("length just below zero, tick late")
        << "type -0.6; start; wait 5; tick" << 0 << "00 -06";
    QTest::newRow("stopped below zero and resumed")
        << "type -30; start; wait 0.1; tick; stop; resume; wait 5; tick" << 0 << "00 -35";
}

void TestCountdownClock::alarmsOnceWhenTickIsLate()
{
    QFETCH(QString, script);
    QFETCH(int, alarms);
    QFETCH(QString, figures);
    CountdownHarness harness;
    harness.run(script);
    const QStringList& log = harness.display.log;
    QCOMPARE(log.count(QStringLiteral("message expired | warning")), alarms);
    // Searches back from the end of the log for the last line of one figure and gives the text
    // after its first blank: "seconds -05" gives -05. A figure that was not shown gives an empty
    // string.
    const auto lastShown = [&log](const QString& figure) {
        const auto shown = std::find_if(log.crbegin(), log.crend(), [&figure](const QString& line) {
            return line.startsWith(figure);
        });
        return shown == log.crend() ? QString() : shown->section(QLatin1Char(' '), 1);
    };
    QCOMPARE(lastShown(QStringLiteral("minutes ")) + QLatin1Char(' ')
                 + lastShown(QStringLiteral("seconds ")),
             figures);
}

void TestCountdownClock::programClockStartsAtZeroAndNeverGoesBack()
{
    const ProgramClock clock;
    double previous = clock.ClockSeconds();
    // The clock counts from about its own construction, so a first reading taken at once must lie
    // under a second.
    QVERIFY(previous >= 0 && previous < 1);
    for (int i = 0; i < 10000; ++i) {
        const double now = clock.ClockSeconds();
        // Two quick readings may be equal, hence >= and not >.
        QVERIFY(now >= previous);
        previous = now;
    }
}

QTEST_GUILESS_MAIN(TestCountdownClock)
#include "tst_countdownclock.moc"
