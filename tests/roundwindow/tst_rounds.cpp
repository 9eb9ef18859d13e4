/*
 * Plays solving rounds through the program's window, mostly by key presses, and checks what
 * reaches the log. RoundFixture joins a Form1Fixture to an AttemptLog in a temporary directory and
 * to ScriptedRoundDialogs, whose choose and score callbacks do the typing while a dialog is shown.
 * A test sets choose before it opens the round dialog, and score before the round can end, then
 * moves time with tick or a run script. It calls waitForWrites before it reads the rounds back,
 * through the AttemptLog or straight from the database with LogFile. The last test types into a
 * ScoreSheet on its own.
 */
#include "../attemptlog/logfile.h"
#include "contest/roundpreset.h"
#include "form1fixture.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace tavesko;

namespace {

// Settings handed to the window's fixture: a language name closed by CR LF.
const QByteArray English("English\r\n");
const QByteArray Spanish("Español\r\n");

// What the solver writes on the sheet for one problem.
struct Score {
    // Typed key by key, decimal point included, so it is text and not a number.
    QString points;
    // Its numeric value is also the number of Down presses that fillSheet uses to reach it in the
    // outcome list.
    Outcome outcome;
};

// Simulated keys go to the focus widget and shortcuts need an active window, so the tests call
// this before they press anything. A failed QVERIFY here leaves only this helper, though the test
// is still marked as failed.
void showActive(Form1Fixture& f)
{
    f.window().show();
    QApplication::setActiveWindow(&f.window());
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
}

// Chooses the round at that place of the dialog's list with the arrow keys, and starts it.
std::function<void(RoundDialog&)> chooseByKeys(int place)
{
    // The place is captured by value because the callback runs later, when the dialog opens, after
    // this function has returned.
    return [place](RoundDialog& dialog) {
        auto* round = dialog.findChild<QComboBox*>(QStringLiteral("round"));
        // The list must have the focus from the start. A mismatch leaves the callback with the
        // dialog not accepted, so chooseRound returns no round.
        QCOMPARE(dialog.focusWidget(), round);
        // Counts from the list's first entry: place 0 presses nothing, place 8 presses Down eight
        // times.
        for (int i = 0; i < place; ++i)
            QTest::keyClick(round, Qt::Key_Down);
        // This Return has to accept the dialog, although it is sent to the list: without Accepted,
        // chooseRound returns nullopt and no round starts.
        QTest::keyClick(round, Qt::Key_Return);
    };
}

// Types each problem's points, Tab, the outcome by the arrow keys, Tab, and so on; then the key
// given leaves the sheet.
void fillSheet(ScoreSheet& sheet, const QList<Score>& scores, Qt::Key leaveBy = Qt::Key_Return)
{
    for (const Score& score : scores) {
        // The focus is checked before each field is typed into, so a changed tab order fails here
        // instead of putting points into the wrong widget.
        QVERIFY(sheet.focusWidget()->objectName().startsWith(QLatin1String("points")));
        QTest::keyClicks(sheet.focusWidget(), score.points);
        QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
        QVERIFY(sheet.focusWidget()->objectName().startsWith(QLatin1String("outcome")));
        // Relies on the outcome list standing at its first entry and having the order of the
        // Outcome enumeration.
        for (int i = 0; i < int(score.outcome); ++i)
            QTest::keyClick(sheet.focusWidget(), Qt::Key_Down);
        QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
    }
    // Sent to the sheet itself, as the last Tab may have left the focus on another widget.
    QTest::keyClick(&sheet, leaveBy);
}

// The problem done key, from wherever the keyboard is.
void problemDone()
{
    // Some widget must hold the focus, which is why showActive comes first in these tests.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
}

// Asks the log for its rounds and waits for the answer, which comes by signal. After five seconds
// without one the result is empty, so the caller's check of the size fails.
QList<Round> storedRounds(AttemptLog& log)
{
    // The spy is attached before the request, so that the answer cannot come unnoticed.
    QSignalSpy loaded(&log, &AttemptLog::roundsLoaded);
    log.requestRounds();
    if (!loaded.wait(5000))
        return {};
    // The first argument of the first signal caught, unpacked from its QVariant.
    return loaded.front().front().value<QList<Round>>();
}

// Joins one column of a round's problems into a line, in the order of their positions, with "-"
// for a null: splits of 300 and 600 seconds and a last problem without one read "300.0 600.0 -".
// The column's name is pasted into the SQL, since a bound value cannot name a column.
QString column(LogFile& file, qint64 roundId, const char* name)
{
    return file
        .value(QStringLiteral("SELECT group_concat(coalesce(%1, '-'), ' ') FROM (SELECT %1 FROM"
                              " round_problems WHERE round_id = %2 ORDER BY position)")
                   .arg(QLatin1String(name))
                   .arg(roundId))
        .toString();
}

// A round of the window's, with a log file of its own.
class RoundFixture {
public:
    // Members are built in the order they are declared, not in the order written here: dir must
    // come before log, which takes its path from it, and is removed only after log is destroyed.
    explicit RoundFixture(const QByteArray& settings)
        : f(&settings)
        , log(dir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore)
    {
        // The window's fixture is built before the log and the dialogs, so it gets their addresses
        // only here.
        f.attemptLog = &log;
        f.roundDialogs = &dialogs;
    }
    // The trigger runs the connected code directly, and the scripted dialog has no loop of its
    // own, so the round chosen is already running when this returns.
    void openRoundDialog()
    {
        f.window().findChild<QAction*>(QStringLiteral("mnuRondaItem"))->trigger();
    }

    QTemporaryDir dir;
    Form1Fixture f;
    AttemptLog log;
    ScriptedRoundDialogs dialogs;
};

} // namespace

// A test that needs the window makes a RoundFixture of its own, with a new database, so row ids
// begin at 1 and no round is left over from another test.
class TestRounds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void presetRoundRunsThroughTheWindow_data();
    void presetRoundRunsThroughTheWindow();
    void morePointsRankFirst();
    void ownRoundTakesItsProblemsAndLength();
    void theProgramsEndClosesTheRound();
    void aPlainStartClosesTheRound();
    void anEndWhileTheSheetIsOpenKeepsWhatWasTyped();
    void aResumeThatCutsTheRoundShortAsksNoScore();
    void problemDoneIsOffOutsideARound();
    void accessKeysOpenTheRoundDialog_data();
    void accessKeysOpenTheRoundDialog();
    void sheetRefusesWhatAreNotPoints_data();
    void sheetRefusesWhatAreNotPoints();
};

// One row per preset, named by its key. Even places run in English and odd ones in Spanish, so
// both languages are covered without doubling the rows. The place serves both as index into
// roundPresets() and as position in the dialog's list, which must therefore agree.
void TestRounds::presetRoundRunsThroughTheWindow_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("settings");
    int place = 0;
    for (const RoundPreset& preset : roundPresets()) {
        QTest::newRow(preset.key.toLatin1().constData())
            << place << (place % 2 ? Spanish : English);
        ++place;
    }
}

// Each contest's round: its length in the entry, a split per problem done (a pause between Stop
// and Resume left out), the alarm's box and then the sheet; then the same round again, finished
// early with the same points, which ranks first for its shorter time.
void TestRounds::presetRoundRunsThroughTheWindow()
{
    QFETCH(int, place);
    QFETCH(QByteArray, settings);
    const RoundPreset& preset = roundPresets()[std::size_t(place)];
    const auto count = qsizetype(preset.genres.size());
    const double length = preset.lengthSeconds;
    // Dividing by one more than the number of problems leaves time over after the last step: 1200
    // seconds and three problems give 300, so three steps end at 900. The floor keeps the splits
    // whole, which the text comparison below needs.
    const double step = std::floor(length / double(count + 1));
    RoundFixture r(settings);
    showActive(r.f);

    QList<Score> scores;
    for (qsizetype i = 0; i < count; ++i)
        scores << Score{i % 2 ? QStringLiteral("2.5") : QStringLiteral("5"),
                        i % 2 ? Outcome::NotSolved : Outcome::Solved};
    // Worked out apart from the sheet: the even indexes earn 5 and the odd ones 2.5, so three
    // problems make 5 * 2 + 2.5 * 1 = 12.5.
    const double total = 5.0 * double((count + 1) / 2) + 2.5 * double(count / 2);

    r.dialogs.choose = chooseByKeys(place);
    r.openRoundDialog();
    QCOMPARE(r.f.entry()->text(), QString::number(length));
    QVERIFY(r.f.timer()->isActive());
    QString splits;
    // Stops one short of the number of problems: marking the last would end the round at once, and
    // this first run has to end by the alarm.
    for (qsizetype done = 1; done < count; ++done) {
        r.f.tick(step);
        // The 30 seconds waited while stopped must appear neither in the splits nor in the time
        // used.
        if (done == 1)
            r.f.run(QStringLiteral("stop; wait 30; resume"));
        problemDone();
        splits += QString::number(step * double(done)) + QLatin1Char(' ');
    }
    // The last problem was never marked done, so its split is null and column() shows a dash.
    splits += QLatin1Char('-');
    r.dialogs.score = [&](ScoreSheet& sheet) {
        // The sheet comes after the specified box, never instead of it.
        QVERIFY(r.f.notifier.log.last().startsWith(QLatin1String("message")));
        fillSheet(sheet, scores);
    };
    // The rest of the time, so that the countdown reaches its length exactly: with 300-second
    // steps and three problems, 1200 - 600 = 600.
    r.f.tick(length - step * double(count - 1));
    QCOMPARE(r.dialogs.sheets.size(), 1);
    QCOMPARE(r.dialogs.sheets.front().presetKey, preset.key.toString());

    // Replaces the first script before the second round starts. This sheet opens from the last F8,
    // when the countdown must already have stopped.
    r.dialogs.score = [&](ScoreSheet& sheet) {
        QVERIFY(!r.f.timer()->isActive());
        fillSheet(sheet, scores);
    };
    r.openRoundDialog();
    // Marks all the problems this time, in less than the full length, so the round ends without
    // the alarm.
    for (qsizetype done = 0; done < count; ++done) {
        r.f.tick(step);
        problemDone();
    }
    QCOMPARE(r.dialogs.sheets.size(), 2);
    QVERIFY(!r.f.timer()->isActive());
    // The database is read directly from here on, so pending writes have to be finished first.
    r.log.waitForWrites();

    LogFile file(r.log.path());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM rounds")).toInt(), 2);
    // The second place marker is used twice, as the alarm ended the round: length and time used
    // are equal. One decimal is printed because SQLite turns a whole real number into text such as
    // 1200.0.
    QCOMPARE(file.value(QStringLiteral("SELECT preset || ' ' || length_seconds || ' '"
                                       " || used_seconds || ' ' || finished FROM rounds"
                                       " WHERE id = 1"))
                 .toString(),
             QStringLiteral("%1 %2 %2 1").arg(preset.key.toString()).arg(length, 0, 'f', 1));
    // SQLite writes 300.0 where QString::number gives 300, so the ".0" is dropped before
    // comparing.
    QCOMPARE(column(file, 1, "split_seconds").replace(QStringLiteral(".0"), QString()), splits);
    QCOMPARE(file.value(QStringLiteral("SELECT sum(points) FROM round_problems WHERE round_id = 1"))
                 .toDouble(),
             total);
    QCOMPARE(column(file, 1, "outcome").count(QLatin1String("not solved")), count / 2);
    QCOMPARE(file.value(QStringLiteral("SELECT used_seconds FROM rounds WHERE id = 2")).toDouble(),
             step * double(count));
    // Each round's countdown is logged as an attempt too; the second was finished before its
    // alarm.
    QCOMPARE(file.value(QStringLiteral("SELECT result FROM attempts WHERE id = 2")).toString(),
             QStringLiteral("in time"));

    // Points are equal, so the shorter time decides: with the figures above, 900 seconds go before
    // 1200.
    const QList<Round> rounds = ranked(storedRounds(r.log));
    QCOMPARE(rounds.size(), 2);
    QCOMPARE(rounds.at(0).id, 2);
    QCOMPARE(rounds.at(1).points(), total);
    QCOMPARE(rounds.at(0).points(), total);
}

// More points rank first even with more time used; Escape leaves the sheet with what was typed.
void TestRounds::morePointsRankFirst()
{
    RoundFixture r(English);
    showActive(r.f);
    r.dialogs.choose = chooseByKeys(0);
    r.dialogs.score = [](ScoreSheet& sheet) {
        fillSheet(sheet,
                  {{"5", Outcome::Solved}, {"5", Outcome::Solved}, {"1.25", Outcome::NotSolved}},
                  Qt::Key_Escape);
    };
    r.openRoundDialog();
    // 1199 seconds, a mark, then one more second: the alarm comes at 1200 with two problems still
    // unmarked, and the sheet gives 5 + 5 + 1.25 = 11.25.
    r.f.tick(1199.0);
    problemDone();
    r.f.tick(1.0);
    r.dialogs.score = [](ScoreSheet& sheet) {
        fillSheet(sheet, {{"5", Outcome::Solved}, {"5", Outcome::Solved}, {"1", Outcome::Solved}});
    };
    r.openRoundDialog();
    // The second round takes only 10 seconds, the third key ending it, but earns 5 + 5 + 1 = 11
    // and so must rank below.
    r.f.run(QStringLiteral("tick 10"));
    problemDone();
    problemDone();
    problemDone();
    r.log.waitForWrites();
    const QList<Round> rounds = ranked(storedRounds(r.log));
    QCOMPARE(rounds.size(), 2);
    QCOMPARE(rounds.at(0).points(), 11.25);
    QCOMPARE(rounds.at(0).usedSeconds, 1200.0);
    QCOMPARE(rounds.at(1).points(), 11.0);
    QCOMPARE(rounds.at(1).usedSeconds, 10.0);
    QVERIFY(rounds.at(0).finished && rounds.at(1).finished);
}

void TestRounds::ownRoundTakesItsProblemsAndLength()
{
    RoundFixture r(Spanish);
    showActive(r.f);
    // Walks the dialog by Tab from the round list through name, number of problems and minutes to
    // the genres. Ctrl+A comes before the typing so that the new text replaces what the field
    // holds.
    r.dialogs.choose = [](RoundDialog& dialog) {
        auto* round = dialog.findChild<QComboBox*>(QStringLiteral("round"));
        // End jumps to the list's last entry, the one for a round of the user's own.
        QTest::keyClick(round, Qt::Key_End);
        QTest::keyClick(round, Qt::Key_Tab);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("Estudios"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("2"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.focusWidget(), QStringLiteral("45"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        // The second problem a study: the fourth genre of the list.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    r.openRoundDialog();
    // The dialog takes minutes and the entry holds seconds: 45 * 60 = 2700.
    QCOMPARE(r.f.entry()->text(), QStringLiteral("2700"));
    QCOMPARE(r.f.figures(), QStringLiteral("45 00"));
    r.f.run(QStringLiteral("tick 100; exit"));
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    QCOMPARE(rounds.front().name, QStringLiteral("Estudios"));
    QVERIFY(rounds.front().presetKey.isEmpty());
    QCOMPARE(rounds.front().lengthSeconds, 2700.0);
    QCOMPARE(rounds.front().problems.size(), 2);
    // The first genre was passed over with Tab and keeps its default.
    QCOMPARE(rounds.front().problems.at(0).problem.genre, Genre::MateIn2);
    QCOMPARE(rounds.front().problems.at(1).problem.genre, Genre::Study);
}

// However the program ends, the round is closed with what it has: its time so far, the splits
// made, no sheet; and it keeps when it began.
void TestRounds::theProgramsEndClosesTheRound()
{
    // Taken before the window exists; the start of the round has to lie within a minute of it.
    const QDateTime before = QDateTime::currentDateTime();
    RoundFixture r(English);
    showActive(r.f);
    r.dialogs.choose = chooseByKeys(0);
    r.openRoundDialog();
    r.f.tick(100.0);
    problemDone();
    r.f.run(QStringLiteral("tick 50; exit"));
    QVERIFY(r.dialogs.sheets.isEmpty());
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    QVERIFY(rounds.front().finished);
    QCOMPARE(rounds.front().usedSeconds, 150.0);
    // The instant it began, whatever the zone and its offset.
    QVERIFY(rounds.front().began.isValid());
    QVERIFY(qAbs(before.secsTo(rounds.front().began)) < 60);
    QCOMPARE(rounds.front().problems.at(0).splitSeconds, std::optional(100.0));
    // A problem not marked done has no split at all, which is different from a split of zero.
    QCOMPARE(rounds.front().problems.at(1).splitSeconds, std::nullopt);
    QCOMPARE(rounds.front().points(), 0.0);
}

void TestRounds::aPlainStartClosesTheRound()
{
    RoundFixture r(English);
    showActive(r.f);
    r.dialogs.choose = chooseByKeys(0);
    r.openRoundDialog();
    // The second Start is typed by hand and belongs to no round: it closes the stopped one at 40
    // seconds, and its own tick is not added.
    r.f.run(QStringLiteral("tick 40; stop; type 60; start; tick 1"));
    auto* done = r.f.window().findChild<QAction*>(QStringLiteral("mnuTerminadoItem"));
    QVERIFY(!done->isEnabled());
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    QVERIFY(rounds.front().finished);
    QCOMPARE(rounds.front().usedSeconds, 40.0);
}

// A logout or a request to end closes the sheet before it is saved: the points typed stand.
void TestRounds::anEndWhileTheSheetIsOpenKeepsWhatWasTyped()
{
    RoundFixture r(English);
    showActive(r.f);
    // The preset at this place has two problems, so the second F8 below ends the round and opens
    // the sheet.
    r.dialogs.choose = chooseByKeys(8);
    r.dialogs.score = [&](ScoreSheet& sheet) {
        QTest::keyClicks(sheet.focusWidget(), QStringLiteral("4.5"));
        QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
        QTest::keyClick(sheet.focusWidget(), Qt::Key_Down);
        // Closes the main window from inside the script, while scoreRound is still at work and its
        // sheet is open.
        r.f.window().close();
    };
    r.openRoundDialog();
    r.f.tick(60.0);
    problemDone();
    r.f.tick(30.0);
    problemDone();
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    QVERIFY(rounds.front().finished);
    QCOMPARE(rounds.front().usedSeconds, 90.0);
    QCOMPARE(rounds.front().problems.at(0).points, std::optional(4.5));
    QCOMPARE(rounds.front().problems.at(0).problem.outcome, Outcome::Solved);
    // The second field was never touched: its points stay unset instead of becoming 0.
    QCOMPARE(rounds.front().problems.at(1).points, std::nullopt);
}

// A Resume with no Stop since the round's Start raises the alarm at once and cuts the attempt
// short: the round is cut short with it, and no sheet asks for points nobody earned in time.
void TestRounds::aResumeThatCutsTheRoundShortAsksNoScore()
{
    RoundFixture r(English);
    showActive(r.f);
    r.dialogs.choose = chooseByKeys(0);
    r.openRoundDialog();
    r.f.run(QStringLiteral("tick 30; resume; tick 0.1"));
    QVERIFY(r.f.notifier.log.last().startsWith(QLatin1String("message")));
    QVERIFY(r.dialogs.sheets.isEmpty());
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    QVERIFY(rounds.front().finished);
    // The time used runs up to the tick that raised the alarm: 30 + 0.1. The round still counts as
    // finished.
    QCOMPARE(rounds.front().usedSeconds, 30.1);
}

// Outside a round the key does nothing, and the menu says so.
void TestRounds::problemDoneIsOffOutsideARound()
{
    RoundFixture r(English);
    showActive(r.f);
    auto* done = r.f.window().findChild<QAction*>(QStringLiteral("mnuTerminadoItem"));
    QCOMPARE(done->text(), QStringLiteral("Problem &done"));
    QCOMPARE(done->shortcut(), QKeySequence(Qt::Key_F8));
    QVERIFY(!done->isEnabled());
    // A plain countdown is running here, which is not enough to turn the key on.
    r.f.run(QStringLiteral("type 30; start; tick 1"));
    problemDone();
    QVERIFY(!done->isEnabled());
    r.dialogs.choose = chooseByKeys(0);
    r.openRoundDialog();
    QVERIFY(done->isEnabled());
    // The entry keeps what it is typed, the key goes to the window.
    r.f.run(QStringLiteral("stop"));
    r.f.entry()->setFocus();
    problemDone();
    QCOMPARE(r.f.entry()->text(), QStringLiteral("1200"));
    r.f.run(QStringLiteral("exit"));
    r.log.waitForWrites();
    const QList<Round> rounds = storedRounds(r.log);
    QCOMPARE(rounds.size(), 1);
    // F8 was pressed while stopped and before any tick, so the first problem is marked at 0
    // seconds. This also proves that the key reached the window from the entry.
    QCOMPARE(rounds.front().problems.at(0).splitSeconds, std::optional(0.0));
}

void TestRounds::accessKeysOpenTheRoundDialog_data()
{
    // The first letter of keys opens the menu together with Alt, the second picks the item in it.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Alt+O U: Solving round") << English << "OU";
    QTest::newRow("Alt+O C: Ronda de concurso") << Spanish << "OC";
}

// Each access key of the Options menu once, in either language, the round's among them.
void TestRounds::accessKeysOpenTheRoundDialog()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, keys);
    RoundFixture r(settings);
    showActive(r.f);
    QStringList accessKeys;
    for (const QAction* item :
         r.f.window().findChild<QMenu*>(QStringLiteral("mnuOpcionesItem"))->actions()) {
        // The letter after the ampersand is the access key: "Problem &done" gives "d". Items
        // without one, such as separators, are passed over.
        const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
        if (amp >= 0)
            accessKeys << item->text().mid(amp + 1, 1).toLower();
    }
    // A set drops duplicates, so equal sizes mean that no letter is used twice.
    QCOMPARE(QSet<QString>(accessKeys.begin(), accessKeys.end()).size(), accessKeys.size());

    int opened = 0;
    r.dialogs.choose = [&opened](RoundDialog& dialog) {
        ++opened;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    QTest::keyClick(&r.f.window(), keys.at(0).toLatin1(), Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, keys.at(1).toLower().toLatin1());
    // Retried for a while, since the dialog may open only once events are processed. Escape then
    // refuses it, and no countdown may start.
    QTRY_COMPARE(opened, 1);
    QVERIFY(!r.f.timer()->isActive());
}

// The text typed, what the field keeps of it and the points read from that; -1 means no points.
// Characters are judged one at a time, so a refused one does not undo those before it: "5.5" keeps
// "5.", read as 5, and "10" keeps "1".
void TestRounds::sheetRefusesWhatAreNotPoints_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<double>("points");
    QTest::newRow("whole") << "5"
                           << "5" << 5.0;
    QTest::newRow("two decimals") << "4.75"
                                  << "4.75" << 4.75;
    QTest::newRow("decimal comma") << "2,5"
                                   << "2,5" << 2.5;
    QTest::newRow("third decimal refused") << "1.234"
                                           << "1.23" << 1.23;
    QTest::newRow("above 5 refused") << "6"
                                     << "" << -1.0;
    QTest::newRow("a fraction above 5 refused") << "5.5"
                                                << "5." << 5.0;
    QTest::newRow("two digits refused") << "10"
                                        << "1" << 1.0;
    QTest::newRow("minus refused") << "-1"
                                   << "1" << 1.0;
    QTest::newRow("letters refused") << "x"
                                     << "" << -1.0;
}

void TestRounds::sheetRefusesWhatAreNotPoints()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(double, points);
    Round round;
    round.name = QStringLiteral("Test");
    // One default problem is enough to give the sheet its first field, points1.
    round.problems = {RoundProblem{}};
    ScoreSheet sheet(round, EnglishFlag);
    sheet.show();
    auto* field = sheet.findChild<QLineEdit*>(QStringLiteral("points1"));
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), kept);
    const std::optional<double> scored = sheet.round().problems.front().points;
    // Turns the table's negative marker into an empty optional, so that a field left empty is told
    // apart from 0 points.
    QCOMPARE(scored, points < 0 ? std::nullopt : std::optional(points));
}

QTEST_MAIN(TestRounds)
#include "tst_rounds.moc"
