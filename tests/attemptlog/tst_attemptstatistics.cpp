#include "attemptlog/attemptstatistics.h"

#include <QTest>

using namespace tavesko;

namespace {

const QDate Day(2026, 12, 19);

// "in 30" is an attempt in time that used 30 s, on Day unless written "in 30 @-1" (a day before);
// "over 310", "open 5" and "interrupted 12" likewise.
QList<Attempt> attemptsOf(const QString& list)
{
    QList<Attempt> attempts;
    for (const QString& item : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = item.trimmed().split(QLatin1Char(' '));
        Attempt attempt;
        attempt.result = words[0] == QLatin1String("in")     ? AttemptResult::InTime
                         : words[0] == QLatin1String("over") ? AttemptResult::OverTime
                         : words[0] == QLatin1String("open") ? AttemptResult::Open
                                                             : AttemptResult::Interrupted;
        attempt.usedSeconds = words[1].toDouble();
        const int dayOffset = words.size() > 2 ? words[2].mid(1).toInt() : 0;
        // Just before midnight, so that a day taken in UTC instead of local time would show.
        attempt.began = QDateTime(Day.addDays(dayOffset), QTime(23, 59, 30));
        attempts << attempt;
    }
    return attempts;
}

} // namespace

class TestAttemptStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countsMedianAndBest_data();
    void countsMedianAndBest();
};

void TestAttemptStatistics::initTestCase()
{
    // Eight hours behind UTC, so that the attempts just before local midnight fall on the next
    // day in UTC; Windows takes its zone from the system and ignores this.
    qputenv("TZ", "PST8");
}

void TestAttemptStatistics::countsMedianAndBest_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<bool>("dayOnly");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("inTime");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("best");
    // A median and best of -1 stand for none.
    QTest::newRow("no attempts") << "" << false << 0 << 0 << -1.0 << -1.0;
    QTest::newRow("none in time") << "over 310; open 5; interrupted 12" << false << 3 << 0 << -1.0
                                  << -1.0;
    QTest::newRow("one in time") << "in 42.5" << false << 1 << 1 << 42.5 << 42.5;
    QTest::newRow("odd count: the middle one")
        << "in 50; in 10; in 30" << false << 3 << 3 << 30.0 << 10.0;
    QTest::newRow("even count: the mean of the middle two")
        << "in 40; in 10; in 20; in 100" << false << 4 << 4 << 30.0 << 10.0;
    QTest::newRow("only attempts in time count for median and best")
        << "in 60; over 5; interrupted 1; open 2; in 20" << false << 5 << 2 << 40.0 << 20.0;
    QTest::newRow("the day shown")
        << "in 60; in 10 @-1; over 300 @-1; in 20; in 5 @1" << true << 2 << 2 << 40.0 << 20.0;
    QTest::newRow("all days") << "in 60; in 10 @-1; over 300 @-1; in 20; in 5 @1" << false << 5 << 4
                              << 15.0 << 5.0;
    QTest::newRow("a day without attempts")
        << "in 10 @-1; in 5 @1" << true << 0 << 0 << -1.0 << -1.0;
}

void TestAttemptStatistics::countsMedianAndBest()
{
    QFETCH(QString, attempts);
    QFETCH(bool, dayOnly);
    QFETCH(int, count);
    QFETCH(int, inTime);
    QFETCH(double, median);
    QFETCH(double, best);
    const auto noneIfNegative = [](double value) {
        return value < 0 ? std::nullopt : std::optional(value);
    };

    const AttemptStatistics statistics
        = statisticsOf(attemptsOf(attempts), dayOnly ? std::optional(Day) : std::nullopt);

    QCOMPARE(statistics, (AttemptStatistics{.attempts = count,
                                            .inTime = inTime,
                                            .medianUsedSeconds = noneIfNegative(median),
                                            .bestUsedSeconds = noneIfNegative(best)}));
}

QTEST_GUILESS_MAIN(TestAttemptStatistics)
#include "tst_attemptstatistics.moc"
