#include "training/trend.h"

#include <QTest>
#include <array>

using namespace tavesko;

Q_DECLARE_METATYPE(tavesko::TrendFilter)

namespace {

// Local wall-clock times, so that the figures are the same in every zone of the matrix. They
// span Madrid's spring change (2026-03-29, 02:00 skipped), Santiago's autumn one (the hour before
// 2026-04-05 read twice) and Lord Howe's (01:30 to 02:00 on 2026-04-05 read twice), with empty
// days between; none falls in an hour skipped or read twice, whose reading would be the zone's.
struct Item {
    int month;
    int day;
    int hour;
    int minute;
    double length;
    double used;
    bool solved;
    std::optional<Genre> genre;
    qint64 setId;
};
constexpr std::array<Item, 12> Fixture{{
    {3, 27, 0, 30, 300, 100, true, Genre::MateIn2, 0},   // s1
    {3, 27, 22, 30, 300, 200, true, Genre::MateIn2, 1},  // s2
    {3, 27, 23, 30, 300, 310, false, Genre::MateIn2, 1}, // s3
    {3, 29, 0, 30, 300, 120, true, std::nullopt, 0},     // s4
    {3, 29, 3, 30, 300, 350, true, Genre::MateIn2, 1},   // s5: solved, past its length
    {3, 29, 23, 30, 300, 50, false, Genre::MateIn2, 1},  // s6
    {3, 30, 0, 30, 300, 90, true, Genre::MateIn2, 1},    // s7
    {4, 4, 22, 30, 300, 80, true, Genre::MateIn3, 0},    // s8
    {4, 5, 0, 30, 300, 150, true, Genre::MateIn3, 0},    // s9
    {4, 5, 12, 0, 300, 60, false, Genre::MateIn3, 0},    // s10
    {4, 6, 0, 30, 600, 200, true, Genre::Study, 0},      // s11
    {4, 6, 2, 30, 300, 70, true, Genre::MateIn2, 1},     // s12: the day before from 04:00
}};

// Newest first, as the log gives them, to show that the order does not matter.
QList<TrendSample> fixture()
{
    QList<TrendSample> samples;
    for (const Item& item : Fixture)
        samples.prepend(
            {.began = QDateTime(QDate(2026, item.month, item.day), QTime(item.hour, item.minute)),
             .lengthSeconds = item.length,
             .usedSeconds = item.used,
             .solved = item.solved,
             .genre = item.genre,
             .setId = item.setId});
    return samples;
}

QString figure(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 4) : QStringLiteral("-");
}

// "MM-DD attempts solved-in-time median share rolling", "-" for none.
QStringList daysOf(const Trend& trend)
{
    QStringList days;
    for (const TrendDay& day : trend.days)
        days << QStringLiteral("%1 %2 %3 %4 %5 %6")
                    .arg(day.day.toString(QStringLiteral("MM-dd")))
                    .arg(day.attempts)
                    .arg(day.solvedInTime)
                    .arg(figure(day.medianSeconds), figure(day.shareSolvedInTime),
                         figure(day.rollingMedianSeconds));
    return days;
}

// "MM-DD seconds", the day as the trend counts it beside when it began, which must be the
// fixture's.
QStringList bestsOf(const Trend& trend)
{
    QStringList bests;
    for (const BestTime& best : trend.bests)
        bests << QStringLiteral("%1 %2 %3")
                     .arg(best.day.toString(QStringLiteral("MM-dd")),
                          best.began.toString(QStringLiteral("MM-dd-HH:mm")))
                     .arg(best.seconds);
    return bests;
}

} // namespace

class TestTrend : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresPerDay_data();
    void figuresPerDay();
    void dayStartsWhereTheWallClockReadsItsHour_data();
    void dayStartsWhereTheWallClockReadsItsHour();
    void nothingGivesNoDays();
};

// Each figure worked out by hand from the fixture above.
void TestTrend::figuresPerDay_data()
{
    QTest::addColumn<int>("dayStart");
    QTest::addColumn<int>("rollingDays");
    QTest::addColumn<TrendFilter>("filter");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("bests");

    QTest::newRow("from midnight, rolling over 3 days")
        << 0 << 3 << TrendFilter{}
        << QStringList{"03-27 3 2 200 0.6667 200", "03-28 0 0 - - 200",  "03-29 3 1 350 0.3333 275",
                       "03-30 1 1 90 1 235",       "03-31 0 0 - - 235",  "04-01 0 0 - - 90",
                       "04-02 0 0 - - -",          "04-03 0 0 - - -",    "04-04 1 1 80 1 80",
                       "04-05 2 1 - 0.5 150",      "04-06 2 2 135 1 150"}
        << QStringList{"03-27 03-27-00:30 100", "03-30 03-30-00:30 90", "04-04 04-04-22:30 80",
                       "04-06 04-06-02:30 70"};
    QTest::newRow("from 04:00: the small hours belong to the day before")
        << 4 << 3 << TrendFilter{}
        << QStringList{"03-26 1 1 100 1 100", "03-27 2 1 - 0.5 200",     "03-28 2 1 235 0.5 200",
                       "03-29 2 1 - 0.5 275", "03-30 0 0 - - 235",       "03-31 0 0 - - -",
                       "04-01 0 0 - - -",     "04-02 0 0 - - -",         "04-03 0 0 - - -",
                       "04-04 2 2 115 1 115", "04-05 3 2 200 0.6667 150"}
        << QStringList{"03-26 03-27-00:30 100", "03-29 03-30-00:30 90", "04-04 04-04-22:30 80",
                       "04-05 04-06-02:30 70"};
    QTest::newRow("rolling over 1 day is the day's own median")
        << 0 << 1 << TrendFilter{.lengthSeconds = 300}
        << QStringList{"03-27 3 2 200 0.6667 200", "03-28 0 0 - - -",  "03-29 3 1 350 0.3333 350",
                       "03-30 1 1 90 1 90",        "03-31 0 0 - - -",  "04-01 0 0 - - -",
                       "04-02 0 0 - - -",          "04-03 0 0 - - -",  "04-04 1 1 80 1 80",
                       "04-05 2 1 - 0.5 -",        "04-06 1 1 70 1 70"}
        << QStringList{"03-27 03-27-00:30 100", "03-30 03-30-00:30 90", "04-04 04-04-22:30 80",
                       "04-06 04-06-02:30 70"};
    QTest::newRow("one genre: the days from its first attempt to its last")
        << 0 << 3 << TrendFilter{.genre = Genre::MateIn3}
        << QStringList{"04-04 1 1 80 1 80", "04-05 2 1 - 0.5 150"}
        << QStringList{"04-04 04-04-22:30 80"};
    QTest::newRow("one set") << 0 << 3 << TrendFilter{.setId = 1}
                             << QStringList{"03-27 2 1 - 0.5 -", "03-28 0 0 - - -",
                                            "03-29 2 0 - 0 -",   "03-30 1 1 90 1 350",
                                            "03-31 0 0 - - 350", "04-01 0 0 - - 90",
                                            "04-02 0 0 - - -",   "04-03 0 0 - - -",
                                            "04-04 0 0 - - -",   "04-05 0 0 - - -",
                                            "04-06 1 1 70 1 70"}
                             << QStringList{"03-27 03-27-22:30 200", "03-30 03-30-00:30 90",
                                            "04-06 04-06-02:30 70"};
    QTest::newRow("no set, one length")
        << 0 << 3 << TrendFilter{.setId = 0, .lengthSeconds = 600}
        << QStringList{"04-06 1 1 200 1 200"} << QStringList{"04-06 04-06-00:30 200"};
    QTest::newRow("a filter that keeps nothing")
        << 0 << 3 << TrendFilter{.genre = Genre::Helpmate} << QStringList{} << QStringList{};
}

void TestTrend::figuresPerDay()
{
    QFETCH(int, dayStart);
    QFETCH(int, rollingDays);
    QFETCH(TrendFilter, filter);
    QFETCH(QStringList, days);
    QFETCH(QStringList, bests);
    const QList<TrendSample> samples = fixture();

    const Trend trend = trendOf(
        samples, {.dayStart = DayStart(dayStart), .rollingDays = rollingDays, .filter = filter});

    QCOMPARE(daysOf(trend), days);
    QCOMPARE(bestsOf(trend), bests);
}

// Over every day of a year, so that each zone's own changes of the clocks come in: each day
// begins on its date where the wall clock first reads its hour (where the clocks skip the hour,
// where they resume), follows the day before without a gap, and holds what its moments say.
void TestTrend::dayStartsWhereTheWallClockReadsItsHour_data()
{
    QTest::addColumn<int>("hour");
    for (const int hour : {0, 1, 2, 3, 4, 23})
        QTest::addRow("%02d:00", hour) << hour;
}

void TestTrend::dayStartsWhereTheWallClockReadsItsHour()
{
    QFETCH(int, hour);
    const DayStart dayStart(hour);
    const auto readsTheHour = [hour](const QDateTime& moment, QDate day) {
        const QDateTime local = moment.toLocalTime();
        return local.date() > day || (local.date() == day && local.time() >= QTime(hour, 0));
    };
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
        const QDateTime start = dayStart.startOf(day);
        const QDateTime before = start.addSecs(-1);
        QVERIFY2(readsTheHour(start, day) && !readsTheHour(before, day),
                 qPrintable(start.toString(Qt::ISODate)));
        QCOMPARE(dayStart.dayOf(start), day);
        QCOMPARE(dayStart.dayOf(before), day.addDays(-1));
        // Within an hour or two of the hour on its own date, so never a day out.
        QVERIFY(qAbs(day.startOfDay().addSecs(hour * 3600).secsTo(start)) <= 2 * 3600);
        // The moment in the middle of the day lies in it.
        const QDateTime next = dayStart.startOf(day.addDays(1));
        QCOMPARE(dayStart.dayOf(start.addSecs(start.secsTo(next) / 2)), day);
    }
}

void TestTrend::nothingGivesNoDays()
{
    QCOMPARE(trendOf({}, {}), Trend{});
}

QTEST_GUILESS_MAIN(TestTrend)
#include "tst_trend.moc"
