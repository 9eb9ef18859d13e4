// The Trends page's chart over ten years (3,650 days, 130 attempts a day but on a day in nine),
// drawn once its figures are worked out, against a frame of 16 ms. Beside it, in alternating
// runs, the day's chart of the Attempts page over one such day's 130 attempts at the same size:
// the baseline of the same run, the log window's chart as it was. Also timed, apart: working the
// figures out of the samples, and the whole page taking them in and drawn. Prints one JSON object.
#include "logwindow/trendchart.h"
#include "attemptlog/attempt.h"
#include "language/texttable.h"
#include "logwindow/attemptchart.h"
#include "logwindow/trendspage.h"
#include "training/trend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace tavesko;

namespace {

constexpr int Days = 3650;
constexpr int PerDay = 130;
constexpr int Runs = 31;
const QSize ChartSize(720, 360);
const QDate FirstDay(2017, 1, 2);

bool restDay(int day)
{
    return day % 9 == 5;
}

// Evenings of problems getting faster over the years, one in five not solved.
QList<TrendSample> tenYears()
{
    QList<TrendSample> samples;
    samples.reserve(qsizetype(Days) * PerDay);
    for (int day = 0; day < Days; ++day) {
        if (restDay(day))
            continue;
        // In UTC, as the log's store gives them.
        const QDateTime evening = QDateTime(FirstDay.addDays(day), QTime(17, 0)).toUTC();
        for (int i = 0; i < PerDay; ++i)
            samples.append({.began = evening.addSecs(120 * i),
                            .lengthSeconds = 300,
                            .usedSeconds = 240.0 - day / 40.0 + (day * 7 + i * 13) % 90,
                            .solved = (day + i) % 5 != 0,
                            .genre = Genre(i % 4),
                            .setId = i % 3 == 0 ? 1 : 0});
    }
    return samples;
}

QList<Attempt> oneDay(const QList<TrendSample>& samples)
{
    QList<Attempt> newestFirst;
    for (int i = 0; i < PerDay; ++i) {
        const TrendSample& sample = samples.at(i);
        Attempt attempt;
        attempt.began = sample.began;
        attempt.lengthSeconds = sample.lengthSeconds;
        attempt.usedSeconds = sample.usedSeconds;
        attempt.result = sample.solved ? AttemptResult::InTime : AttemptResult::OverTime;
        newestFirst.prepend(attempt);
    }
    return newestFirst;
}

double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double most(const QList<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QList<TrendSample> samples = tenYears();
    QList<double> computeRuns;
    Trend trend;
    for (int run = 0; run < 5; ++run)
        computeRuns << milliseconds([&] { trend = trendOf(samples, TrendOptions{}); });
    if (trend.days.size() != Days) {
        std::fprintf(stderr, "the trend has %lld days\n",
                     static_cast<long long>(trend.days.size()));
        return 1;
    }

    TrendChart chart;
    chart.resize(ChartSize);
    chart.setTrend(trend);
    chart.show();
    AttemptChart dayChart;
    dayChart.resize(ChartSize);
    dayChart.setAttempts(oneDay(samples));
    dayChart.show();
    QCoreApplication::processEvents();

    QList<double> chartRuns;
    QList<double> dayRuns;
    for (int run = 0; run < Runs; ++run) {
        chartRuns << milliseconds([&] { chart.repaint(); });
        dayRuns << milliseconds([&] { dayChart.repaint(); });
    }

    // The page as the log window holds it: the samples taken in, the trend worked out, drawn.
    TrendsPage page(nullptr, nullptr);
    page.language(EnglishFlag);
    page.resize(ChartSize + QSize(0, 160));
    page.show();
    QCoreApplication::processEvents();
    QList<double> pageRuns;
    for (int run = 0; run < 5; ++run)
        pageRuns << milliseconds([&] {
            page.setSamples(samples);
            page.repaint();
        });

    const double chartMs = median(chartRuns);
    const double dayMs = median(dayRuns);
    std::printf("{\"days\": %d, \"samples\": %lld, \"runs\": %d, \"chart_ms\": %.2f, "
                "\"chart_ms_max\": %.2f, \"day_chart_ms\": %.2f, \"ratio\": %.2f, "
                "\"compute_ms\": %.1f, \"page_ms\": %.1f}\n",
                Days, static_cast<long long>(samples.size()), Runs, chartMs, most(chartRuns), dayMs,
                chartMs / dayMs, median(computeRuns), median(pageRuns));
    return 0;
}
