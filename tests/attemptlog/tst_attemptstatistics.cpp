/*
 * Checks the figures worked out from a list of attempts: how many there were and how many in time,
 * the median and best time used, and the share solved within a limit, overall and by genre. Each
 * row gives its attempts as short text, which attemptsOf() turns into Attempt values before they
 * go to statisticsOf() or solvingStatisticsOf(). The expected figures stand in the same row as
 * plain columns. Rows share no state, so one can be added or changed alone.
 */
#include "attemptlog/attemptstatistics.h"

#include <QTest>

using namespace tavesko;

namespace {

const QDate Day(2026, 12, 19);

// An empty result only tells attemptsOf() that the word is no genre, so that it goes on to try it
// as an outcome, a day or a length.
std::optional<Genre> genreOfWord(const QString& word)
{
    if (word == QLatin1String("m2"))
        return Genre::MateIn2;
    if (word == QLatin1String("m3"))
        return Genre::MateIn3;
    if (word == QLatin1String("study"))
        return Genre::Study;
    return std::nullopt;
}

// "in 30" is an attempt in time of 300 s that used 30 s, begun on the day shown just before the
// next day's start; "@-1" puts it a day before, "early" just after its day's start, "len0" gives
// it a length of 0 s. "over 310", "open 5" and "interrupted 12" likewise. "m2", "m3" or "study"
// gives it a problem of that genre, not marked unless "solved" or "unsolved" follows.
QList<Attempt> attemptsOf(const QString& list, QDate day)
{
    QList<Attempt> attempts;
    // Empty parts are skipped so that "" gives no attempts. trimmed() takes off the space after a
    // semicolon, which would otherwise make the first word empty and the attempt interrupted.
    for (const QString& item : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = item.trimmed().split(QLatin1Char(' '));
        Attempt attempt;
        attempt.result = words[0] == QLatin1String("in")     ? AttemptResult::InTime
                         : words[0] == QLatin1String("over") ? AttemptResult::OverTime
                         : words[0] == QLatin1String("open") ? AttemptResult::Open
                                                             : AttemptResult::Interrupted;
        attempt.usedSeconds = words[1].toDouble();
        attempt.lengthSeconds = 300;
        QDate begun = day;
        bool early = false;
        // Order matters within an item: "solved" or "unsolved" must follow the genre, since it
        // writes into the problem the genre made. A word that is none of the known ones sets early
        // back to false.
        for (const QString& word : words.mid(2)) {
            if (const auto genre = genreOfWord(word))
                attempt.problem = Problem{.label = QStringLiteral("7"), .genre = *genre};
            else if (word == QLatin1String("solved") || word == QLatin1String("unsolved"))
                attempt.problem->outcome
                    = word == QLatin1String("solved") ? Outcome::Solved : Outcome::NotSolved;
            else if (word.startsWith(u'@'))
                begun = day.addDays(word.mid(1).toInt());
            else if (word.startsWith(QLatin1String("len")))
                attempt.lengthSeconds = word.mid(3).toDouble();
            else
                early = word == QLatin1String("early");
        }
        // At either end of the local day, so that a day taken in UTC, from a midnight the clocks
        // skip or of 24 hours where it has 23 or 25 would show.
        attempt.began
            = early ? begun.startOfDay().addSecs(30) : begun.addDays(1).startOfDay().addSecs(-30);
        attempts << attempt;
    }
    return attempts;
}

} // namespace

class TestAttemptStatistics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countsMedianAndBest_data();
    void countsMedianAndBest();
    void solvedWithinLimitAndPerGenre_data();
    void solvedWithinLimitAndPerGenre();
};

void TestAttemptStatistics::countsMedianAndBest_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("dayOnly");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("inTime");
    QTest::addColumn<double>("median");
    QTest::addColumn<double>("best");
    // A median and best of -1 stand for none.
    QTest::newRow("no attempts") << "" << Day << false << 0 << 0 << -1.0 << -1.0;
    QTest::newRow("none in time") << "over 310; open 5; interrupted 12" << Day << false << 3 << 0
                                  << -1.0 << -1.0;
    QTest::newRow("one in time") << "in 42.5" << Day << false << 1 << 1 << 42.5 << 42.5;
    QTest::newRow("odd count: the middle one")
        << "in 50; in 10; in 30" << Day << false << 3 << 3 << 30.0 << 10.0;
    // Sorted, the times are 10, 20, 40 and 100, so the median is (20 + 40) / 2 = 30.
    QTest::newRow("even count: the mean of the middle two")
        << "in 40; in 10; in 20; in 100" << Day << false << 4 << 4 << 30.0 << 10.0;
    QTest::newRow("only attempts in time count for median and best")
        << "in 60; over 5; interrupted 1; open 2; in 20" << Day << false << 5 << 2 << 40.0 << 20.0;
    // The first two say "in" but have lengths of 0 and -30 s, so only the 20 is left for the
    // median and best, while all four are counted.
    QTest::newRow("lengths of zero or less are counted, never in time")
        << "in 0 len0; in 0.5 len-30; in 20; over 3 len-1" << Day << false << 4 << 1 << 20.0
        << 20.0;
    // Only the 60 and the 20 began on the day, giving a median of 40. The 10 began 30 s before it
    // and the 5 began 30 s after its end.
    QTest::newRow("the day shown") << "in 60; in 10 @-1; over 300 @-1; in 20 early; in 5 @1 early"
                                   << Day << true << 2 << 2 << 40.0 << 20.0;
    // Sorted, the times in time are 5, 10, 20 and 60, so the median is (10 + 20) / 2 = 15. The 300
    // over time adds to the count alone.
    QTest::newRow("all days") << "in 60; in 10 @-1; over 300 @-1; in 20; in 5 @1" << Day << false
                              << 5 << 4 << 15.0 << 5.0;
    QTest::newRow("a day without attempts")
        << "in 10 @-1; in 5 @1 early" << Day << true << 0 << 0 << -1.0 << -1.0;
    // Santiago's clocks go from 23:59:59 to 01:00 as the day begins.
    QTest::newRow("a day whose midnight is skipped")
        << "in 60 early; in 20; in 10 @-1; in 5 @1 early" << QDate(2026, 9, 6) << true << 2 << 2
        << 40.0 << 20.0;
    // What this row and the clock changes below put to the test depends on the local time zone of
    // the run, as startOfDay() does. Where the zone has no such change they are ordinary days with
    // the same expected figures.
    QTest::newRow("the day before a skipped midnight")
        << "in 60 early; in 20; in 10 @1 early" << QDate(2026, 9, 5) << true << 2 << 2 << 40.0
        << 20.0;
    // Days of 23 and 25 hours in Madrid, Santiago and Lord Howe (half an hour there).
    for (const QDate day :
         {QDate(2026, 3, 29), QDate(2026, 10, 25), QDate(2026, 4, 5), QDate(2026, 10, 4)})
        QTest::addRow("a day with a clock change, %s", qPrintable(day.toString(Qt::ISODate)))
            << "in 60 early; in 20; in 10 @-1; in 5 @1 early" << day << true << 2 << 2 << 40.0
            << 20.0;
}

void TestAttemptStatistics::countsMedianAndBest()
{
    QFETCH(QString, attempts);
    QFETCH(QDate, day);
    QFETCH(bool, dayOnly);
    QFETCH(int, count);
    QFETCH(int, inTime);
    QFETCH(double, median);
    QFETCH(double, best);
    const auto noneIfNegative = [](double value) {
        return value < 0 ? std::nullopt : std::optional(value);
    };

    const AttemptStatistics statistics
        = statisticsOf(attemptsOf(attempts, day), dayOnly ? std::optional(day) : std::nullopt);

    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    QCOMPARE(statistics, (AttemptStatistics{.attempts = count,
                                            .inTime = inTime,
                                            .medianUsedSeconds = noneIfNegative(median),
                                            .bestUsedSeconds = noneIfNegative(best)}));
}

// Each genre as "genre attempts median share", the median "-" when not reached.
void TestAttemptStatistics::solvedWithinLimitAndPerGenre_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<double>("limit");
    // -1: none.
    QTest::addColumn<double>("shareWithinLimit");
    QTest::addColumn<QStringList>("genres");
    QTest::newRow("no attempts") << "" << 300.0 << -1.0 << QStringList{};
    // One of five, 0.2: only the 100 is both in time and within 150 s.
    QTest::newRow("plain countdowns: in time within the limit, the rest never")
        << "in 100; in 200; over 400; interrupted 10; open 5" << 150.0 << 0.2 << QStringList{};
    QTest::newRow("the limit itself is within it")
        << "in 150; in 150.1" << 150.0 << 0.5 << QStringList{};
    QTest::newRow("a length of zero never solves")
        << "in 0 len0; in 10" << 300.0 << 0.5 << QStringList{};
    // Solved are the 400 by its mark and the 120 and 50 by their result: 3 of 5 within 500 s. For
    // the median the two not solved come after the solved times 50, 120 and 400, which makes 400
    // the middle one. The share in time is 2 of 5, as the 400 was solved over time.
    QTest::newRow("the outcome marked decides, over the result")
        << "over 400 m2 solved; in 100 m2 unsolved; in 120 m2; over 350 m2; in 50 m2" << 500.0
        << 0.6 << QStringList{"m2 5 400 0.4"};
    // Within 100 s are 90, 100, 60 and 30: 4 of 7, or 0.5714. The 30 has no problem, so it counts
    // there but in no genre.
    QTest::newRow("per genre, in the table's order; no problem, no genre")
        << "in 90 study; in 200 m3; in 100 m2; over 320 m2; in 60 m2 solved; in 30; interrupted "
           "5 m3"
        << 100.0 << 0.5714 << QStringList{"m2 3 100 0.6667", "m3 2 - 0.5", "study 1 90 1"};
    QTest::newRow("half not solved: the median is not reached")
        << "in 10 m2; over 310 m2; in 20 m2; open 3 m2" << 300.0 << 0.5
        << QStringList{"m2 4 - 0.5"};
}

void TestAttemptStatistics::solvedWithinLimitAndPerGenre()
{
    QFETCH(QString, attempts);
    QFETCH(double, limit);
    QFETCH(double, shareWithinLimit);
    QFETCH(QStringList, genres);
    const QList<Attempt> fixture = attemptsOf(attempts, Day);

    const SolvingStatistics statistics = solvingStatisticsOf(fixture, limit);

    QCOMPARE(statistics.attempts, fixture.size());
    // None has to be ruled out before the value is read. Shares are compared to four places, since
    // 4 / 7 is not exactly 0.5714.
    if (shareWithinLimit < 0)
        QCOMPARE(statistics.shareWithinLimit, std::nullopt);
    else
        QCOMPARE(qRound(*statistics.shareWithinLimit * 10000), qRound(shareWithinLimit * 10000));
    // A genre other than the two mates is written as "study" here, so rows can use just the genres
    // that genreOfWord() knows.
    QStringList found;
    for (const GenreStatistics& genre : statistics.genres)
        found << QStringLiteral("%1 %2 %3 %4")
                     .arg(genre.genre == Genre::MateIn2   ? "m2"
                          : genre.genre == Genre::MateIn3 ? "m3"
                                                          : "study")
                     .arg(genre.attempts)
                     .arg(genre.medianSeconds ? QString::number(*genre.medianSeconds)
                                              : QStringLiteral("-"))
                     .arg(QString::number(genre.shareInTime, 'g', 4));
    QCOMPARE(found, genres);
}

QTEST_GUILESS_MAIN(TestAttemptStatistics)
#include "tst_attemptstatistics.moc"
