/*
 * Checks the chart in layers: the text of a duration, the axis built from the longest time used,
 * the place of a length on that axis, and then the painted picture and its spoken description.
 * Tables feed each test, with attempts written as short strings that attemptsOf parses. The
 * drawing test renders the widget into an image, builds its own TimeAxis from the same attempts
 * and looks for dark pixels where that axis says they belong, so chart and axis have to agree.
 */
#include "logwindow/attemptchart.h"
#include "logwindow/durationtext.h"
#include "logwindow/logwindowtexts.h"
#include "logwindow/timeaxis.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

using namespace tavesko;

// Lets a Place travel through a column of a test table; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(tavesko::TimeAxis::Place)

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinite = std::numeric_limits<double>::infinity();

// "300/12.5 over" is an attempt of 300 s that used 12.5 s and went over time; "in", "open" and
// "interrupted" likewise; oldest first.
QList<Attempt> attemptsOf(const QString& list)
{
    QList<Attempt> newestFirst;
    for (const QString& item : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Without trimming, the space after a semicolon would become an empty first word and shift
        // the numbers: " 0.5/0.6 over" has to give 0.5, 0.6 and over.
        const QStringList words = item.trimmed().split(QRegularExpression(QStringLiteral("[/ ]")));
        Attempt attempt;
        // The attempts share one start time, so only their position in the list tells older from
        // newer.
        attempt.began = QDateTime(QDate(2026, 10, 25), QTime(2, 30));
        attempt.lengthSeconds = words[0].toDouble();
        attempt.usedSeconds = words[1].toDouble();
        // The short words are widened to the ones resultFromWord is given, and others pass
        // unchanged. A word it does not know ends up as Open, so a misspelt one in a table raises
        // no error.
        attempt.result = resultFromWord(words[2] == QLatin1String("in")     ? u"in time"
                                        : words[2] == QLatin1String("over") ? u"over time"
                                                                            : QStringView(words[2]))
                             .value_or(AttemptResult::Open);
        // The string runs from oldest to newest and the chart takes the newest first, so each item
        // goes in front.
        newestFirst.prepend(attempt);
    }
    return newestFirst;
}

QString textOf(LogText target, int languageFlag)
{
    for (const TextOf<LogText>& text : logTexts(languageFlag))
        if (text.target == target)
            return text.text;
    return {};
}

// The strongest channel decides, so dark grey from smoothed text counts, while pure red with its
// 255 does not.
bool nearBlack(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 80;
}

// Whether anything of the text's colour lies in the rectangle.
bool hasInk(const QImage& image, const QRect& area)
{
    // Clipping keeps pixel() within the image. An area wholly outside becomes an empty rectangle,
    // whose bottom is above its top, so the loops do not run and the answer is no ink.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (nearBlack(image.pixel(x, y)))
                return true;
    return false;
}

// A chart of the attempts as the log window sets it up, in black on white.
struct ChartFixture {
    // The ink checks rely on these colours: dark text on a light ground. No layout sizes the chart
    // here, so it takes its own size hint.
    explicit ChartFixture(const QList<Attempt>& newestFirst)
    {
        QPalette palette = chart.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        chart.setPalette(palette);
        chart.setAxisWord(textOf(LogText::ColumnUsed, EnglishFlag));
        chart.setLengthWord(QStringLiteral("length"));
        chart.resize(chart.sizeHint());
        chart.setAttempts(newestFirst);
    }

    QImage image()
    {
        // A new QImage holds undefined pixels, so it is filled with white before the chart paints;
        // stray dark ones would pass for ink.
        QImage image(chart.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        chart.render(&image);
        return image;
    }

    AttemptChart chart;
};

} // namespace

// The chart stays readable whatever the lengths and times used: half a second, a billion
// seconds, lengths of zero and below.
class TestAttemptChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void durationsReadSensibly_data();
    void durationsReadSensibly();
    void axisComesFromTheTimesUsed_data();
    void axisComesFromTheTimesUsed();
    void lengthsBeyondTheAxisArePlaced_data();
    void lengthsBeyondTheAxisArePlaced();
    void drawnReadably_data();
    void drawnReadably();
    void describedInBothLanguages_data();
    void describedInBothLanguages();
};

void TestAttemptChart::durationsReadSensibly_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("pattern");
    // Escaped because the column holds patterns: the dot in 0:00.5 must match only a dot.
    const auto exactly = [](const char* text) {
        return QRegularExpression::escape(QLatin1String(text));
    };
    QTest::newRow("half a second") << 0.5 << exactly("0:00.5");
    QTest::newRow("half a second below zero") << -0.5 << exactly("-0:00.5");
    // 277777 hours are 999997200 seconds; the 2800 left over are 46 minutes and 40 seconds.
    QTest::newRow("a billion seconds") << 1e9 << exactly("277777:46:40");
    QTest::newRow("a billion seconds below zero") << -1e9 << exactly("-277777:46:40");
    QTest::newRow("a billion and a tenth") << 1e9 + 0.1 << exactly("277777:46:40.1");
    // Far past any count of tenths in 64 bits: hours, minutes and seconds still.
    QTest::newRow("10^20 seconds") << 1e20 << QStringLiteral("\\d{16,}:[0-5]\\d:[0-5]\\d");
    QTest::newRow("-10^20 seconds") << -1e20 << QStringLiteral("-\\d{16,}:[0-5]\\d:[0-5]\\d");
}

void TestAttemptChart::durationsReadSensibly()
{
    QFETCH(double, seconds);
    QFETCH(QString, pattern);
    const QString text = durationText(seconds);
    // Anchored at both ends, so extra characters such as an unwanted tenth fail the match.
    QVERIFY2(
        QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch(),
        qPrintable(text));
}

void TestAttemptChart::axisComesFromTheTimesUsed_data()
{
    QTest::addColumn<double>("longestUsed");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("half a second") << 0.5 << QStringList{"0:00", "0:00.2", "0:00.4", "0:00.6"};
    // With no usable time the axis still needs a span above zero, so zero, negative and NaN all
    // give one second in steps of 0.2.
    QTest::newRow("nothing used: a second")
        << 0.0 << QStringList{"0:00", "0:00.2", "0:00.4", "0:00.6", "0:00.8", "0:01"};
    QTest::newRow("below zero: a second")
        << -5.0 << QStringList{"0:00", "0:00.2", "0:00.4", "0:00.6", "0:00.8", "0:01"};
    QTest::newRow("not a number: a second")
        << NotANumber << QStringList{"0:00", "0:00.2", "0:00.4", "0:00.6", "0:00.8", "0:01"};
    QTest::newRow("five minutes") << 300.0 << QStringList{"0:00", "2:00", "4:00", "6:00"};
    // 7000 seconds are 1:56:40, yet the expected axis runs past the 2:00:00 tick to 2:30:00.
    QTest::newRow("two hours") << 7000.0 << QStringList{"0:00",    "30:00",   "1:00:00",
                                                        "1:30:00", "2:00:00", "2:30:00"};
    QTest::newRow("a billion seconds")
        << 1e9 << QStringList{"0:00", "120000:00:00", "240000:00:00", "360000:00:00"};
}

void TestAttemptChart::axisComesFromTheTimesUsed()
{
    QFETCH(double, longestUsed);
    QFETCH(QStringList, labels);
    const TimeAxis axis(longestUsed);
    QStringList shown;
    for (double seconds : axis.ticks())
        shown << durationText(seconds);
    QCOMPARE(shown, labels);
    // Left out for NaN, since comparing with it is always false.
    if (std::isfinite(longestUsed))
        QVERIFY(axis.top() >= longestUsed);
}

void TestAttemptChart::lengthsBeyondTheAxisArePlaced_data()
{
    QTest::addColumn<double>("longestUsed");
    QTest::addColumn<double>("length");
    QTest::addColumn<TimeAxis::Place>("place");
    QTest::addColumn<double>("height");
    using Place = TimeAxis::Place;
    // The axis for 300 seconds ends at 6:00, which is 360, hence the fraction 300 / 360.
    QTest::newRow("within") << 300.0 << 300.0 << Place::Within << 300.0 / 360;
    QTest::newRow("zero") << 300.0 << 0.0 << Place::Within << 0.0;
    // Heights are fractions of the axis and stop at its ends: 1 for a length above the top, 0 for
    // one below zero. Place tells such a length from one that lies exactly on the end.
    QTest::newRow("a billion over half a second") << 0.5 << 1e9 << Place::AboveTop << 1.0;
    QTest::newRow("infinite") << 0.5 << Infinite << Place::AboveTop << 1.0;
    QTest::newRow("below zero") << 12.5 << -30.0 << Place::BelowZero << 0.0;
    QTest::newRow("a billion below zero") << 12.5 << -1e9 << Place::BelowZero << 0.0;
    // Even an infinite time used has to give a finite top, and one below 1e300.
    QTest::newRow("the axis of the longest there is")
        << Infinite << 1e300 << Place::AboveTop << 1.0;
}

void TestAttemptChart::lengthsBeyondTheAxisArePlaced()
{
    QFETCH(double, longestUsed);
    QFETCH(double, length);
    QFETCH(TimeAxis::Place, place);
    QFETCH(double, height);
    const TimeAxis axis(longestUsed);
    QVERIFY(std::isfinite(axis.top()));
    QCOMPARE(axis.placeOf(length), place);
    // QCOMPARE allows doubles a small relative difference, which vanishes at 0, so an expected 0
    // has to be met exactly.
    QCOMPARE(axis.heightOf(length), height);
}

void TestAttemptChart::drawnReadably_data()
{
    QTest::addColumn<QString>("attempts");
    // The numbers are positions in the string from 0, oldest first, which are also the chart's
    // slots from the left.
    QTest::addColumn<QList<int>>("markedAbove");
    QTest::addColumn<QList<int>>("markedBelow");
    QTest::newRow("no attempts") << "" << QList<int>() << QList<int>();
    QTest::newRow("half a second") << "0.5/0.5 in; 0.5/0.6 over" << QList<int>() << QList<int>();
    QTest::newRow("a billion-second length over half a second used")
        << "1e9/0.5 in; 0.5/0.5 in" << QList<int>{0} << QList<int>();
    QTest::newRow("a billion seconds used")
        << "300/1e9 over; 1e9/1e9 over; 300/12.5 in" << QList<int>() << QList<int>();
    // A length of exactly zero is still on the axis and gets no mark; only the two negative ones
    // do.
    QTest::newRow("lengths of zero and below")
        << "0/3 over; -30/12.5 interrupted; -1e9/5 over" << QList<int>() << QList<int>{1, 2};
    QTest::newRow("every kind at once")
        << "1e9/0.5 open; -0.5/0.5 over; 0.5/0.5 in" << QList<int>{0} << QList<int>{1};
}

void TestAttemptChart::drawnReadably()
{
    QFETCH(QString, attempts);
    QFETCH(QList<int>, markedAbove);
    QFETCH(QList<int>, markedBelow);
    const QList<Attempt> newestFirst = attemptsOf(attempts);
    ChartFixture f(newestFirst);
    const QImage image = f.image();
    const QRect plot = f.chart.plotArea();
    QVERIFY(image.rect().contains(plot));

    // Each label of the axis fits left of it, where its ink shows; the axis has its title.
    const QFontMetrics metrics = f.chart.fontMetrics();
    // Starting from 0 gives the one-second axis when there are no attempts.
    double longest = 0;
    for (const Attempt& attempt : newestFirst)
        longest = std::max(longest, attempt.usedSeconds);
    const TimeAxis axis(longest);
    for (double seconds : axis.ticks()) {
        const QString label = durationText(seconds);
        QVERIFY2(metrics.horizontalAdvance(label) < plot.left(), qPrintable(label));
        // Height 0 falls on the plot's last row, and height 1 on the row just above its first.
        const int y
            = plot.bottom() - static_cast<int>(std::lround(axis.heightOf(seconds) * plot.height()));
        // Seven rows centred on the tick; the two columns nearest the plot are left out, so that
        // ink there cannot pass for a label.
        QVERIFY2(hasInk(image, QRect(0, y - 3, plot.left() - 2, 7)), qPrintable(label));
    }
    // The title is sought in a band one text line high that ends a full line above the plot, clear
    // of the topmost label.
    QVERIFY(
        hasInk(image, QRect(0, plot.top() - 2 * metrics.height(), plot.left(), metrics.height())));

    // A triangle at the edge a length lies past, in its attempt's slot; none elsewhere.
    const double slot = plot.width() / std::max(1.0, static_cast<double>(newestFirst.size()));
    for (int i = 0; i < newestFirst.size(); ++i) {
        const int x = plot.left() + static_cast<int>(slot * (i + 0.5));
        // Compared both ways, so a missing mark and a stray one both fail. Anything else painted
        // at these points, such as the time used, has to be lighter than nearBlack accepts.
        QCOMPARE(nearBlack(image.pixel(x, plot.top() + 4)), markedAbove.contains(i));
        QCOMPARE(nearBlack(image.pixel(x, plot.bottom() - 4)), markedBelow.contains(i));
    }
}

void TestAttemptChart::describedInBothLanguages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<QString>("description");
    // The range spans the smallest and largest times used, 0.5 and 1e9 seconds, whatever the
    // lengths; the interrupted attempt counts towards the 3 but not as over time.
    QTest::newRow("English") << EnglishFlag << "300/0.5 in; 0.5/1e9 over; -30/12.25 interrupted"
                             << "Attempts: 3; time used from 0:00.5 to 277777:46:40; over time: 1";
    QTest::newRow("Spanish") << SpanishFlag << "300/0.5 in; 0.5/1e9 over; -30/12.25 interrupted"
                             << "Intentos: 3; tiempo usado de 0:00.5 a 277777:46:40; fuera de "
                                "tiempo: 1";
    QTest::newRow("English, none") << EnglishFlag << ""
                                   << "No attempts on the day shown";
    QTest::newRow("Spanish, none") << SpanishFlag << ""
                                   << "Ningún intento en el día mostrado";
}

void TestAttemptChart::describedInBothLanguages()
{
    QFETCH(int, language);
    QFETCH(QString, attempts);
    QFETCH(QString, description);
    AttemptChart chart;
    // Attempts are set before the texts and replaced after them, so a description left over from
    // this first one would show up as wrong.
    chart.setAttempts(attemptsOf(QStringLiteral("300/1 in")));
    chart.setSummaryTexts(textOf(LogText::ChartSummary, language),
                          textOf(LogText::ChartEmpty, language));
    chart.setAttempts(attemptsOf(attempts));
    QCOMPARE(chart.accessibleDescription(), description);
}

// The chart is a widget, so this test needs the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestAttemptChart)
#include "tst_attemptchart.moc"
