#include "attemptlog/attemptstatistics.h"
#include "logwindow/attempttablemodel.h"
#include "logwindow/localday.h"

#include <QSortFilterProxyModel>
#include <QTest>
#include <cmath>

using namespace tavesko;

namespace {

QDateTime utc(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
}

Attempt attempt(qint64 id, const QDateTime& began, double length, double used, AttemptResult result,
                const QString& note = {}, std::optional<Problem> problem = std::nullopt)
{
    Attempt made;
    made.id = id;
    made.began = began;
    made.lengthSeconds = length;
    made.usedSeconds = used;
    made.result = result;
    made.overtimeSeconds = result == AttemptResult::OverTime ? used - length : 0.0;
    made.note = note;
    made.problem = std::move(problem);
    return made;
}

Problem problem(const QString& label, Genre genre, Outcome outcome)
{
    return {.label = label, .genre = genre, .outcome = outcome};
}

// Newest first, as the log reads them: equal values in every column (texts that differ only in
// their case among them, in letters of other alphabets and past the first plane too), two attempts
// begun at the same moment, attempts with and without a problem, either side of the nights the
// clocks change in Madrid and Santiago and of a midnight.
QList<Attempt> fixture()
{
    using R = AttemptResult;
    QList<Attempt> oldestFirst{
        attempt(1, utc(3, 28, 22, 30), 300, 120, R::InTime, QStringLiteral("beta")),
        attempt(2, utc(3, 28, 23, 30), 300, 310, R::OverTime, QStringLiteral("Alpha"),
                problem(QStringLiteral("Problemist 2024, 12"), Genre::MateIn2, Outcome::Solved)),
        attempt(3, utc(3, 29, 0, 30), 60, 42, R::InTime, QStringLiteral("alpha"),
                problem(QStringLiteral("problemist 2024, 12"), Genre::Study, Outcome::NotSolved)),
        attempt(4, utc(3, 29, 1, 30), 60, 42, R::Interrupted, {},
                problem(QStringLiteral("Set A 3"), Genre::MateIn2, Outcome::NotMarked)),
        attempt(6, utc(3, 29, 9, 0), 0, 5, R::InTime, QStringLiteral("zeta")),
        attempt(5, utc(3, 29, 9, 0), 300, -5, R::InTime, QStringLiteral("Zeta")),
        attempt(7, utc(9, 6, 3, 30), 600, 600, R::OverTime, {},
                problem(QStringLiteral("Set A 10"), Genre::Helpmate, Outcome::Solved)),
        attempt(8, utc(9, 6, 4, 30), 600, 90.5, R::InTime, QStringLiteral("Gamma")),
        attempt(9, utc(9, 6, 5, 30), 120, 90.5, R::InTime, QStringLiteral("gamma"),
                problem({}, Genre::Other, Outcome::Solved)),
        attempt(10, utc(10, 24, 23, 59), 120, 30, R::Open),
        attempt(11, utc(10, 25, 0, 30), 120, 130, R::OverTime, QStringLiteral("delta")),
        attempt(12, utc(10, 25, 1, 30), 300, 200, R::InTime, {},
                problem(QStringLiteral("Problemist 2024, 7"), Genre::Selfmate, Outcome::Solved)),
        attempt(13, utc(10, 25, 2, 30), 300, 210, R::InTime, QStringLiteral("\u00c4rger"),
                problem(QStringLiteral("\U00010400 study"), Genre::Study, Outcome::Solved)),
        attempt(14, utc(10, 25, 3, 30), 300, 220, R::InTime, QStringLiteral("\u00e4rger"),
                problem(QStringLiteral("\U00010428 Study"), Genre::Study, Outcome::Solved)),
    };
    std::sort(oldestFirst.begin(), oldestFirst.end(), [](const Attempt& one, const Attempt& other) {
        return one.began != other.began ? one.began < other.began : one.id < other.id;
    });
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    return oldestFirst;
}

QHash<AttemptResult, QString> englishResults()
{
    return {{AttemptResult::Open, QStringLiteral("open")},
            {AttemptResult::InTime, QStringLiteral("in time")},
            {AttemptResult::OverTime, QStringLiteral("over time")},
            {AttemptResult::Interrupted, QStringLiteral("interrupted")}};
}

void fill(AttemptTableModel& model, const QList<Attempt>& attempts)
{
    model.setResultWords(englishResults());
    model.setAttempts(attempts);
}

// What each row shows, with its attempt's id.
QStringList rowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells{model.index(row, 0).data(AttemptTableModel::IdRole).toString()};
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The plain way: a sort proxy over the rows as the log reads them, on the same values.
QStringList plainlySorted(const QList<Attempt>& attempts, int column, Qt::SortOrder order)
{
    AttemptTableModel source;
    fill(source, attempts);
    QSortFilterProxyModel proxy;
    proxy.setSortRole(AttemptTableModel::SortRole);
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(&source);
    proxy.sort(column, order);
    return rowsOf(proxy);
}

// Newest first: what the model keeps of an attempt in few bytes, each field at its edges. A round's
// attempts share their length and round, two share a note, two lengths differ only in their sign,
// a problem without a label is not none, an overtime that is not the time used past the length, a
// moment kept in local time and one not known.
QList<Attempt> wholeFixture()
{
    using R = AttemptResult;
    Attempt local = attempt(31, QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0, 7), Qt::LocalTime),
                            90, 95.125, R::OverTime, QStringLiteral("same"));
    local.overtimeSeconds = 5.125;
    Attempt inSet = attempt(32, utc(10, 24, 9, 0), 90, 30, R::InTime, QStringLiteral("same"),
                            problem(QStringLiteral("Set A 3"), Genre::MateIn3, Outcome::Solved));
    inSet.roundId = 7;
    inSet.setPlace = SetPlace{.setId = 3, .cycle = 2, .position = 5};
    Attempt ofRound = attempt(33, utc(10, 24, 8, 0), 90, 40, R::Interrupted, {},
                              problem({}, Genre::Other, Outcome::NotSolved));
    ofRound.roundId = 7;
    Attempt noLength = attempt(34, utc(10, 23, 8, 0), -0.0, 1e-9, R::InTime);
    Attempt zeroLength = attempt(35, utc(10, 23, 7, 0), 0.0, 0, R::Open);
    // Imported: its overtime is not the time used past the length.
    Attempt imported = attempt(37, utc(10, 22, 8, 0), 90, 95, R::OverTime);
    imported.overtimeSeconds = 3;
    Attempt unknownMoment = attempt(36, QDateTime(), 60, 20, R::InTime, QStringLiteral("lost"));
    return {local, inSet, ofRound, noLength, zeroLength, imported, unknownMoment};
}

bool sameAttempt(const Attempt& one, const Attempt& other)
{
    return one == other && std::signbit(one.lengthSeconds) == std::signbit(other.lengthSeconds);
}

} // namespace

class TestAttemptTableModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sortsAsThePlainProxy_data();
    void sortsAsThePlainProxy();
    void changesKeepTheOrderOfAFreshSort_data();
    void changesKeepTheOrderOfAFreshSort();
    void dayHoldsTheAttemptsOfThatLocalDay();
    void figuresOfAllDaysFollowEachChange();
    void olderAttemptsAppendedAsIfReadWhole_data();
    void olderAttemptsAppendedAsIfReadWhole();
    void attemptsComeBackWhole_data();
    void attemptsComeBackWhole();
    void figuresAgreeWithTheRowsByTheLastSignal_data();
    void figuresAgreeWithTheRowsByTheLastSignal();
    void neighbouringRowsGoAtOnce_data();
    void neighbouringRowsGoAtOnce();
};

void TestAttemptTableModel::sortsAsThePlainProxy_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    for (int column = 0; column < AttemptTableModel::ColumnCount; ++column)
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            QTest::addRow("column %d %s", column, order == Qt::AscendingOrder ? "up" : "down")
                << column << order;
}

void TestAttemptTableModel::sortsAsThePlainProxy()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    AttemptTableModel model;
    fill(model, fixture());
    model.sort(column, order);
    QCOMPARE(rowsOf(model), plainlySorted(fixture(), column, order));
}

void TestAttemptTableModel::changesKeepTheOrderOfAFreshSort_data()
{
    sortsAsThePlainProxy_data();
}

// Each change the log reports, made while the table is sorted, leaves it as a sort of the
// attempts as they now stand.
void TestAttemptTableModel::changesKeepTheOrderOfAFreshSort()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    AttemptTableModel model;
    fill(model, fixture());
    model.sort(column, order);
    QList<Attempt> now = fixture();
    const auto check = [&](const char* step) {
        std::sort(now.begin(), now.end(), [](const Attempt& one, const Attempt& other) {
            return one.began != other.began ? one.began > other.began : one.id > other.id;
        });
        if (rowsOf(model) != plainlySorted(now, column, order))
            QFAIL(step);
    };
    const auto known = [&now](qint64 id) -> Attempt& {
        return *std::ranges::find(now, id, &Attempt::id);
    };

    Attempt begun = attempt(20, utc(10, 25, 9, 0), 300, 0, AttemptResult::Open);
    model.add(begun);
    now << begun;
    check("an attempt begun");
    begun.usedSeconds = 95;
    begun.result = AttemptResult::InTime;
    begun.problem = problem(QStringLiteral("Problemist 2024, 8"), Genre::MateIn3, Outcome::Solved);
    model.update(begun);
    known(20) = begun;
    check("its Stop");
    Attempt older = attempt(21, utc(3, 29, 0, 30), 300, 42, AttemptResult::InTime);
    model.add(older);
    now << older;
    check("an older attempt from elsewhere");
    model.setNote(3, QStringLiteral("Omega"));
    known(3).note = QStringLiteral("Omega");
    check("a note");
    model.setProblem(1, problem(QStringLiteral("A"), Genre::Study, Outcome::Solved));
    known(1).problem = problem(QStringLiteral("A"), Genre::Study, Outcome::Solved);
    check("a problem");
    QVERIFY(model.setData(model.index(*model.rowOf(8), AttemptTableModel::Note),
                          QStringLiteral("aardvark")));
    known(8).note = QStringLiteral("aardvark");
    check("a note typed in place");
    const QList<Attempt> removed{known(2), known(9), known(20)};
    model.remove({2, 9, 20});
    now.removeIf([](const Attempt& each) { return each.id == 2 || each.id == 9 || each.id == 20; });
    check("a deletion");
    model.restore(removed);
    now << removed;
    check("its undoing");
}

// The day is the user's own: across a change of the clocks and a skipped midnight it holds the
// attempts from its first moment to the next day's, in whatever zone the test runs.
void TestAttemptTableModel::dayHoldsTheAttemptsOfThatLocalDay()
{
    AttemptTableModel model;
    fill(model, fixture());
    model.sort(AttemptTableModel::Note, Qt::AscendingOrder);
    QSet<QDate> days;
    for (const Attempt& each : fixture())
        days << LocalDay::of(each.began);
    days << QDate(2026, 1, 1);
    for (const QDate day : days) {
        QList<qint64> expected;
        for (const Attempt& each : fixture())
            if (LocalDay(day).holds(each.began))
                expected << each.id;
        QList<qint64> shown;
        for (const Attempt& each :
             model.attemptsBetween(day.startOfDay(), day.addDays(1).startOfDay()))
            shown << each.id;
        QCOMPARE(shown, expected);
    }
}

// The figures of all days and the solving figures for limits below, at and above the times used,
// as statisticsOf and solvingStatisticsOf count them over the attempts as they stand.
void TestAttemptTableModel::figuresOfAllDaysFollowEachChange()
{
    AttemptTableModel model;
    QList<Attempt> now;
    const auto check = [&model, &now] {
        QCOMPARE(model.allDaysStatistics(), statisticsOf(now, std::nullopt));
        for (const double limit : {-10.0, 0.0, 42.0, 90.5, 120.0, 1e9})
            QCOMPARE(model.solvingStatistics(limit), solvingStatisticsOf(now, limit));
    };
    check();
    fill(model, fixture());
    now = fixture();
    check();
    Attempt begun = attempt(20, utc(10, 25, 9, 0), 300, 0, AttemptResult::Open, {},
                            problem(QStringLiteral("8"), Genre::MateIn2, Outcome::NotMarked));
    model.add(begun);
    now.prepend(begun);
    check();
    begun.usedSeconds = 1;
    begun.result = AttemptResult::InTime;
    model.update(begun);
    now.front() = begun;
    check();
    model.setProblem(3, problem(QStringLiteral("9"), Genre::Helpmate, Outcome::Solved));
    std::ranges::find(now, 3, &Attempt::id)->problem
        = problem(QStringLiteral("9"), Genre::Helpmate, Outcome::Solved);
    check();
    const Attempt removed = now.takeAt(3);
    model.remove({removed.id});
    check();
    model.restore({removed});
    now << removed;
    check();
    model.append({attempt(30, utc(1, 2, 8, 0), 300, 200, AttemptResult::InTime)});
    now << attempt(30, utc(1, 2, 8, 0), 300, 200, AttemptResult::InTime);
    check();
    model.clear();
    now.clear();
    check();
}

void TestAttemptTableModel::olderAttemptsAppendedAsIfReadWhole_data()
{
    sortsAsThePlainProxy_data();
}

// A long log comes a piece at a time, newest first: the table ends as if read whole.
void TestAttemptTableModel::olderAttemptsAppendedAsIfReadWhole()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    const QList<Attempt> all = fixture();
    AttemptTableModel model;
    fill(model, all.mid(0, 2));
    model.sort(column, order);
    model.append(all.mid(2, 5));
    model.append(all.mid(7));
    QCOMPARE(rowsOf(model), plainlySorted(all, column, order));
    QCOMPARE(model.allDaysStatistics(), statisticsOf(all, std::nullopt));
}

void TestAttemptTableModel::attemptsComeBackWhole_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"read whole", "read in pieces", "begun one by one", "deleted and undone"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

// However an attempt goes in, the model gives it back as it went in, and a change to one attempt
// leaves those that share its texts, length or round as they were.
void TestAttemptTableModel::attemptsComeBackWhole()
{
    QFETCH(QString, way);
    QList<Attempt> now = wholeFixture();
    AttemptTableModel model;
    model.setResultWords(englishResults());
    if (way == QLatin1String("read whole") || way == QLatin1String("deleted and undone"))
        model.setAttempts(now);
    if (way == QLatin1String("read in pieces")) {
        model.setAttempts(now.mid(0, 2));
        model.append(now.mid(2, 1));
        model.append(now.mid(3));
    }
    if (way == QLatin1String("begun one by one"))
        for (qsizetype i = now.size() - 1; i >= 0; --i)
            model.add(now[i]);
    if (way == QLatin1String("deleted and undone")) {
        model.remove({31, 33, 37, 36});
        model.restore({now[0], now[2], now[6], now[5]});
    }
    const auto check = [&](const char* step) {
        QCOMPARE(model.rowCount(), int(now.size()));
        for (const Attempt& expected : now)
            if (!sameAttempt(model.attemptAt(model.rowOf(expected.id).value_or(0)), expected))
                QFAIL(qPrintable(
                    QStringLiteral("%1: attempt %2").arg(QLatin1String(step)).arg(expected.id)));
    };
    check("in");
    model.setNote(31, QStringLiteral("other"));
    now[0].note = QStringLiteral("other");
    check("a note shared no more");
    Attempt stopped = now[2];
    stopped.usedSeconds = 77;
    stopped.result = AttemptResult::InTime;
    stopped.problem = problem(QStringLiteral("Set A 3"), Genre::Study, Outcome::Solved);
    model.update(stopped);
    now[2] = stopped;
    check("an attempt of a round stopped");
    model.setProblem(32, std::nullopt);
    now[1].problem = std::nullopt;
    check("a problem taken away");
}

void TestAttemptTableModel::figuresAgreeWithTheRowsByTheLastSignal_data()
{
    QTest::addColumn<QString>("change");
    for (const char* change : {"deleted", "undone", "begun", "older from elsewhere", "appended"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// A window reads the days and the figures as rows come or go: by the last signal of a change they
// hold the rows as they stand, no attempt whose row has gone, none missing whose row is there.
void TestAttemptTableModel::figuresAgreeWithTheRowsByTheLastSignal()
{
    QFETCH(QString, change);
    AttemptTableModel model;
    const QList<Attempt> all = fixture();
    fill(model, all);
    const QList<Attempt> removed{*std::ranges::find(all, 2, &Attempt::id),
                                 *std::ranges::find(all, 9, &Attempt::id)};
    if (change == QLatin1String("undone"))
        model.remove({2, 9});
    struct Seen {
        QSet<qint64> shownIds;
        QSet<qint64> heldIds;
        AttemptStatistics ofRows;
        AttemptStatistics held;
        SolvingStatistics solvingOfRows;
        SolvingStatistics solvingHeld;
    };
    std::optional<Seen> last;
    const auto see = [&model, &last] {
        Seen seen;
        QList<Attempt> shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            shown << model.attemptAt(row);
            seen.shownIds << shown.back().id;
        }
        for (const Attempt& each : model.attemptsBetween(utc(1, 1, 0, 0), utc(12, 31, 0, 0)))
            seen.heldIds << each.id;
        seen.ofRows = statisticsOf(shown, std::nullopt);
        seen.held = model.allDaysStatistics();
        seen.solvingOfRows = solvingStatisticsOf(shown, 100);
        seen.solvingHeld = model.solvingStatistics(100);
        last = seen;
    };
    connect(&model, &QAbstractItemModel::rowsRemoved, this, see);
    connect(&model, &QAbstractItemModel::rowsInserted, this, see);
    if (change == QLatin1String("deleted"))
        model.remove({2, 9});
    if (change == QLatin1String("undone"))
        model.restore(removed);
    if (change == QLatin1String("begun"))
        model.add(attempt(20, utc(10, 25, 9, 0), 300, 0, AttemptResult::Open));
    if (change == QLatin1String("older from elsewhere"))
        model.add(attempt(21, utc(3, 29, 0, 40), 300, 42, AttemptResult::InTime));
    if (change == QLatin1String("appended"))
        model.append({attempt(30, utc(1, 2, 8, 0), 300, 200, AttemptResult::InTime)});
    QVERIFY(last);
    QCOMPARE(last->heldIds, last->shownIds);
    QCOMPARE(last->held, last->ofRows);
    QCOMPARE(last->solvingHeld, last->solvingOfRows);
}

void TestAttemptTableModel::neighbouringRowsGoAtOnce_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("removals");
    QTest::newRow("a block") << int(AttemptTableModel::Began) << Qt::DescendingOrder
                             << QList<int>{2, 3, 4} << QStringList{QStringLiteral("2-4")};
    QTest::newRow("a block chosen out of order")
        << int(AttemptTableModel::Note) << Qt::AscendingOrder << QList<int>{5, 3, 4}
        << QStringList{QStringLiteral("3-5")};
    QTest::newRow("two blocks and a row apart")
        << int(AttemptTableModel::Used) << Qt::DescendingOrder << QList<int>{0, 8, 1, 5, 10, 9}
        << QStringList{QStringLiteral("8-10"), QStringLiteral("5-5"), QStringLiteral("0-1")};
    QTest::newRow("every row") << int(AttemptTableModel::Result) << Qt::AscendingOrder
                               << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                               << QStringList{QStringLiteral("0-11")};
}

// A window goes through the days of every attempt as rows go: a block of rows chosen in the table
// goes in one step, whatever the order shown, and the rows left are those of a fresh sort.
void TestAttemptTableModel::neighbouringRowsGoAtOnce()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, removals);
    AttemptTableModel model;
    fill(model, fixture());
    model.sort(column, order);
    QList<qint64> ids;
    for (const int row : rows)
        ids << model.attemptAt(row).id;
    QStringList seen;
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [&seen](const QModelIndex&, int first, int last) {
                seen << QStringLiteral("%1-%2").arg(first).arg(last);
            });
    model.remove(ids);
    QCOMPARE(seen, removals);
    QList<Attempt> left = fixture();
    left.removeIf([&ids](const Attempt& each) { return ids.contains(each.id); });
    QCOMPARE(rowsOf(model), plainlySorted(left, column, order));
}

QTEST_MAIN(TestAttemptTableModel)
#include "tst_attempttablemodel.moc"
