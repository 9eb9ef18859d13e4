/*
 * Drives the attempt log window through its real widgets and checks what it shows against what its
 * log holds. Helpers build attempts and rounds with fixed dates and figures, and a fixture joins a
 * log over an SQLite file in a fresh folder, a notifier that records its boxes and a scripted file
 * dialog. A typical test records, opens the window, acts through keys, clicks or the log's
 * signals, then compares table cells, labels and a fresh reading of the log. Writes and readings
 * are answered through the event loop, so spies are set up before the action and waited on
 * afterwards.
 */
#include "attemptlog/attemptcsv.h"
#include "attemptlog/attemptlog.h"
#include "attemptlog/roundcsv.h"
#include "contest/roundpreset.h"
#include "logwindow/attemptchart.h"
#include "logwindow/attemptlogwindow.h"
#include "logwindow/attempttablemodel.h"
#include "logwindow/durationtext.h"
#include "logwindow/logwindowtexts.h"
#include "logwindow/roundtablemodel.h"
#include "logwindow/splitschart.h"
#include "recordingnotifier.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#if defined(Q_OS_LINUX)
#include "unwritablefolder.h"
#endif

using namespace tavesko;

namespace {

// Two successive days, fixed so that the tests can compare whole date texts. Monday must stay the
// earlier: the newest-first order and the list of days rest on it.
const QDate Monday(2026, 12, 14);
const QDate Tuesday(2026, 12, 15);

// The overtime is worked out from the result, not from the times alone: 312.5 used of 300 with
// OverTime gives 12.5, while any other result gives 0 even if more was used than the length.
Attempt attempt(const QDate& day, const QTime& at, double length, double used, AttemptResult result,
                const QString& note = {})
{
    Attempt made;
    made.began = QDateTime(day, at);
    made.lengthSeconds = length;
    made.usedSeconds = used;
    made.result = result;
    made.overtimeSeconds = result == AttemptResult::OverTime ? used - length : 0.0;
    made.note = note;
    return made;
}

// Takes the moment whole instead of a day and a clock time, because the first moment of a day, as
// startOfDay() gives it, need not be midnight. Length and result are fixed; the tests of local
// days look at neither.
Attempt attemptAt(const QDateTime& began, double used)
{
    Attempt made;
    made.began = began;
    made.lengthSeconds = 300;
    made.usedSeconds = used;
    made.result = AttemptResult::InTime;
    return made;
}

// Problems one minute apart on Monday morning, numbered in their notes, the oldest "0".
QList<Attempt> morningOf(int count)
{
    // Problem n begins n minutes after 8:00, so even 80 of them end at 9:19 and stay on Monday.
    // Shown newest first, row r bears the note count - 1 - r: of 80, row 30 is "49".
    QList<Attempt> attempts;
    for (int n = 0; n < count; ++n)
        attempts << attempt(Monday, QTime(8, 0).addSecs(60 * n), 300, 100 + n,
                            AttemptResult::InTime, QString::number(n));
    return attempts;
}

// Two days of problems: on Monday one in time; on Tuesday one in time, one over time and one
// more in time, the newest.
QList<Attempt> twoDays()
{
    // Oldest first, as record() wants them, while the table shows them the other way round: row 0
    // is 9:20, row 1 the one over time at 9:10, row 2 is 9:00 and row 3 Monday's. The expected
    // rows and statistics of many tests are worked out from these figures, so a change here
    // reaches them all.
    return {attempt(Monday, QTime(20, 0), 300, 200, AttemptResult::InTime, QStringLiteral("#12")),
            attempt(Tuesday, QTime(9, 0), 300, 247.3, AttemptResult::InTime),
            attempt(Tuesday, QTime(9, 10), 300, 312.5, AttemptResult::OverTime,
                    QStringLiteral("mate in 3, \"hard\"")),
            attempt(Tuesday, QTime(9, 20), 180, 90, AttemptResult::InTime)};
}

// A round of a preset, or one's own with an empty key, its problems scored as given, each split a
// few minutes after the one before; a problem not scored has no split.
Round roundOf(const QString& preset, const QDateTime& began, double used,
              const QList<std::optional<double>>& points)
{
    // The name is filled in only for a round without a preset; one with a preset leaves it empty,
    // and the window then shows the preset's own name in its language.
    Round round{.presetKey = preset,
                .name = preset.isEmpty() ? QStringLiteral("Three helpmates") : QString(),
                .began = began,
                .lengthSeconds = 1200,
                .usedSeconds = used,
                .finished = true,
                .problems = {}};
    // Zero points and no points differ: both count as not solved, but a problem with 0 still gets
    // a split and one with nullopt gets none. So {3, 0, nullopt} gives splits at 300 and 600
    // seconds and a third left out, shown as "5:00, 10:00, —".
    for (qsizetype i = 0; i < points.size(); ++i)
        round.problems << RoundProblem{
            .problem
            = {.label = QStringLiteral("Set A %1").arg(i + 1),
               .genre = Genre::MateIn2,
               .outcome = points[i].value_or(0) > 0 ? Outcome::Solved : Outcome::NotSolved},
            .splitSeconds = points[i] ? std::optional(300.0 * double(i + 1)) : std::nullopt,
            .points = points[i]};
    return round;
}

// The key comes from the preset table itself, so the tests hold whichever preset stands first
// there.
QString firstPreset()
{
    return roundPresets()[0].key.toString();
}

// Needs at least two presets in the table; the second has to differ from the first for the ranking
// tests to have two groups.
QString secondPreset()
{
    return roundPresets()[1].key.toString();
}

// Rounds of two presets and one's own: of the first preset, one with more points than the others,
// and two with equal points, the later one in less time.
QList<Round> roundsOfTwoPresets()
{
    // The points add up to 10, 12.5, 10, 3 and 5. Ranked, the order is therefore [1], [2], [0],
    // [3], [4]: 12.5 leads, the two tens are parted by 900 against 1000 seconds, and the other
    // preset and the own round follow. Tests name rounds by these indexes, so the order of this
    // list matters to them.
    return {roundOf(firstPreset(), QDateTime(Monday, QTime(9, 0)), 1000, {5, 5, 0}),
            roundOf(firstPreset(), QDateTime(Monday, QTime(10, 0)), 1190, {5, 5, 2.5}),
            roundOf(firstPreset(), QDateTime(Tuesday, QTime(9, 0)), 900, {5, 0, 5}),
            roundOf(secondPreset(), QDateTime(Tuesday, QTime(10, 0)), 3000, {3, 0, std::nullopt}),
            roundOf(QString(), QDateTime(Tuesday, QTime(11, 0)), 600, {5})};
}

// A log window over a real log file in a fresh folder, with recorded boxes and a scripted file
// dialog.
class LogWindowFixture {
public:
    // The window is given references to the log and the notifier, and the dialog callback captures
    // this fixture, so all of them have to outlive the window. No test copies or moves a fixture
    // for the same reason.
    explicit LogWindowFixture(int languageFlag = EnglishFlag,
                              const QString& fileName = QStringLiteral("attempts.sqlite"))
        : log(std::make_unique<AttemptLog>(dir.filePath(fileName), &makeSqliteAttemptStore))
        , window(
              {.log = *log,
               .notifier = notifier,
               .chooseExportFile =
                   [this](QWidget*, const QString& title, const QString&, const QString& fileType) {
                       // Notes what the window asked for and answers at once with exportPath as it
                       // stands at that moment. A test can thus set the path after the fixture is
                       // made; an empty one plays the user cancelling.
                       dialogTitles << title;
                       dialogFileTypes << fileType;
                       return exportPath;
                   },
               // Every attempt, as the dialog offers first.
               .runDialog =
                   [](QDialog&) {
                       // Answers as an accepted dialog without showing it, since a modal dialog
                       // would hold the test up with nobody to close it.
                       return true;
                   }},
              languageFlag, nullptr)
    {
    }

    // Records the attempts as the recorder would, oldest first, each closed as given.
    void record(const QList<Attempt>& attempts)
    {
        // Both steps get the finished attempt: the first adds it to the log, the second closes it
        // with its time and result. Nothing is waited for here, so a caller that needs the rows
        // shown or stored waits for them itself.
        for (const Attempt& each : attempts) {
            log->attemptBegun(each);
            log->attemptChanged(each);
        }
    }
    // Shows the window and waits for the log's answer to its reading, not only for the rows that
    // the attempts just recorded add on their own.
    void open(int expectedRows)
    {
        // The spy is made before the window asks, or a quick answer could slip by and the wait
        // would run out. Only after the answer is the row count compared, which is why the caller
        // gives the number it expects.
        QSignalSpy loaded(log.get(), &AttemptLog::attemptsLoaded);
        window.showAndReload();
        QVERIFY(loaded.wait(5000));
        QCOMPARE(table()->model()->rowCount(), expectedRows);
    }

    // Widgets are found by object name, so renaming one in the window makes this return null and
    // the tests that use it fail or crash.
    QTableView* table() { return window.findChild<QTableView*>(QStringLiteral("tblIntentos")); }
    QTableView* roundTable() { return window.findChild<QTableView*>(QStringLiteral("tblRondas")); }
    // Stores the rounds as the round recorder's log would, and gives them their ids.
    void storeRounds(QList<Round>& rounds)
    {
        // Written through a store of its own on the log's file, not through the log, so the log
        // announces nothing on its own account. The ids the store gives are put back into the
        // caller's list, because the tests tell rounds apart by id; 0 marks one that was not
        // stored.
        SqliteAttemptStore store(log->path());
        for (Round& round : rounds)
            round.id = store.insertRound(round).value_or(0);
    }
    // The rounds page shown, its rounds read.
    void openRounds(int expectedRows)
    {
        // Page 1 is the rounds page, and showing it is what starts the reading of the rounds. The
        // rows come later, hence the retrying comparison.
        window.findChild<QTabWidget*>(QStringLiteral("tabPaginas"))->setCurrentIndex(1);
        QTRY_COMPARE(roundTable()->model()->rowCount(), expectedRows);
    }
    QStringList roundColumn(int column)
    {
        // Reads the cells in the order the view's model gives them, so the result shows the
        // ranking and any filter as the user sees them.
        QStringList cells;
        const QAbstractItemModel* model = roundTable()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }
    QList<qint64> roundIds()
    {
        // The ids come from column 0 under a role of their own, not from a shown text. They tell
        // apart rounds whose visible figures are equal.
        QList<qint64> ids;
        const QAbstractItemModel* model = roundTable()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids << model->index(row, 0).data(RoundTableModel::IdRole).toLongLong();
        return ids;
    }
    QList<Round> storedRounds()
    {
        // Asks the log itself rather than the window, so a test can tell a row merely gone from
        // the table from a round gone from the file.
        QSignalSpy loaded(log.get(), &AttemptLog::roundsLoaded);
        log->requestRounds();
        if (!loaded.wait(5000))
            return {};
        // Several answers may be on their way, the window's among them. Waiting until 100 ms pass
        // with no further answer leaves the answer to the latest request as the last one in the
        // spy.
        while (loaded.wait(100))
            continue;
        // Each entry of the spy is the argument list of one signal; the first argument is the list
        // of rounds, held in a QVariant. If no answer came in time the list returned above is
        // empty.
        return loaded.last().first().value<QList<Round>>();
    }
    QPushButton* button(const char* name)
    {
        // Gives null for an unknown name, and the callers use the result without asking.
        return window.findChild<QPushButton*>(QLatin1String(name));
    }
    QComboBox* days() { return window.findChild<QComboBox*>(QStringLiteral("cboDia")); }
    // The notes of the rows selected, and of the current row.
    QStringList selectedNotes()
    {
        // selectedRows() counts a row only if the whole of it is selected, and gives its index in
        // the Note column. Its order is not promised to follow the table, so the notes are sorted,
        // as texts: "47" before "49".
        QStringList notes;
        for (const QModelIndex& row :
             table()->selectionModel()->selectedRows(AttemptTableModel::Note))
            notes << row.data().toString();
        notes.sort();
        return notes;
    }
    // The note of the row at the top of the table's view.
    QString topNote()
    {
        // Point (0, 0) is the top left corner of the viewport, so this is the first row in view,
        // even if partly scrolled off. The column there may be any, hence the step to the note of
        // the same row.
        return table()
            ->indexAt(QPoint(0, 0))
            .siblingAtColumn(AttemptTableModel::Note)
            .data()
            .toString();
    }
    QString currentNote()
    {
        // The current cell is separate from the selection: it may move, or stay, without the
        // selected rows changing, so the tests check both.
        return table()->currentIndex().siblingAtColumn(AttemptTableModel::Note).data().toString();
    }
    QString label(const char* name)
    {
        return window.findChild<QLabel*>(QLatin1String(name))->text();
    }
    QString cell(int row, int column)
    {
        // Goes through the model the view shows, with the default display role: row 0 is the top
        // row under the sorting of the moment, and the text is the one the user reads.
        const QAbstractItemModel* model = table()->model();
        return model->data(model->index(row, column)).toString();
    }
    QStringList row(int row)
    {
        // The columns are counted from the model, so a column added to the table makes the
        // comparisons of whole rows fail until their expected texts are extended.
        QStringList cells;
        for (int column = 0; column < table()->model()->columnCount(); ++column)
            cells << cell(row, column);
        return cells;
    }
    // What the log itself holds, read afresh: the answer to this request, the last one asked,
    // not one the window asked for earlier and that comes in meanwhile.
    QList<Attempt> stored()
    {
        // Takes the same two waits as storedRounds(): up to 5 seconds for a first answer, then on
        // until 100 ms of quiet. The attempts come newest first, so their indexes match the
        // table's rows in its opening order.
        QSignalSpy loaded(log.get(), &AttemptLog::attemptsLoaded);
        log->requestAttempts();
        if (!loaded.wait(5000))
            return {};
        while (loaded.wait(100))
            continue;
        return loaded.last().first().value<QList<Attempt>>();
    }

    // The order of these members is part of how the fixture works. Members are destroyed from the
    // last to the first: the window goes before the log it uses, the log before the folder with
    // its file, and the folder is removed at the end.
    QTemporaryDir dir;
    RecordingNotifier notifier;
    // Empty until a test sets it, which the window takes as a cancelled dialog.
    QString exportPath;
    QStringList dialogTitles;
    QStringList dialogFileTypes;
    // Declared after the folder, whose path it is made with, and before the window, which is
    // handed a reference to it.
    std::unique_ptr<AttemptLog> log;
    AttemptLogWindow window;
};

// How many pixels of the image are near the colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    // Near means that the differences in red, green and blue add up to less than 12. A pixel off
    // by 4, 4 and 3 counts, one off by 4, 4 and 4 does not. This lets through slight rounding in
    // the drawing but keeps the results' colours apart.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green())
                    + std::abs(seen.blue() - colour.blue())
                < 12)
                ++count;
        }
    return count;
}

} // namespace

// Each test builds its own fixture or its own log and folder, so no test leans on what an earlier
// one left behind.
class TestAttemptLogWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds these slots by name. One ending in _data fills a table for the slot named
    // without the ending, which then runs once for each row; the column names and types given
    // there must match those in its QFETCH lines.
    void durationsReadAsTyped_data();
    void durationsReadAsTyped();

    void tableShowsAttemptsNewestFirst_data();
    void tableShowsAttemptsNewestFirst();
    void statisticsForTheDayShownAndAllDays_data();
    void statisticsForTheDayShownAndAllDays();
    void attemptsShowAndCountInTheirLocalDay_data();
    void attemptsShowAndCountInTheirLocalDay();
    void recordedChangesKeepTheSelectionAndScroll();
    void changesFromElsewhereKeepTheSelection();
    void headerClickSortsByValue_data();
    void headerClickSortsByValue();
    void noteTypedInPlaceIsKept();
    void problemEditedInPlaceChangesOnlyItsRow_data();
    void problemEditedInPlaceChangesOnlyItsRow();
    void roundsRankedWithinTheirPreset_data();
    void roundsRankedWithinTheirPreset();
    void roundChangesKeepTheSelection();
    void roundsReadOnceTheirPageIsShown();
    void deleteRoundsAsksFirst_data();
    void deleteRoundsAsksFirst();
    void exportWritesRoundsAsShown();
    void deleteRemovesOnlyTheSelected();
    void deleteKeyDeletesAndCtrlZPutsBack();
    void runningAttemptDeletedStaysDeleted();
    void escapeAndCloseButtonClose_data();
    void escapeAndCloseButtonClose();
    void opensBesideItsOwnerAndAboveIt();
    void clearAllAsksFirst_data();
    void clearAllAsksFirst();
    void exportWritesCsvThroughTheDialog_data();
    void exportWritesCsvThroughTheDialog();
    void unreadableLogIsMovedAsideAndSaidSo();
    void unwritableFolderIsSaidSo_data();
    void unwritableFolderIsSaidSo();
#if defined(Q_OS_LINUX)
    // Declared under the same condition as the definitions further down. With only one of the two
    // guarded, other systems would lack a slot's body or have one undeclared.
    void readOnlyLogIsShownAndKeptAsItIs_data();
    void readOnlyLogIsShownAndKeptAsItIs();
#endif
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void chartDrawsEachResultAtBothScales_data();
    void chartDrawsEachResultAtBothScales();
};

void TestAttemptLogWindow::durationsReadAsTyped_data()
{
    // The texts are minutes and seconds, with a tenth shown only when it is not zero and hours
    // only when there are any.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0.0 << "0:00";
    QTest::newRow("whole seconds, as typed") << 300.0 << "5:00";
    QTest::newRow("tenths") << 247.3 << "4:07.3";
    // To the nearest tenth 59.96 is 60.0, so the rounding has to come before the split into
    // minutes, or the text would read "0:60".
    QTest::newRow("rounding up into the next minute") << 59.96 << "1:00";
    // 3723 is 3600 + 2 * 60 + 3. Minutes and seconds are padded to two digits once something
    // stands before them.
    QTest::newRow("an hour and more") << 3723.0 << "1:02:03";
    // Rounds to zero, and then must not keep the minus sign.
    QTest::newRow("a hair below zero") << -0.04 << "0:00";
    // The sign is put in front of the whole text and the rest is worked out from the size alone: 5
    // seconds, "0:05".
    QTest::newRow("below zero") << -5.0 << "-0:05";
}

void TestAttemptLogWindow::durationsReadAsTyped()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(durationText(seconds), text);
}

void TestAttemptLogWindow::tableShowsAttemptsNewestFirst_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("overTimeRow");
    // The row expected is the one of 9:10: 312.5 seconds used of 300 read "5:12.5" and "0:12.5"
    // over. Its three blanks are the problem, genre and outcome, as twoDays() gives no attempt a
    // problem.
    QTest::newRow("English")
        << EnglishFlag << "Attempt log"
        << QStringList{"Began",   "Length", "Time used", "Result", "Overtime",
                       "Problem", "Genre",  "Outcome",   "Note"}
        << QStringList{"2026-12-15 09:10:00", "5:00", "5:12.5", "over time", "0:12.5", "", "", "",
                       "mate in 3, \"hard\""};
    // Dates and durations read the same in both languages; the headers, the title and the word for
    // the result change.
    QTest::newRow("Spanish")
        << SpanishFlag << "Registro de intentos" << QStringList{"Inicio",
                                                                QString::fromUtf8("Duración"),
                                                                "Tiempo usado",
                                                                "Resultado",
                                                                "Exceso",
                                                                "Problema",
                                                                QString::fromUtf8("Género"),
                                                                "Resultado del problema",
                                                                "Nota"}
        << QStringList{
               "2026-12-15 09:10:00", "5:00", "5:12.5", "fuera de tiempo", "0:12.5", "", "", "",
               "mate in 3, \"hard\""};
}

void TestAttemptLogWindow::tableShowsAttemptsNewestFirst()
{
    QFETCH(int, languageFlag);
    QFETCH(QString, title);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, overTimeRow);
    LogWindowFixture f(languageFlag);
    f.record(twoDays());
    f.open(4);
    // The row texts depend on the window's language from its making on; no language call has been
    // made yet at this point.
    QCOMPARE(f.window.windowTitle(), title);
    QStringList shownHeaders;
    // Runs over the headers expected, not those the model has, so the comparison below is of names
    // and order.
    for (int column = 0; column < headers.size(); ++column)
        shownHeaders << f.table()->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(shownHeaders, headers);

    QCOMPARE(f.cell(0, 0), QStringLiteral("2026-12-15 09:20:00"));
    QCOMPARE(f.row(1), overTimeRow);
    QCOMPARE(f.cell(3, 0), QStringLiteral("2026-12-14 20:00:00"));
    // In time: no overtime shown.
    QCOMPARE(f.cell(3, 4), QString());
    // Only the problem and the note can be edited.
    const QAbstractItemModel* model = f.table()->model();
    // Compares with the column's position: from ProblemLabel on, the columns are the problem's
    // label, its genre, its outcome and the note. A column put in after ProblemLabel would have to
    // be editable too for this to hold.
    for (int column = 0; column < AttemptTableModel::ColumnCount; ++column)
        QCOMPARE(model->flags(model->index(0, column)).testFlag(Qt::ItemIsEditable),
                 column >= AttemptTableModel::ProblemLabel);

    // The language switch reaches the open window.
    f.window.language(languageFlag == EnglishFlag ? SpanishFlag : EnglishFlag);
    // Title and result cell are both checked because they are set in different places: one by the
    // window, the other by the table's model. Nothing is reloaded in between.
    QVERIFY(f.window.windowTitle() != title);
    QVERIFY(f.cell(1, 3) != overTimeRow.at(3));
}

void TestAttemptLogWindow::statisticsForTheDayShownAndAllDays_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("tuesday");
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("all");
    // Tuesday's median and best take only the attempts in time: of 247.3 and 90 the mean is
    // 168.65, shown "2:48.7", and the best is 90, "1:30". The 312.5 over time is counted in the
    // total alone; with it the median would be 4:07.3. Over all days 90, 200 and 247.3 have 200 in
    // the middle, "3:20".
    QTest::newRow("English") << EnglishFlag
                             << "This day: 3 in all, 2 in time, median 2:48.7, best 1:30"
                             << "This day: 1 in all, 1 in time, median 3:20, best 3:20"
                             << "All days: 4 in all, 3 in time, median 3:20, best 1:30";
    QTest::newRow("Spanish")
        << SpanishFlag
        << QString::fromUtf8("Este día: 3 en total, 2 a tiempo, mediana 2:48.7, mejor 1:30")
        << QString::fromUtf8("Este día: 1 en total, 1 a tiempo, mediana 3:20, mejor 3:20")
        << QString::fromUtf8("Todos los días: 4 en total, 3 a tiempo, "
                             "mediana 3:20, mejor 1:30");
}

void TestAttemptLogWindow::statisticsForTheDayShownAndAllDays()
{
    QFETCH(int, languageFlag);
    QFETCH(QString, tuesday);
    QFETCH(QString, monday);
    QFETCH(QString, all);
    LogWindowFixture f(languageFlag);
    f.record(twoDays());
    f.open(4);
    // The newest day shows first.
    QCOMPARE(f.days()->count(), 2);
    // The list of days runs newest first and starts on its first entry, here the Tuesday of
    // twoDays().
    QCOMPARE(f.days()->currentText(), QStringLiteral("2026-12-15"));
    QCOMPARE(f.label("lblEstadisticasDia"), tuesday);
    QCOMPARE(f.label("lblEstadisticasTodo"), all);

    // Entry 1 is Monday. Choosing it must change the day's line and leave the line for all days
    // alone.
    f.days()->setCurrentIndex(1);
    QCOMPARE(f.label("lblEstadisticasDia"), monday);
    QCOMPARE(f.label("lblEstadisticasTodo"), all);

    // A reload, as after any change, keeps the day chosen.
    f.record({attempt(Tuesday, QTime(9, 30), 60, 30, AttemptResult::InTime)});
    // Asks for a whole new reading, on top of the row the recording adds by itself. The fifth row
    // belongs to Tuesday, so a list that fell back to its first entry would show in the check that
    // follows.
    f.window.showAndReload();
    QTRY_COMPARE(f.table()->model()->rowCount(), 5);
    QCOMPARE(f.days()->currentText(), QStringLiteral("2026-12-14"));

    // A new day's attempt puts its day above the others; the day chosen stays shown.
    f.log->attemptBegun(attempt(Tuesday.addDays(1), QTime(9, 0), 300, 0, AttemptResult::Open));
    // The new day moves Monday from entry 1 to entry 2. The choice has to be kept by its date:
    // kept by its position it would now be Tuesday.
    QTRY_COMPARE(f.days()->count(), 3);
    QCOMPARE(f.days()->itemText(0), QStringLiteral("2026-12-16"));
    QCOMPARE(f.days()->currentText(), QStringLiteral("2026-12-14"));
    QCOMPARE(f.label("lblEstadisticasDia"), monday);
}

void TestAttemptLogWindow::attemptsShowAndCountInTheirLocalDay_data()
{
    // Each attempt by the wall clock of the zone the test runs in; newest first as shown.
    QTest::addColumn<QList<QDateTime>>("began");
    QTest::addColumn<QStringList>("shown");
    // The days offered, newest first, each with how many attempts it counts.
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QList<int>>("counts");
    // Builds a local time, with no zone named, so the same clock reading is expected back wherever
    // the test runs.
    const auto at = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute));
    };
    QTest::newRow("half past midnight")
        << QList<QDateTime>{at(12, 15, 0, 30)} << QStringList{"2026-12-15 00:30:00"}
        << QStringList{"2026-12-15"} << QList<int>{1};
    QTest::newRow("either side of midnight")
        << QList<QDateTime>{at(12, 15, 0, 30), at(12, 14, 23, 30)}
        << QStringList{"2026-12-15 00:30:00", "2026-12-14 23:30:00"}
        << QStringList{"2026-12-15", "2026-12-14"} << QList<int>{1, 1};
    // America/Santiago goes from 23:59:59 on the 5th to 01:00 on the 6th.
    const QDateTime skippedMidnight = QDate(2026, 9, 6).startOfDay();
    // Two of the three belong to the 6th in any zone. A day worked out from a midnight that does
    // not exist could put the middle one on the wrong date or leave it out.
    QTest::newRow("a day whose midnight is skipped")
        << QList<QDateTime>{at(9, 6, 1, 30), skippedMidnight, at(9, 5, 23, 30)}
        << QStringList{"2026-09-06 01:30:00",
                       skippedMidnight.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       "2026-09-05 23:30:00"}
        << QStringList{"2026-09-06", "2026-09-05"} << QList<int>{2, 1};
    // The clocks go back in Europe/Madrid that night, forward in Australia/Lord_Howe by half an
    // hour on 4 October.
    QTest::newRow("across the clocks going back")
        << QList<QDateTime>{at(10, 25, 3, 30), at(10, 25, 1, 30)}
        << QStringList{"2026-10-25 03:30:00", "2026-10-25 01:30:00"} << QStringList{"2026-10-25"}
        << QList<int>{2};
    // The times stay clear of the half hour from 2:00 to 2:30 that is skipped there, so each is a
    // real clock reading with one meaning. Elsewhere the row is an ordinary pair of attempts on
    // one day.
    QTest::newRow("across a half hour forward")
        << QList<QDateTime>{at(10, 4, 2, 45), at(10, 4, 1, 45)}
        << QStringList{"2026-10-04 02:45:00", "2026-10-04 01:45:00"} << QStringList{"2026-10-04"}
        << QList<int>{2};
}

// The log keeps UTC; the window shows, groups and counts by the user's own clock.
void TestAttemptLogWindow::attemptsShowAndCountInTheirLocalDay()
{
    QFETCH(QList<QDateTime>, began);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, days);
    QFETCH(QList<int>, counts);
    LogWindowFixture f;
    // The rows list the moments newest first, as shown, while record() takes the oldest first, so
    // each is put in front of those before it.
    QList<Attempt> oldestFirst;
    for (const QDateTime& moment : began)
        oldestFirst.prepend(attemptAt(moment, 60));
    f.record(oldestFirst);
    f.open(static_cast<int>(began.size()));
    QStringList shownBegan;
    for (int row = 0; row < began.size(); ++row)
        shownBegan << f.cell(row, AttemptTableModel::Began);
    QCOMPARE(shownBegan, shown);
    QStringList offered;
    for (int day = 0; day < f.days()->count(); ++day)
        offered << f.days()->itemText(day);
    QCOMPARE(offered, days);
    // Chooses each day offered in turn and looks only at the start of its line, the count. The
    // rest, median and best, is not this test's matter. On a failure the message names the day and
    // the text found.
    for (int day = 0; day < days.size(); ++day) {
        f.days()->setCurrentIndex(day);
        QVERIFY2(f.label("lblEstadisticasDia")
                     .startsWith(QStringLiteral("This day: %1 in all").arg(counts.at(day))),
                 qPrintable(days.at(day) + QStringLiteral(": ") + f.label("lblEstadisticasDia")));
    }
}

// A run of problems while the window is open: each Start adds its row, each Stop changes it, and
// the rows the user chose, the current one and the scroll stay where they were.
void TestAttemptLogWindow::recordedChangesKeepTheSelectionAndScroll()
{
    LogWindowFixture f;
    f.record(morningOf(80));
    f.open(80);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAbstractItemModel* model = f.table()->model();
    QItemSelectionModel* selection = f.table()->selectionModel();
    // Rows 30 and 32 of 80 bear the notes "49" and "47". They leave a gap between them, so a
    // selection kept as one block, or moved by a row, would show.
    for (int row : {30, 32})
        selection->select(model->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without touching the selected rows; the plain call would
    // replace the selection just made.
    selection->setCurrentIndex(model->index(32, AttemptTableModel::Note),
                               QItemSelectionModel::NoUpdate);
    // Away from the top, so that a row put in above would push the view's content down unless the
    // scroll is corrected.
    f.table()->verticalScrollBar()->setValue(25);
    const QString top = f.topNote();
    // A model reset makes the view drop its selection and its current cell. Counting the resets
    // shows that changes arrive as rows put in and changed, not as a table made anew.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);

    // Kept in a variable because the same attempt is announced twice: here as begun and open,
    // further on with its time and result. The moment it began stays the same in both.
    Attempt next = attempt(Tuesday, QTime(9, 0), 300, 0, AttemptResult::Open);
    f.log->attemptBegun(next);
    QTRY_COMPARE(model->rowCount(), 81);
    QCOMPARE(f.cell(0, AttemptTableModel::Result), QStringLiteral("open"));
    next.usedSeconds = 95;
    next.result = AttemptResult::InTime;
    // Must change the row already there: the row count is 81 by now, and the new texts are looked
    // for in row 0. 95 seconds read "1:35".
    f.log->attemptChanged(next);
    QTRY_COMPARE(f.cell(0, AttemptTableModel::Result), QStringLiteral("in time"));
    QCOMPARE(f.cell(0, AttemptTableModel::Used), QStringLiteral("1:35"));

    QCOMPARE(resets.size(), 0);
    // The chosen rows now stand at 31 and 33. Their notes are compared, not their numbers, so the
    // check follows the attempts.
    QCOMPARE(f.selectedNotes(), (QStringList{"47", "49"}));
    QCOMPARE(f.currentNote(), QStringLiteral("47"));
    QCOMPARE(f.topNote(), top);
    // The new day is the one shown, as the newest was before it.
    QCOMPARE(f.days()->currentText(), QStringLiteral("2026-12-15"));

    // Scrolled to the top, the view shows the next attempt as it comes.
    f.table()->scrollToTop();
    // At the top the rule turns round: the view stays at the top and lets the new row come in,
    // where further down it holds on to the row it showed.
    f.log->attemptBegun(attempt(Tuesday, QTime(9, 10), 300, 0, AttemptResult::Open, "next"));
    QTRY_COMPARE(model->rowCount(), 82);
    QCOMPARE(f.topNote(), QStringLiteral("next"));
}

// Another copy of the program writes the log while the window is open: its attempts appear
// unasked, and the rows chosen are found again by their attempts, not by where they stood.
void TestAttemptLogWindow::changesFromElsewhereKeepTheSelection()
{
    LogWindowFixture f;
    f.record(morningOf(40));
    f.open(40);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAbstractItemModel* model = f.table()->model();
    QItemSelectionModel* selection = f.table()->selectionModel();
    // Row 10 of 40, newest first, bears the note "29". It is made the current row as well, as both
    // have to be found again.
    selection->select(model->index(10, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->setCurrentIndex(model->index(10, AttemptTableModel::Note),
                               QItemSelectionModel::NoUpdate);
    f.table()->verticalScrollBar()->setValue(5);
    const QString top = f.topNote();

    {
        // A second store on the same file plays the other copy. The braces close it before the
        // wait begins, so its two writes are finished.
        SqliteAttemptStore other(f.log->path());
        QVERIFY(other.insert(attempt(Tuesday, QTime(9, 0), 300, 80, AttemptResult::InTime)));
        QVERIFY(other.insert(attempt(Tuesday, QTime(9, 5), 300, 90, AttemptResult::InTime)));
    }
    // The window was not asked to reload: the rows have to come from its noticing the change in
    // the file.
    QTRY_COMPARE(model->rowCount(), 42);
    QCOMPARE(f.selectedNotes(), QStringList{"29"});
    QCOMPARE(f.currentNote(), QStringLiteral("29"));
    QCOMPARE(f.topNote(), top);
}

void TestAttemptLogWindow::headerClickSortsByValue_data()
{
    QTest::addColumn<int>("column");
    // The column's texts from the least to the greatest.
    QTest::addColumn<QStringList>("ascending");
    // Here the order of the texts and that of the values part: as text "10:00" would come before
    // "5:12.5", though 600 seconds are more than 312.5, and the -5 seconds must come before all.
    QTest::newRow("time used, not its text")
        << int(AttemptTableModel::Used) << QStringList{"-0:05", "1:30", "5:12.5", "10:00"};
    // As text "1:00:00" would stand before "5:00"; by value its 3600 seconds come last.
    QTest::newRow("length") << int(AttemptTableModel::Length)
                            << QStringList{"0:30", "1:00", "5:00", "1:00:00"};
    QTest::newRow("began") << int(AttemptTableModel::Began)
                           << QStringList{"2026-12-14 09:00:00", "2026-12-14 20:00:00",
                                          "2026-12-15 08:00:00", "2026-12-15 09:00:00"};
    // In plain character order the capitals come first, "Beta" and "Zeta" before "alpha". The
    // expected order mixes them as a reader would.
    QTest::newRow("note, whatever its case")
        << int(AttemptTableModel::Note) << QStringList{"alpha", "Beta", "gamma", "Zeta"};
}

void TestAttemptLogWindow::headerClickSortsByValue()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    LogWindowFixture f;
    // In each column tested the four values differ, so the sorted order is the only one possible
    // and its reverse is exactly the descending one.
    f.record(
        {attempt(Monday, QTime(9, 0), 60, 600, AttemptResult::OverTime, QStringLiteral("Zeta")),
         attempt(Monday, QTime(20, 0), 3600, 90, AttemptResult::InTime, QStringLiteral("alpha")),
         attempt(Tuesday, QTime(8, 0), 30, -5, AttemptResult::InTime, QStringLiteral("gamma")),
         attempt(Tuesday, QTime(9, 0), 300, 312.5, AttemptResult::OverTime,
                 QStringLiteral("Beta"))});
    f.open(4);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QHeaderView* header = f.table()->horizontalHeader();
    // Reads the column again at each call, after the sorting of the moment.
    const auto column_ = [&] {
        QStringList texts;
        for (int row = 0; row < 4; ++row)
            texts << f.cell(row, column);
        return texts;
    };
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // The position of a section is taken within the header's viewport, so it allows for scrolling
    // sideways. Its middle keeps clear of the edges, where a press would resize the column instead
    // of sorting.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    // Two clicks on the same header go through both directions. The test does not say which comes
    // first: it reads the arrow and expects the matching order.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(column_(),
                 header->sortIndicatorOrder() == Qt::AscendingOrder ? ascending : descending);
    }
}

void TestAttemptLogWindow::noteTypedInPlaceIsKept()
{
    LogWindowFixture f;
    f.record(twoDays());
    f.open(4);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Row 2 is the attempt of Tuesday 9:00, which has no note yet.
    const QModelIndex note = f.table()->model()->index(2, AttemptTableModel::Note);
    f.table()->setCurrentIndex(note);
    f.table()->edit(note);
    // The editor is a child of the table's viewport, made by edit(); findChild looks through all
    // levels below the table.
    auto* editor = f.table()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("problem 7"));

    // A countdown started meanwhile changes the log, and another copy of the program too: the
    // note being typed is lost to neither, and goes to the attempt it was begun for.
    const QPointer<QLineEdit> typing(editor);
    QSignalSpy loaded(f.log.get(), &AttemptLog::attemptsLoaded);
    // Puts a row above, which moves the attempt being edited from row 2 to row 3. From here on its
    // note is looked for there.
    f.record({attempt(Tuesday, QTime(9, 30), 60, 0, AttemptResult::Open)});
    QTRY_COMPARE(f.table()->model()->rowCount(), 5);
    // Emitted by hand in place of a write by another copy. The request that follows makes sure
    // that at least one full reading has been answered while the editor is open.
    Q_EMIT f.log->changed();
    f.log->requestAttempts();
    QVERIFY(loaded.wait(5000));
    QVERIFY(typing);
    QCOMPARE(typing->text(), QStringLiteral("problem 7"));

    // The delegate commits the note on its next turn of the event loop.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(f.cell(3, AttemptTableModel::Note), QStringLiteral("problem 7"));
    // Stored in the log under the right attempt, and nowhere else.
    const QList<Attempt> stored = f.stored();
    // Newest first the log now holds 9:30, 9:20, 9:10, 9:00 and Monday. The neighbours are checked
    // as well: a note kept by row number would have landed in entry 2, over the "mate in 3" one.
    QCOMPARE(stored.at(3).note, QStringLiteral("problem 7"));
    QCOMPARE(stored.at(2).note, QStringLiteral("mate in 3, \"hard\""));
    QCOMPARE(stored.at(4).note, QStringLiteral("#12"));
    QCOMPARE(stored.at(0).note, QString());
}

void TestAttemptLogWindow::problemEditedInPlaceChangesOnlyItsRow_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QStringList>("genres");
    QTest::addColumn<QString>("solved");
    // The genres are in the order in which the list offers them. The test leans on two places:
    // entry 1 is the genre it chooses, and the last is the one an attempt gets when just a label
    // is typed.
    QTest::newRow("English") << EnglishFlag
                             << QStringList{"mate in 2", "mate in 3", "mate in n", "study",
                                            "helpmate",  "selfmate",  "other"}
                             << "solved";
    QTest::newRow("Spanish") << SpanishFlag
                             << QStringList{"mate en 2",    "mate en 3",    "mate en n", "estudio",
                                            "mate ayudado", "mate inverso", "otro"}
                             << "resuelto";
}

// An attempt without a problem is given one in place: a label typed, a genre and an outcome
// chosen from lists in the window's language. Each change goes to the log under that attempt and
// comes back as its row's change alone.
void TestAttemptLogWindow::problemEditedInPlaceChangesOnlyItsRow()
{
    QFETCH(int, languageFlag);
    QFETCH(QStringList, genres);
    QFETCH(QString, solved);
    LogWindowFixture f(languageFlag);
    f.record(twoDays());
    f.open(4);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QAbstractItemModel* model = f.table()->model();
    // Counted through the whole test: an edit must come back as a change to its row, since a reset
    // would close editors and lose the selection.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // One signal for each change stored, so the counts 1, 2, 3 and at last 6 tell that each edit
    // was written before the next step is checked.
    QSignalSpy stored(f.log.get(), &AttemptLog::problemStored);

    // This index is used again at the end of the test. It stays good because the table gets no
    // reset and no row is added or removed meanwhile.
    const QModelIndex label = model->index(2, AttemptTableModel::ProblemLabel);
    f.table()->setCurrentIndex(label);
    f.table()->edit(label);
    auto* typing = f.table()->findChild<QLineEdit*>();
    QVERIFY(typing);
    QTest::keyClicks(typing, QStringLiteral("Problemist 2024, 17"));
    QTest::keyClick(typing, Qt::Key_Return);
    QTRY_COMPARE(stored.size(), 1);
    // Typing the label made a whole problem: the genre no one chose reads as "other".
    QCOMPARE(f.cell(2, AttemptTableModel::ProblemGenre), genres.last());

    // Opens the cell's list, picks the entry by the value it carries, not by its text, so the same
    // steps serve both languages, and commits with Return.
    const auto choose = [&](int column, int value) {
        const QModelIndex cell = model->index(2, column);
        f.table()->setCurrentIndex(cell);
        f.table()->edit(cell);
        auto* list = f.table()->findChild<QComboBox*>(QStringLiteral("cboProblema"));
        QVERIFY(list);
        QVERIFY(list->isVisible());
        list->setCurrentIndex(list->findData(value));
        QTest::keyClick(list, Qt::Key_Return);
    };
    choose(AttemptTableModel::ProblemGenre, int(Genre::MateIn3));
    QTRY_COMPARE(stored.size(), 2);
    choose(AttemptTableModel::ProblemOutcome, int(Outcome::Solved));
    QTRY_COMPARE(stored.size(), 3);
    QCOMPARE(f.cell(2, AttemptTableModel::ProblemGenre), genres.at(1));
    QCOMPARE(f.cell(2, AttemptTableModel::ProblemOutcome), solved);
    QStringList offered;
    // Opened on another row just to read the entries offered, in their order; nothing is chosen in
    // it.
    const QModelIndex genre = model->index(1, AttemptTableModel::ProblemGenre);
    f.table()->edit(genre);
    auto* list = f.table()->findChild<QComboBox*>(QStringLiteral("cboProblema"));
    for (int item = 0; item < list->count(); ++item)
        offered << list->itemText(item);
    QCOMPARE(offered, genres);

    // The three edits, made apart, must have gathered in one problem: each must have kept what the
    // ones before it set.
    const Problem problem{.label = QStringLiteral("Problemist 2024, 17"),
                          .genre = Genre::MateIn3,
                          .outcome = Outcome::Solved};
    const QList<Attempt> inLog = f.stored();
    QCOMPARE(inLog.at(2).problem, std::optional(problem));
    for (int other : {0, 1, 3})
        QCOMPARE(inLog.at(other).problem, std::nullopt);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(f.cell(1, AttemptTableModel::Note), QStringLiteral("mate in 3, \"hard\""));

    // An outcome marked from the main window comes with the attempt's change, and shows at once.
    Attempt marked = inLog.at(1);
    marked.problem = Problem{
        .label = QStringLiteral("Set B 2"), .genre = Genre::Study, .outcome = Outcome::Solved};
    // The signal runs the window's handler before it returns, so the cells are compared without a
    // wait. The store is not written, which leaves the count of stored problems as it was.
    Q_EMIT f.log->attemptUpdated(marked);
    QCOMPARE(f.cell(1, AttemptTableModel::ProblemLabel), QStringLiteral("Set B 2"));
    QCOMPARE(f.cell(1, AttemptTableModel::ProblemOutcome), solved);

    // Left with nothing to tell, the problem is taken away.
    QVERIFY(model->setData(label, QString()));
    QVERIFY(model->setData(model->index(2, AttemptTableModel::ProblemGenre), int(Genre::Other)));
    QVERIFY(model->setData(model->index(2, AttemptTableModel::ProblemOutcome),
                           int(Outcome::NotMarked)));
    QTRY_COMPARE(stored.size(), 6);
    QCOMPARE(f.stored().at(2).problem, std::nullopt);
    QCOMPARE(f.cell(2, AttemptTableModel::ProblemGenre), QString());
    QCOMPARE(resets.size(), 0);
}

void TestAttemptLogWindow::roundsRankedWithinTheirPreset_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("own");
    // In ranked order: three rounds of the first preset, one of the second, one of the user's own.
    // The count of places starts again with each preset, and the own round gets a "1" without the
    // mark of a best.
    QTest::newRow("English") << EnglishFlag
                             << QStringList{"1, personal best", "2", "3", "1, personal best", "1"}
                             << QStringList{"12.5", "10", "10", "3", "5"} << "Own rounds";
    // The total of 12.5 points is written with a decimal comma here; whole totals show no decimals
    // in either language.
    QTest::newRow("Spanish") << SpanishFlag
                             << QStringList{"1, mejor marca", "2", "3", "1, mejor marca", "1"}
                             << QStringList{"12,5", "10", "10", "3", "5"} << "Rondas propias";
}

// Within a preset more points first, and of equal points less time first; each preset's best
// marked; one's own rounds after the presets'. A preset chosen shows its rounds alone, and the
// chart shows the splits of the round chosen.
void TestAttemptLogWindow::roundsRankedWithinTheirPreset()
{
    QFETCH(int, languageFlag);
    QFETCH(QStringList, places);
    QFETCH(QStringList, points);
    QFETCH(QString, own);
    LogWindowFixture f(languageFlag);
    QList<Round> rounds = roundsOfTwoPresets();
    f.storeRounds(rounds);
    // No attempts are recorded, so the window opens on an empty table; the rounds stored above are
    // not counted there.
    f.open(0);
    f.openRounds(5);
    // rounds[1] has 12.5 points. rounds[2] and rounds[0] both have 10, and 900 seconds go before
    // 1000 although that round was played later. Then the second preset, and the own round at the
    // end.
    QCOMPARE(f.roundIds(),
             (QList<qint64>{rounds[1].id, rounds[2].id, rounds[0].id, rounds[3].id, rounds[4].id}));
    QCOMPARE(f.roundColumn(RoundTableModel::Place), places);
    QCOMPARE(f.roundColumn(RoundTableModel::Points), points);
    const RoundPreset& first = roundPresets()[0];
    QCOMPARE(f.roundColumn(RoundTableModel::Name).first(),
             (languageFlag == EnglishFlag ? first.english : first.spanish).toString());
    QCOMPARE(f.roundColumn(RoundTableModel::Name).last(), QStringLiteral("Three helpmates"));
    QCOMPARE(f.roundColumn(RoundTableModel::Began).first(), QStringLiteral("2026-12-14 10:00:00"));
    QCOMPARE(f.roundColumn(RoundTableModel::Splits).at(3), QString::fromUtf8("5:00, 10:00, —"));
    // 1190 seconds are 19 * 60 + 50. The first row is rounds[1], the round of Monday at ten.
    QCOMPARE(f.roundColumn(RoundTableModel::Used).first(), QStringLiteral("19:50"));

    auto* presets = f.window.findChild<QComboBox*>(QStringLiteral("cboTipo"));
    // Entry 0 stands for all rounds, then come the two presets, and the own rounds close the list.
    QCOMPARE(presets->count(), 4);
    QCOMPARE(presets->itemText(3), own);
    presets->setCurrentIndex(2);
    QCOMPARE(f.roundIds(), QList<qint64>{rounds[3].id});
    presets->setCurrentIndex(3);
    QCOMPARE(f.roundIds(), QList<qint64>{rounds[4].id});
    presets->setCurrentIndex(0);
    QCOMPARE(f.roundTable()->model()->rowCount(), 5);

    auto* chart = f.window.findChild<SplitsChart*>(QStringLiteral("picParciales"));
    // Row 2 is rounds[0], with splits at 300, 600 and 900 seconds. The chart tells the time spent
    // on each problem, the difference from the split before, so the third reads 5:00 and not
    // 15:00.
    f.roundTable()->setCurrentIndex(f.roundTable()->model()->index(2, 0));
    QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("1. Set A 1 5:00")),
             qPrintable(chart->accessibleDescription()));
    QVERIFY(chart->accessibleDescription().contains(QStringLiteral("3. Set A 3 5:00")));
    QCOMPARE(SplitsChart::timesOf(rounds[0]), (QList<double>{300, 300, 300}));
}

// A round recorded while the window is open comes in by itself and a change to one moves it to
// its new place, every other round's place following, the rounds chosen still chosen.
void TestAttemptLogWindow::roundChangesKeepTheSelection()
{
    LogWindowFixture f;
    QList<Round> rounds = roundsOfTwoPresets();
    f.storeRounds(rounds);
    f.open(0);
    f.openRounds(5);
    QAbstractItemModel* model = f.roundTable()->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    // Row 1 is rounds[2], which the change below moves down by one place without being changed
    // itself.
    f.roundTable()->selectRow(1);
    QCOMPARE(f.roundTable()->currentIndex().data(RoundTableModel::IdRole).toLongLong(),
             rounds[2].id);

    // The third problem goes from 0 to 5 points, and the total from 10 to 15, past the 12.5 of
    // rounds[1]. The round climbs from third to first, and the one that led becomes "2".
    Round better = rounds[0];
    better.problems[2].points = 5;
    Q_EMIT f.log->roundUpdated(better);
    QCOMPARE(f.roundIds().first(), rounds[0].id);
    QCOMPARE(f.roundColumn(RoundTableModel::Place).first(), QStringLiteral("1, personal best"));
    QCOMPARE(f.roundColumn(RoundTableModel::Place).at(1), QStringLiteral("2"));
    // Read from the view and not from a kept index: a row selected must still be the same round
    // after the rows changed places.
    const QModelIndexList selected = f.roundTable()->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), qsizetype(1));
    QCOMPARE(selected.first().data(RoundTableModel::IdRole).toLongLong(), rounds[2].id);

    // Its 15 points beat the 3 of the other round of that preset, so it belongs in row 3, just
    // below the three rounds of the first preset.
    Round next = roundOf(secondPreset(), QDateTime(Tuesday, QTime(12, 0)), 2000, {5, 5, 5});
    // This round is announced but not stored, so it needs an id made up here, one apart from those
    // the store gave to its five rounds.
    next.id = 999;
    Q_EMIT f.log->roundAdded(next);
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(f.roundIds().at(3), qint64(999));
    Q_EMIT f.log->roundsRemoved({999});
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(f.roundTable()
                 ->selectionModel()
                 ->selectedRows()
                 .first()
                 .data(RoundTableModel::IdRole)
                 .toLongLong(),
             rounds[2].id);
}

// The rounds are not read while the window opens on its attempts; a round recorded meanwhile is
// among them once when their page is first shown.
void TestAttemptLogWindow::roundsReadOnceTheirPageIsShown()
{
    LogWindowFixture f;
    QList<Round> rounds = roundsOfTwoPresets();
    f.storeRounds(rounds);
    // Set up before the window opens, so that a reading begun during the opening would be counted.
    QSignalSpy read(f.log.get(), &AttemptLog::roundsLoaded);
    f.open(0);
    f.log->waitForWrites();
    // Once the writes are through, any answer already queued is delivered here. Without this the
    // count of 0 could merely mean that an answer had yet to come.
    QCoreApplication::processEvents();
    QCOMPARE(read.size(), 0);

    QList<Round> recorded{
        roundOf(secondPreset(), QDateTime(Tuesday, QTime(12, 0)), 2000, {5, 5, 5})};
    f.storeRounds(recorded);
    // The round is both in the file and announced by signal, so it could come in twice: once from
    // the signal, once from the reading when the page is shown.
    Q_EMIT f.log->roundAdded(recorded.front());
    f.openRounds(6);
    // One reading, started by showing the page; the announced round did not cause another.
    QCOMPARE(read.size(), 1);
    QList<qint64> ids = f.roundIds();
    QCOMPARE(ids.count(recorded.front().id), qsizetype(1));
    // Sorting brings equal ids side by side, so finding no equal neighbours proves that no round
    // is listed twice.
    std::ranges::sort(ids);
    QCOMPARE(std::ranges::adjacent_find(ids), ids.end());
}

void TestAttemptLogWindow::deleteRoundsAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("left");
    // Two of the five rounds are selected, so 3 are left after a yes.
    QTest::newRow("yes") << true << 3;
    QTest::newRow("no") << false << 5;
}

void TestAttemptLogWindow::deleteRoundsAsksFirst()
{
    QFETCH(bool, answer);
    QFETCH(int, left);
    LogWindowFixture f;
    QList<Round> rounds = roundsOfTwoPresets();
    f.storeRounds(rounds);
    f.open(0);
    f.openRounds(5);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Set before the key is pressed: the recorder gives this answer as soon as it is asked, with
    // no box on the screen.
    f.notifier.confirmAnswer = answer;
    QItemSelectionModel* selection = f.roundTable()->selectionModel();
    // The first and the last row, from two different groups of the ranking, so the deletion must
    // go by the rounds selected and not by one run of rows.
    for (int row : {0, 4})
        selection->select(f.roundTable()->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.roundTable()->setFocus();
    QTest::keyClick(f.roundTable(), Qt::Key_Delete);
    // The recorder writes one line for each box: its kind, its text and, after the bar, its title.
    // Comparing the whole list also shows that there was no second box.
    QCOMPARE(f.notifier.log, QStringList{"confirm Delete the selected rounds? This cannot be "
                                         "undone. | Delete rounds"});
    QTRY_COMPARE(f.roundTable()->model()->rowCount(), left);
    // After a "no" the row count is right from the start and proves little, so the log is asked
    // too.
    QCOMPARE(f.storedRounds().size(), left);
    // The attempts' Ctrl+Z does not reach the rounds.
    QTest::keyClick(f.roundTable(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.storedRounds().size(), left);
}

// The rounds page's Export writes the rounds, in the order shown, to a file of their own: a
// spreadsheet opens one table per CSV file.
void TestAttemptLogWindow::exportWritesRoundsAsShown()
{
    LogWindowFixture f(SpanishFlag);
    QList<Round> rounds = roundsOfTwoPresets();
    f.storeRounds(rounds);
    f.open(0);
    f.openRounds(5);
    f.exportPath = f.dir.filePath(QStringLiteral("rondas.csv"));
    f.button("cmdExportarRondas")->click();
    QCOMPARE(f.dialogTitles, QStringList{"Exportar las rondas"});
    QCOMPARE(f.dialogFileTypes,
             QStringList{"CSV, campos separados por punto y coma, coma decimal (*.csv)"});
    QFile file(f.exportPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    // A decimal comma is possible because the fields are parted by semicolons. The texts looked
    // for are a field of 12.5 or of 2.5 points, both found in the leading round.
    QVERIFY(csv.contains(";12,5") || csv.contains(";2,5"));
    // The reader gets the bytes alone and is not told the language, so it has to find the
    // separators out from the content.
    const std::optional<QList<Round>> read = roundsFromCsv(csv);
    QVERIFY(read);
    QList<qint64> ids;
    for (const Round& round : *read)
        ids << round.id;
    // Compared as lists, so the file must hold the rounds in ranked order, which is not the order
    // in which they were stored.
    QCOMPARE(ids, f.roundIds());
    // The first in the file is rounds[1]. Comparing its problems whole shows that labels, genres,
    // outcomes, splits and points come back unchanged.
    QCOMPARE(read->first().problems, rounds[1].problems);
}

void TestAttemptLogWindow::deleteRemovesOnlyTheSelected()
{
    LogWindowFixture f;
    f.record(twoDays());
    f.open(4);
    QItemSelectionModel* selection = f.table()->selectionModel();
    const QAbstractItemModel* model = f.table()->model();
    // Rows 0 and 2 are the attempts of 9:20 and 9:00. Between them stands the one of 9:10, which
    // must stay, as must Monday's.
    selection->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.button("cmdBorrar")->click();
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(f.cell(0, 0), QStringLiteral("2026-12-15 09:10:00"));
    QCOMPARE(f.cell(1, 0), QStringLiteral("2026-12-14 20:00:00"));
    QCOMPARE(f.stored().size(), 2);

    // With nothing selected nothing goes.
    f.table()->clearSelection();
    // An empty selection is no request to delete everything: the same button must then leave the
    // log as it is.
    f.button("cmdBorrar")->click();
    QCOMPARE(f.stored().size(), 2);
    // Attempts are deleted without a question, unlike rounds: Ctrl+Z brings them back.
    QVERIFY(f.notifier.log.isEmpty());
}

// Delete as in any list of the desktop, and Ctrl+Z to take the last deletion back, notes and all.
void TestAttemptLogWindow::deleteKeyDeletesAndCtrlZPutsBack()
{
    LogWindowFixture f;
    f.record(twoDays());
    f.open(4);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Taken from the log and compared whole later on, so a restored attempt with a lost note, time
    // or place in the order would show.
    const QList<Attempt> before = f.stored();
    QItemSelectionModel* selection = f.table()->selectionModel();
    const QAbstractItemModel* model = f.table()->model();
    for (int row : {1, 3})
        selection->select(model->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.table()->setFocus();
    // The key goes to the table, which has to have the focus for it to act as it does for the
    // user.
    QTest::keyClick(f.table(), Qt::Key_Delete);
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(f.stored().size(), 2);

    // Brings both rows back in one step, as they were deleted in one.
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(model->rowCount(), 4);
    QCOMPARE(f.stored(), before);
    QCOMPARE(f.cell(1, AttemptTableModel::Note), QStringLiteral("mate in 3, \"hard\""));
    // Only the last deletion comes back, and only once.
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    // With the deletion already undone there is nothing left to take back: the log must neither
    // gain a copy nor lose a row.
    QCOMPARE(f.stored(), before);
    QVERIFY(f.notifier.log.isEmpty());
}

// The attempt of the countdown that runs is deleted: its Stop writes nothing, and shows nothing.
void TestAttemptLogWindow::runningAttemptDeletedStaysDeleted()
{
    LogWindowFixture f;
    f.record(twoDays());
    Attempt running = attempt(Tuesday, QTime(9, 30), 300, 0, AttemptResult::Open);
    // Begun but not closed, so the log still awaits its change when the window deletes it. It is
    // the newest, hence row 0.
    f.log->attemptBegun(running);
    f.open(5);
    f.table()->selectRow(0);
    f.button("cmdBorrar")->click();
    QTRY_COMPARE(f.table()->model()->rowCount(), 4);
    running.usedSeconds = 42;
    running.result = AttemptResult::InTime;
    // The log announces the update even though the attempt is gone. Waiting for that signal makes
    // the check after it worth something: the window has heard of the change and still must not
    // add the row.
    QSignalSpy written(f.log.get(), &AttemptLog::attemptUpdated);
    f.log->attemptChanged(running);
    QVERIFY(written.wait(5000));
    QCOMPARE(f.table()->model()->rowCount(), 4);
    QCOMPARE(f.cell(0, AttemptTableModel::Began), QStringLiteral("2026-12-15 09:20:00"));
    QCOMPARE(f.stored().size(), 4);
}

void TestAttemptLogWindow::escapeAndCloseButtonClose_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Escape") << true;
    QTest::newRow("the Close button") << false;
}

void TestAttemptLogWindow::escapeAndCloseButtonClose()
{
    QFETCH(bool, byKey);
    LogWindowFixture f;
    f.record(twoDays());
    f.open(4);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.table()->setFocus();
    if (byKey) {
        // A note being typed takes the first Escape for itself, as a cancel of its typing.
        const QModelIndex note = f.table()->model()->index(0, AttemptTableModel::Note);
        f.table()->setCurrentIndex(note);
        f.table()->edit(note);
        // The view disposes of its editor after the Escape, perhaps at once, perhaps on a later
        // turn of the event loop. The QPointer lets the wait below accept either, gone or hidden.
        const QPointer<QLineEdit> editor = f.table()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("dropped"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!editor || !editor->isVisible());
        QVERIFY(f.window.isVisible());
        // Row 0 had no note, and the cancelled "dropped" must not have reached it.
        QCOMPARE(f.cell(0, AttemptTableModel::Note), QString());
        // With no editor open the second Escape, sent to the table, is the window's to take.
        QTest::keyClick(f.table(), Qt::Key_Escape);
    } else
        f.button("cmdCerrar")->click();
    QVERIFY(!f.window.isVisible());
    // Opened again, it reads the log afresh.
    f.record({attempt(Tuesday, QTime(9, 30), 60, 30, AttemptResult::InTime)});
    // The attempt was recorded while the window was closed; opening must find it without help, the
    // four old ones and this one.
    f.open(5);
}

// Beside the main window, never over it nor in the corner of the screen, and kept above it by the
// window system, an always-on-top main window included.
void TestAttemptLogWindow::opensBesideItsOwnerAndAboveIt()
{
    QWidget owner;
    owner.setWindowFlag(Qt::WindowStaysOnTopHint);
    owner.setGeometry(40, 60, 200, 150);
    owner.show();
    // Once it is exposed the owner has a native window and a final place on the screen, both
    // needed by the checks on transientParent() and on the frames.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QTemporaryDir dir;
    RecordingNotifier notifier;
    AttemptLog log(dir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    auto* window = new AttemptLogWindow({.log = log, .notifier = notifier, .chooseExportFile = {}},
                                        EnglishFlag, &owner);
    // Small enough to fit to the right of the owner, whose 200 pixels begin at 40, on a modest
    // test screen.
    window->resize(300, 200);
    window->showAndReload();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // This link is what makes the window system keep the window above its owner; the parent among
    // widgets is not by itself proof of it.
    QCOMPARE(window->windowHandle()->transientParent(), owner.windowHandle());
    // X11 window managers are told of the owner only for a dialog's kind of window.
    QCOMPARE(window->windowType(), Qt::Dialog);
    // Frames are compared, not contents: the title bars and borders may not overlap either, and
    // the tops of both frames are in line.
    QVERIFY(!window->frameGeometry().intersects(owner.frameGeometry()));
    QCOMPARE(window->frameGeometry().top(), owner.frameGeometry().top());
    QVERIFY(owner.screen()->availableGeometry().contains(window->frameGeometry()));

    // Moved by the user, it opens again where it was left.
    window->close();
    // Moved while closed. Had the window looked for a place beside its owner at each opening, it
    // would jump back from there.
    window->move(400, 300);
    window->showAndReload();
    QCOMPARE(window->pos(), QPoint(400, 300));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
    QVERIFY(accessible);
    // To assistive tools it is a plain window, although its window type is that of a dialog.
    QCOMPARE(accessible->role(), QAccessible::Window);
}

void TestAttemptLogWindow::clearAllAsksFirst_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("question");
    // Both the question and the title come in the window's language. The recorder's word "confirm"
    // in front is its own and is not translated.
    QTest::newRow("English, yes") << EnglishFlag << true << 0
                                  << "confirm Delete every attempt in the log? This cannot be "
                                     "undone. | Clear the attempt log";
    QTest::newRow("English, no") << EnglishFlag << false << 4
                                 << "confirm Delete every attempt in the log? This cannot be "
                                    "undone. | Clear the attempt log";
    QTest::newRow("Spanish, yes") << SpanishFlag << true << 0
                                  << QString::fromUtf8("confirm ¿Borrar todos los intentos del "
                                                       "registro? No se puede deshacer. | "
                                                       "Vaciar el registro de intentos");
}

void TestAttemptLogWindow::clearAllAsksFirst()
{
    QFETCH(int, languageFlag);
    QFETCH(bool, answer);
    QFETCH(int, left);
    QFETCH(QString, question);
    LogWindowFixture f(languageFlag);
    f.record(twoDays());
    f.open(4);
    f.notifier.confirmAnswer = answer;
    f.button("cmdVaciar")->click();
    QCOMPARE(f.notifier.log, QStringList{question});
    // The question has to belong to this window, so that it opens above it and not above the
    // program's main one.
    QCOMPARE(f.notifier.owners, QList<const QWidget*>{&f.window});
    // The log is asked first: by the time it answers, a clearing that was confirmed has been
    // carried out, and the table is given time to follow.
    QCOMPARE(f.stored().size(), left);
    QTRY_COMPARE(f.table()->model()->rowCount(), left);
}

void TestAttemptLogWindow::exportWritesCsvThroughTheDialog_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("a file chosen") << "export.csv" << true << "";
    QTest::newRow("cancelled") << "" << false << "";
    // The folder "missing" is not made by anyone, so the file cannot be opened for writing. The %1
    // is filled in by the test with the path as the system writes it.
    QTest::newRow("a folder that is not there")
        << "missing/export.csv" << false << "message Could not write %1 | Attempt log";
}

void TestAttemptLogWindow::exportWritesCsvThroughTheDialog()
{
    QFETCH(QString, fileName);
    QFETCH(bool, written);
    QFETCH(QString, message);
    LogWindowFixture f;
    QList<Attempt> attempts = twoDays();
    // A note that is hard on a CSV writer: it begins with an equals sign, which spreadsheets take
    // for a formula, and holds quotes, the separating comma and a line break.
    attempts[0].note = QStringLiteral("=HYPERLINK(\"x\"), line\nbreak");
    f.record(attempts);
    f.open(4);
    f.exportPath = fileName.isEmpty() ? QString() : f.dir.filePath(fileName);
    QSignalSpy finished(f.log.get(), &AttemptLog::exportFinished);
    f.button("cmdExportar")->click();
    // A failed export finishes too and sends the signal, so only the cancelled one expects none.
    // That case waits out the full 5 seconds, which shows that no export was begun.
    QCOMPARE(finished.wait(5000), !fileName.isEmpty());
    QCOMPARE(f.dialogTitles, QStringList{"Export the attempt log"});
    QCOMPARE(f.dialogFileTypes, QStringList{"CSV, fields apart by commas, decimal point (*.csv)"});
    QCOMPARE(f.notifier.log,
             message.isEmpty() ? QStringList()
                               : QStringList{message.arg(QDir::toNativeSeparators(f.exportPath))});

    // Looked for under the fixed name, not under exportPath, so in the two cases without a file
    // the test makes sure that none was written beside the log.
    QFile file(f.dir.filePath(QStringLiteral("export.csv")));
    QCOMPARE(file.exists(), written);
    if (!written)
        return;
    QVERIFY(file.open(QIODevice::ReadOnly));
    const AttemptCsvReading reading = attemptsFromCsv(file.readAll());
    QVERIFY(!reading.error);
    const QList<Attempt>* read = &reading.attempts;
    QCOMPARE(read->size(), 4);
    // Newest first, as the table shows them; the note back as typed.
    QCOMPARE(read->last().note, attempts[0].note);
    // attempts is oldest first, so its entry 3 is the newest and comes first in the file.
    QCOMPARE(read->first().began, attempts[3].began);
}

void TestAttemptLogWindow::unreadableLogIsMovedAsideAndSaidSo()
{
    QTemporaryDir dir;
    {
        // The braces close the file, and so write it out, before the log opens the same path. Its
        // 4096 equal bytes are no SQLite database.
        QFile junk(dir.filePath(QStringLiteral("attempts.sqlite")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    RecordingNotifier notifier;
    // Made before the window and so destroyed after it, as the window holds a reference to the
    // log.
    AttemptLog log(dir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    AttemptLogWindow window({.log = log, .notifier = notifier, .chooseExportFile = {}}, EnglishFlag,
                            nullptr);
    auto* status = window.findChild<QLabel*>(QStringLiteral("lblEstado"));
    window.showAndReload();
    // The log is opened and found unreadable out of the test's sight, so the status line comes up
    // some time after the window.
    QTRY_VERIFY(status->isVisible());
    QVERIFY2(status->text().startsWith(
                 QStringLiteral("The log could not be read: it was moved aside to ")),
             qPrintable(status->text()));
    // The user is told the folder, written as the system writes paths, so that the file can be
    // found again.
    QVERIFY(status->text().contains(QDir::toNativeSeparators(dir.path())));
    QCOMPARE(status->accessibleName(), status->text());
    // No box interrupts the user for it.
    QVERIFY(notifier.log.isEmpty());
}

void TestAttemptLogWindow::unwritableFolderIsSaidSo_data()
{
    QTest::addColumn<bool>("storeMade");
    // A file standing where the log's folder should be: no write can succeed, even for root.
    QTest::newRow("a file where the folder should be") << true;
    // The store's code could not be loaded.
    QTest::newRow("no store to be had") << false;
}

void TestAttemptLogWindow::unwritableFolderIsSaidSo()
{
    QFETCH(bool, storeMade);
    QTemporaryDir dir;
    {
        // A plain file takes the name that the log's path needs for its folder, so the folder can
        // neither be found nor made.
        QFile blocker(dir.filePath(QStringLiteral("tavesko")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    RecordingNotifier notifier;
    // The log gets its store from this function and must cope with getting none. Both rows of data
    // have to end in the same message.
    AttemptLog log(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")),
                   [storeMade](const QString& path) {
                       return storeMade ? makeSqliteAttemptStore(path) : nullptr;
                   });
    AttemptLogWindow window({.log = log, .notifier = notifier, .chooseExportFile = {}}, SpanishFlag,
                            nullptr);
    auto* status = window.findChild<QLabel*>(QStringLiteral("lblEstado"));
    // isVisibleTo asks whether the label would show once the window does. Plain isVisible() would
    // be false here for the mere reason that the window is not shown yet.
    QVERIFY(!status->isVisibleTo(&window));
    // The write that cannot succeed. The attempt is not kept, which is why the table further down
    // is expected to have no rows.
    log.attemptBegun(attempt(Tuesday, QTime(9, 0), 300, 0, AttemptResult::Open));
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    window.showAndReload();
    QTRY_VERIFY(status->isVisible());
    QCOMPARE(status->text(), QString::fromUtf8("No se puede escribir el registro: los intentos no "
                                               "se están guardando."));
    // The window's request is answered all the same, with nothing to show.
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(window.findChild<QTableView*>(QStringLiteral("tblIntentos"))->model()->rowCount(), 0);
    QVERIFY(notifier.log.isEmpty());
}

#if defined(Q_OS_LINUX)
void TestAttemptLogWindow::readOnlyLogIsShownAndKeptAsItIs_data()
{
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("statusText");
    const QString unwritable
        = QStringLiteral("The log cannot be written: attempts are not being recorded.");
    QTest::newRow("a log with attempts") << true << unwritable;
    // Two things are wrong at once, and the status line tells both: first that the file is left
    // alone, then, on a new line, that nothing is recorded.
    QTest::newRow("a file that is no database")
        << false << "The log could not be read, and it is left as it is.\n" + unwritable;
}

// A folder that cannot be written, a log in it: its attempts are shown, figured, drawn and
// exported, and what would change them is refused, the status line saying why.
void TestAttemptLogWindow::readOnlyLogIsShownAndKeptAsItIs()
{
    QFETCH(bool, sound);
    QFETCH(QString, statusText);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    if (sound) {
        // A store of its own writes the attempts and is closed at the end of the block, so the
        // file is complete before the folder's content is noted.
        SqliteAttemptStore store(path);
        for (const Attempt& each : twoDays())
            QVERIFY(store.insert(each));
    } else {
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    // Names and bytes of the files as they are before the log touches them. The same call at the
    // end shows that nothing was changed, moved aside or left behind.
    const QMap<QString, QByteArray> before = folderContent(dir.path());
    RecordingNotifier notifier;
    // The callback captures this by reference, because the path is known only further down, after
    // the window has been made.
    QString exportPath;
    AttemptLog log(path, &makeSqliteAttemptStore);
    AttemptLogWindow window(
        {.log = log,
         .notifier = notifier,
         .chooseExportFile = [&exportPath](QWidget*, const QString&, const QString&,
                                           const QString&) { return exportPath; },
         .runDialog =
             [](QDialog&) {
                 return true;
             }},
        EnglishFlag, nullptr);
    auto* table = window.findChild<QTableView*>(QStringLiteral("tblIntentos"));
    auto* status = window.findChild<QLabel*>(QStringLiteral("lblEstado"));
    // Stands until the end of the test, and with it the ban on writing. The next line makes sure
    // that the ban really holds on this system, as the rest would otherwise prove nothing.
    const UnwritableFolder folder(dir.path());
    QVERIFY(folder.refusesNewFiles());
    // Made by the user the test now runs as, so that the export can be written.
    const QTemporaryDir exportDir;
    exportPath = QDir(exportDir.path()).filePath(QStringLiteral("export.csv"));
    window.showAndReload();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTRY_COMPARE(status->text(), statusText);
    QVERIFY(status->isVisible());
    QVERIFY(notifier.log.isEmpty());
    // With an unreadable file the test ends here: there is nothing to show, and unlike in a folder
    // that can be written the file is not moved aside.
    if (!sound) {
        QCOMPARE(table->model()->rowCount(), 0);
        QCOMPARE(folderContent(dir.path()), before);
        return;
    }
    QTRY_COMPARE(table->model()->rowCount(), 4);
    // The same figures as for a log that can be written, since reading and counting need no write.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblEstadisticasTodo"))->text(),
             QStringLiteral("All days: 4 in all, 3 in time, median 3:20, best 1:30"));
    const QImage chart = window.findChild<AttemptChart*>()->grab().toImage();
    // More than 400 pixels of the colour are more than the legend's box has, so a bar must have
    // been drawn.
    QVERIFY(pixelsOf(chart, AttemptChart::colourOf(AttemptResult::OverTime)) > 400);
    QSignalSpy exportFinished(&log, &AttemptLog::exportFinished);
    window.findChild<QPushButton*>(QStringLiteral("cmdExportar"))->click();
    QVERIFY(exportFinished.wait(5000));
    QFile exported(exportPath);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(attemptsFromCsv(exported.readAll()).attempts.size(), 4);

    // Nothing typed or chosen is lost unseen: the note and the buttons that change the log are off.
    QAbstractItemModel* model = table->model();
    QVERIFY(!model->flags(model->index(0, AttemptTableModel::Note)).testFlag(Qt::ItemIsEditable));
    // The model refuses by itself, not just through the flags that keep the editor from opening.
    QVERIFY(!model->setData(model->index(0, AttemptTableModel::Note), QStringLiteral("lost")));
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdBorrar"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdVaciar"))->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdImportar"))->isEnabled());
    // Asked all the same, the log refuses, and shows every attempt still.
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    // Calls the log directly, past the disabled buttons. The reading requested after it is
    // answered after the refusal and still holds all four attempts.
    log.clear();
    log.requestAttempts();
    QVERIFY(loaded.wait(5000));
    QCOMPARE(loaded.last().first().value<QList<Attempt>>().size(), 4);
    QCOMPARE(folderContent(dir.path()), before);
}
#endif

void TestAttemptLogWindow::everyControlHasAnAccessibleName_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::newRow("English") << EnglishFlag;
    QTest::newRow("Spanish") << SpanishFlag;
}

void TestAttemptLogWindow::everyControlHasAnAccessibleName()
{
    QFETCH(int, languageFlag);
    LogWindowFixture f(languageFlag);
    f.record(twoDays());
    f.open(4);
    QList<QWidget*> controls;
    // Looks through all levels below the window and picks by type, so a control added later is
    // checked without being named here.
    for (QWidget* control : f.window.findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QTableView*>(control) || qobject_cast<AttemptChart*>(control)
            || qobject_cast<QLabel*>(control))
            controls << control;
    }
    // Guards against a pass for nothing: if the search found no controls, the loop below would
    // have nothing to fail on.
    QVERIFY(controls.size() >= 10);
    for (QWidget* control : controls) {
        // Left out are controls that do not show at present, such as those on the page that is not
        // in front.
        if (!control->isVisibleTo(&f.window))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        // In a button's text the ampersand marks the shortcut letter. A name copied from the text
        // without removing it would be read out with it.
        QVERIFY2(!control->accessibleName().contains(QLatin1Char('&')),
                 qPrintable(control->accessibleName()));
    }
}

void TestAttemptLogWindow::chartDrawsEachResultAtBothScales_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

void TestAttemptLogWindow::chartDrawsEachResultAtBothScales()
{
    QFETCH(qreal, scale);
    AttemptChart chart;
    chart.resize(400, 200);
    // All four results on one day, newest first as the window keeps them. The one over time has
    // the longest time used, 312.5, against 247.3 for the longest in time.
    chart.setAttempts({attempt(Tuesday, QTime(9, 50), 300, 50, AttemptResult::Open),
                       attempt(Tuesday, QTime(9, 40), 300, 100, AttemptResult::Interrupted),
                       attempt(Tuesday, QTime(9, 20), 180, 90, AttemptResult::InTime),
                       attempt(Tuesday, QTime(9, 10), 300, 312.5, AttemptResult::OverTime),
                       attempt(Tuesday, QTime(9, 0), 300, 247.3, AttemptResult::InTime)});
    // The image is sized in device pixels, 800 by 400 at 2x, and the ratio tells the painter so,
    // which leaves the chart drawing in its own 400 by 200.
    QImage image(chart.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    chart.render(&image);
    // More than the legend's little box of each colour: a bar.
    const int barArea = static_cast<int>(400 * scale * scale);
    for (AttemptResult result : {AttemptResult::InTime, AttemptResult::OverTime,
                                 AttemptResult::Open, AttemptResult::Interrupted})
        QVERIFY2(pixelsOf(image, AttemptChart::colourOf(result)) > barArea,
                 qPrintable(QStringLiteral("result %1").arg(static_cast<int>(result))));
    // The over-time attempt stands tallest; the legend's boxes, above the plot, are left out.
    const auto barTop = [&](const QColor& colour) {
        for (int y = static_cast<int>(30 * scale); y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return y;
        return image.height();
    };
    const QColor overTime = AttemptChart::colourOf(AttemptResult::OverTime);
    QVERIFY(barTop(overTime) < barTop(AttemptChart::colourOf(AttemptResult::InTime)));

    // An empty day draws its scale and legend, and no bar.
    chart.setAttempts({});
    // Wiped first, so that pixels of the bars drawn before cannot be counted again.
    image.fill(Qt::white);
    chart.render(&image);
    // The colour may still appear in the legend, so the check is for less than a bar's worth and
    // not for none.
    QVERIFY(pixelsOf(image, overTime) < barArea);
}

// Makes the QApplication that widgets need and runs the test class. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAttemptLogWindow)
#include "tst_attemptlogwindow.moc"
