#include "logwindow/splitschart.h"
#include "logwindow/timeaxis.h"

#include <QImage>
#include <QTest>

using namespace tavesko;

namespace {

Round roundOf(double length, const QList<std::optional<double>>& splits)
{
    Round round{.presetKey = QString(),
                .name = QStringLiteral("Three helpmates"),
                .began = QDateTime(QDate(2026, 10, 25), QTime(2, 30)),
                .lengthSeconds = length,
                .usedSeconds = length,
                .finished = true,
                .problems = {}};
    constexpr std::array Outcomes{Outcome::Solved, Outcome::NotSolved, Outcome::NotMarked};
    for (qsizetype i = 0; i < splits.size(); ++i)
        round.problems << RoundProblem{.problem = {.label = QStringLiteral("P %1").arg(i + 1),
                                                   .genre = Genre::Helpmate,
                                                   .outcome = Outcomes[std::size_t(i % 3)]},
                                       .splitSeconds = splits[i],
                                       .points = std::nullopt};
    return round;
}

// The chart as the log window sets it up, black on white.
struct ChartFixture {
    explicit ChartFixture(const std::optional<Round>& round)
    {
        QPalette palette = chart.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        chart.setPalette(palette);
        chart.setTexts(QStringLiteral("Round's time"), QStringLiteral("Length"),
                       QStringLiteral("%1, length %2: %3"), QStringLiteral("No round selected"), 1);
        chart.resize(600, 130);
        chart.setRound(round);
    }

    QImage image()
    {
        QImage drawn(chart.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        chart.render(&drawn);
        return drawn;
    }

    // The columns of the plot's middle row in the outcome's colour: where its bar begins and how
    // wide it is; none when it is not drawn.
    std::optional<std::pair<int, int>> barOf(const QImage& drawn, Outcome outcome) const
    {
        const int y = chart.plotArea().center().y() - 8;
        const QRgb colour = SplitsChart::colourOf(outcome).rgb();
        int first = -1;
        int count = 0;
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == colour) {
                first = first < 0 ? x : first;
                ++count;
            }
        return first < 0 ? std::nullopt : std::optional(std::pair(first, count));
    }

    SplitsChart chart;
};

} // namespace

class TestSplitsChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void barsFollowTheSplits_data();
    void barsFollowTheSplits();
    void nothingDoneDrawsNoBar();
    void described();
};

void TestSplitsChart::barsFollowTheSplits_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<QList<std::optional<double>>>("splits");
    QTest::newRow("three problems within the length")
        << 1200.0 << QList<std::optional<double>>{300, 700, 1100};
    QTest::newRow("the last done after the length")
        << 1200.0 << QList<std::optional<double>>{100, 1000, 1500};
    QTest::newRow("a fraction of a second each")
        << 1.0 << QList<std::optional<double>>{0.2, 0.5, 0.9};
}

// Each problem's bar runs from the split before it to its own, on the axis's scale: its width is
// its time, its left edge the time done before it.
void TestSplitsChart::barsFollowTheSplits()
{
    QFETCH(double, length);
    QFETCH(QList<std::optional<double>>, splits);
    const Round round = roundOf(length, splits);
    ChartFixture f(round);
    const QImage drawn = f.image();
    const QRect plot = f.chart.plotArea();
    const TimeAxis axis(std::max(length, *splits.back()));
    double before = 0;
    constexpr std::array Outcomes{Outcome::Solved, Outcome::NotSolved, Outcome::NotMarked};
    for (qsizetype i = 0; i < splits.size(); ++i) {
        const auto bar = f.barOf(drawn, Outcomes[std::size_t(i)]);
        QVERIFY2(bar, qPrintable(QStringLiteral("problem %1").arg(i + 1)));
        const double left = plot.left() + before / axis.top() * plot.width();
        const double width = (*splits[i] - before) / axis.top() * plot.width();
        QVERIFY2(std::abs(bar->first - left) <= 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(bar->first).arg(left)));
        // The number inside and the line between two bars take a few columns of their own.
        QVERIFY2(bar->second <= width + 2 && bar->second >= width - 16,
                 qPrintable(QStringLiteral("%1 against %2").arg(bar->second).arg(width)));
        before = *splits[i];
    }
}

// A problem without a split was never done: neither it nor any after it has a bar.
void TestSplitsChart::nothingDoneDrawsNoBar()
{
    ChartFixture f(roundOf(1200, {300, std::nullopt, 900}));
    const QImage drawn = f.image();
    QVERIFY(f.barOf(drawn, Outcome::Solved));
    QVERIFY(!f.barOf(drawn, Outcome::NotSolved));
    QVERIFY(!f.barOf(drawn, Outcome::NotMarked));
    QCOMPARE(SplitsChart::timesOf(roundOf(1200, {300, std::nullopt, 900})), QList<double>{300});

    f.chart.setRound(std::nullopt);
    const QImage empty = f.image();
    QVERIFY(!f.barOf(empty, Outcome::Solved));
    QCOMPARE(f.chart.accessibleDescription(), QStringLiteral("No round selected"));
}

void TestSplitsChart::described()
{
    ChartFixture f(roundOf(1200, {300, 700.5, std::nullopt}));
    QCOMPARE(f.chart.accessibleDescription(),
             QStringLiteral("Three helpmates, length 20:00: 1. P 1 5:00 (solved); "
                            "2. P 2 6:40.5 (not solved)"));
}

QTEST_MAIN(TestSplitsChart)
#include "tst_splitschart.moc"
