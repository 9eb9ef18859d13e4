/*
 * Checks the Trends page, its chart and the view of solving statistics, mostly by the words the
 * chart and labels give for their figures. Most tests feed a page samples directly and change its
 * filters; the last records attempts in a real log and follows them through the log window to the
 * chart. Two tests draw the chart and look for each figure's colour among its pixels. Choices that
 * last between pages go through a QSettings file in a temporary folder, so the user's own settings
 * are neither read nor changed.
 */
#include "attemptlog/attempt.h"
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptstatistics.h"
#include "language/texttable.h"
#include "logwindow/attemptlogwindow.h"
#include "logwindow/solvingstatisticsview.h"
#include "logwindow/trendchart.h"
#include "logwindow/trendspage.h"
#include "recordingnotifier.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using namespace tavesko;

namespace {

// A set id of 0 marks a sample done outside any set. The time used counts only when the sample is
// solved; otherwise the medians take it as endless.
TrendSample sampleAt(QDate day, QTime time, double length, double used, bool solved, Genre genre,
                     qint64 setId)
{
    return {.began = QDateTime(day, time),
            .lengthSeconds = length,
            .usedSeconds = used,
            .solved = solved,
            .genre = genre,
            .setId = setId};
}

// Four attempts over six days from midnight, seven from 04:00: the first, at 02:00, then falls on
// the day before, as does the one at 02:30.
QList<TrendSample> fourAttempts()
{
    // Newest first. The two on 2 April share a day and a genre but not a set, and only one is
    // solved, so each filter below leaves a different group.
    return {sampleAt(QDate(2026, 4, 2), QTime(13, 0), 600, 300, true, Genre::MateIn3, 0),
            sampleAt(QDate(2026, 4, 2), QTime(12, 0), 600, 400, false, Genre::MateIn3, 5),
            sampleAt(QDate(2026, 3, 30), QTime(2, 30), 300, 80, true, Genre::MateIn2, 5),
            sampleAt(QDate(2026, 3, 28), QTime(2, 0), 300, 100, true, Genre::MateIn2, 0)};
}

// Kept out of line: inlined into a test, the default schedule's list makes GCC 12 warn that
// its constant may be used uninitialized, which it is not.
[[gnu::noinline]] ProblemSet setNamed(qint64 id, const QString& name)
{
    ProblemSet set;
    set.id = id;
    set.name = name;
    return set;
}

// A page as the log window holds it, shown, with its choices kept in a file of the test's own.
struct PageFixture {
    // The language comes first, as it gives the lists the texts that choose() looks for. The page
    // is shown because it works out its trend only while in sight.
    explicit PageFixture(int languageFlag = EnglishFlag)
        : settings(dir.filePath(QStringLiteral("tavesko.conf")), QSettings::IniFormat)
        , page(&settings, nullptr)
    {
        page.language(languageFlag);
        page.resize(640, 480);
        page.show();
    }

    template <typename Widget>
    Widget* find(const char* name)
    {
        return page.findChild<Widget*>(QLatin1String(name));
    }
    // The chart tells its trend in words for screen readers, and the tests compare those words
    // instead of the drawing.
    QString description() { return find<TrendChart>("picTendencia")->accessibleDescription(); }
    // Chooses an item by its shown text, so the text must be in the page's language. When the text
    // is not in the list, the check fails and leaves this function with the choice unchanged; the
    // calling test goes on.
    void choose(const char* combo, const QString& item)
    {
        QComboBox* list = find<QComboBox>(combo);
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list->setCurrentIndex(index);
    }

    // The settings file lies in the folder and the page is given a pointer to the settings, so the
    // three are made in this order and destroyed in the reverse.
    QTemporaryDir dir;
    QSettings settings;
    TrendsPage page;
};

} // namespace

class TestTrendsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chartFollowsTheChoices_data();
    void chartFollowsTheChoices();
    void setsAreNamedAndTheRestNumbered();
    void choicesAreRememberedForTheUser();
    void workedOutOnlyWhenInSight();
    void hiddenFiguresAreNotDrawn();
    void tenYearsOfDaysFitThePanes();
    void everyControlNamedInBothLanguages_data();
    void everyControlNamedInBothLanguages();
    void solvedWithinTheLimitChosen();
    void logWindowShowsItsAttemptsTrend();
};

// With everything kept, the times are 80, 100 and 300 seconds and one failure, taken as endless.
// The middle of the four lies between 100 and 300, so the median is 200 seconds, 3:20, and the
// best time is 80 seconds, 1:20.
void TestTrendsPage::chartFollowsTheChoices_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("dayStart");
    QTest::addColumn<int>("rollingDays");
    QTest::addColumn<QString>("description");
    QTest::newRow("everything, from midnight")
        << "All genres"
        << "All attempts"
        << "All lengths"
        << "00:00" << 7
        << "From 2026-03-28 to 2026-04-02 (days: 6); attempts: 4; median of the last days: 3:20;"
           " best time: 1:20";
    QTest::newRow("from 04:00, the small hours on the day before")
        << "All genres"
        << "All attempts"
        << "All lengths"
        << "04:00" << 7
        << "From 2026-03-27 to 2026-04-02 (days: 7); attempts: 4; median of the last days: 3:20;"
           " best time: 1:20";
    // The last day alone holds one solved in 300 seconds and one failure. The middle lies between
    // 300 and endless, so there is no median and a dash stands for it.
    QTest::newRow("a rolling median of one day, half of it failed")
        << "All genres"
        << "All attempts"
        << "All lengths"
        << "00:00" << 1
        << "From 2026-03-28 to 2026-04-02 (days: 6); attempts: 4; median of the last days:"
           " \u2014; best time: 1:20";
    QTest::newRow("one genre")
        << "mate in 3"
        << "All attempts"
        << "All lengths"
        << "00:00" << 7
        << "From 2026-04-02 to 2026-04-02 (days: 1); attempts: 2; median of the last days:"
           " \u2014; best time: 5:00";
    // This page was given no sets, so the set is listed by its number. Its samples are one solved
    // in 80 seconds and one failure, which again give no median.
    QTest::newRow("one set") << "All genres"
                             << "Set 5"
                             << "All lengths"
                             << "00:00" << 7
                             << "From 2026-03-30 to 2026-04-02 (days: 4); attempts: 2; median of"
                                " the last days: \u2014; best time: 1:20";
    // Two samples are outside any set, with lengths of 600 and 300 seconds. The length of 5:00
    // leaves the second alone, solved in 100 seconds, which is both median and best time.
    QTest::newRow("outside any set, one length")
        << "All genres"
        << "Outside any set"
        << "5:00"
        << "00:00" << 7
        << "From 2026-03-28 to 2026-03-28 (days: 1); attempts: 1; median of the last days: 1:40;"
           " best time: 1:40";
    QTest::newRow("nothing kept") << "study"
                                  << "All attempts"
                                  << "All lengths"
                                  << "00:00" << 7 << "No attempts to show";
}

void TestTrendsPage::chartFollowsTheChoices()
{
    QFETCH(QString, genre);
    QFETCH(QString, set);
    QFETCH(QString, length);
    QFETCH(QString, dayStart);
    QFETCH(int, rollingDays);
    QFETCH(QString, description);
    PageFixture f;
    f.page.setSamples(fourAttempts());

    f.choose("cboFiltroGenero", genre);
    f.choose("cboFiltroSerie", set);
    f.choose("cboFiltroDuracion", length);
    f.choose("cboInicioDia", dayStart);
    f.find<QSpinBox>("spnDiasMovil")->setValue(rollingDays);

    // Read right after the last choice, with no wait: each change must have been worked out by the
    // time its setter returns.
    QCOMPARE(f.description(), description);
}

void TestTrendsPage::setsAreNamedAndTheRestNumbered()
{
    PageFixture f;
    f.page.setSamples(fourAttempts());
    // Set 5 has samples and set 9 has none, so the list must also take the sets the page is told
    // of, not just those its samples name.
    f.page.setSets({setNamed(5, QStringLiteral("Mates in 2, book A")),
                    setNamed(9, QStringLiteral("Studies"))});
    f.choose("cboFiltroSerie", QStringLiteral("Mates in 2, book A"));
    // Kept to show below that a new name for the chosen set changes neither the filter nor the
    // trend.
    const QString ofTheSet = f.description();

    // The same id with another name: the set is known by its id, so the item is renamed where it
    // stands and stays chosen.
    f.page.nameSet(setNamed(5, QStringLiteral("Book A")));
    f.page.forgetSet(9);

    QComboBox* sets = f.find<QComboBox>("cboFiltroSerie");
    QStringList items;
    for (int i = 0; i < sets->count(); ++i)
        items << sets->itemText(i);
    QCOMPARE(items, (QStringList{"All attempts", "Outside any set", "Book A"}));
    QCOMPARE(sets->currentText(), QStringLiteral("Book A"));
    QVERIFY(ofTheSet.startsWith(QLatin1String("From 2026-03-30 to 2026-04-02 (days: 4)")));
    QCOMPARE(f.description(), ofTheSet);
}

void TestTrendsPage::choicesAreRememberedForTheUser()
{
    // The folder and the settings are declared outside the block, so they outlive the first page
    // and the second finds what it stored.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tavesko.conf")), QSettings::IniFormat);
    {
        TrendsPage page(&settings, nullptr);
        page.language(EnglishFlag);
        // The list goes by whole hours from midnight, so index 4 is 04:00. Each of these choices
        // differs from its default; otherwise the second page could show the right value without
        // having read it.
        page.findChild<QComboBox*>(QStringLiteral("cboInicioDia"))->setCurrentIndex(4);
        page.findChild<QSpinBox*>(QStringLiteral("spnDiasMovil"))->setValue(28);
        page.findChild<QCheckBox*>(QStringLiteral("chkMediana"))->setChecked(false);
        page.findChild<QComboBox*>(QStringLiteral("cboFiltroGenero"))->setCurrentIndex(2);
    }
    // The first page is gone by now, so the values can only have come through the settings.
    // Reading them in Spanish shows that they do not hang on the texts of one language.
    TrendsPage again(&settings, nullptr);
    again.language(SpanishFlag);

    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cboInicioDia"))->currentText(),
             QStringLiteral("04:00"));
    QCOMPARE(again.findChild<QSpinBox*>(QStringLiteral("spnDiasMovil"))->value(), 28);
    QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("chkMediana"))->isChecked());
    // A box that was never touched stays ticked, so clearing one does not clear the others.
    QVERIFY(again.findChild<QCheckBox*>(QStringLiteral("chkMejores"))->isChecked());
    // A filter is for the moment only.
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cboFiltroGenero"))->currentIndex(), 0);
    // Without a store, the defaults: the calendar's day and a week.
    TrendsPage plain(nullptr, nullptr);
    QCOMPARE(plain.findChild<QComboBox*>(QStringLiteral("cboInicioDia"))->currentText(),
             QStringLiteral("00:00"));
    QCOMPARE(plain.findChild<QSpinBox*>(QStringLiteral("spnDiasMovil"))->value(), 7);
}

void TestTrendsPage::workedOutOnlyWhenInSight()
{
    PageFixture f;
    // The fixture has already shown the page, with no samples, so the description starts from an
    // empty trend. While hidden, the page must take the new samples without working them out.
    f.page.hide();
    f.page.setSamples(fourAttempts());
    QCOMPARE(f.description(), QStringLiteral("No attempts to show"));

    f.page.show();

    // The samples held back are worked out as the page is shown, with nothing else asked of it and
    // no wait.
    QVERIFY(f.description().startsWith(QLatin1String("From 2026-03-28 to 2026-04-02 (days: 6)")));
}

// Each figure in its own colour within the panes, beside its legend; gone, legend and all, once
// its box is cleared.
void TestTrendsPage::hiddenFiguresAreNotDrawn()
{
    PageFixture f;
    f.page.setSamples(fourAttempts());
    auto* chart = f.find<TrendChart>("picTendencia");
    // Counts the pixels of exactly the figure's colour in a part of the drawn chart; softened
    // edges, blended with the background, do not count. The area is in the chart's own
    // coordinates, so this needs one image pixel for each of them.
    const auto pixelsOf = [chart](TrendFigure figure, const QRect& area) {
        const QImage image = chart->grab().toImage();
        const QColor colour = TrendChart::colourOf(figure);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    };
    // The two panes are taken once, before any box is cleared, and serve for the whole loop.
    const QRect time = chart->timeArea();
    const QRect count = chart->countArea();
    // Each box with the figure it shows and the pane that figure is drawn in: numbers of attempts
    // and shares in one, times in the other.
    const std::tuple<const char*, TrendFigure, QRect> boxes[]
        = {{"chkIntentos", TrendFigure::Attempts, count},
           {"chkMediana", TrendFigure::Median, time},
           {"chkParte", TrendFigure::ShareInTime, count},
           {"chkMovil", TrendFigure::RollingMedian, time},
           {"chkMejores", TrendFigure::Bests, time}};
    for (const auto& [name, figure, area] : boxes) {
        QVERIFY2(pixelsOf(figure, area) > 0, name);
        // More of the colour in the whole chart than in the pane means that some lies outside it,
        // which is the legend.
        QVERIFY2(pixelsOf(figure, chart->rect()) > pixelsOf(figure, area), name);
        // A cleared box stays cleared, so later figures are looked for on a chart with fewer and
        // fewer of them; each must still be there until its own box is cleared.
        f.find<QCheckBox>(name)->setChecked(false);
        QVERIFY2(pixelsOf(figure, chart->rect()) == 0, name);
    }
}

// Ten years of days, more than the chart has pixels: each column of pixels shows the most of its
// days, so the bars fill the pane's width, and the lines run across it.
void TestTrendsPage::tenYearsOfDaysFitThePanes()
{
    Trend trend;
    const QDate first(2017, 1, 1);
    // 3650 days in a chart 600 pixels wide put more than six days in each column.
    for (int i = 0; i < 3650; ++i) {
        TrendDay day;
        day.day = first.addDays(i);
        // A day in seven without attempts.
        day.attempts = i % 7 == 3 ? 0 : 5 + i % 11;
        day.solvedInTime = day.attempts / 2;
        // A day without attempts is left with no median and no share, while the rolling median
        // below has a value for every day, so its line runs without gaps.
        if (day.attempts > 0) {
            // Whole-number division: the median falls by a second every 20 days, from 300 on the
            // first day to 118 on the last. The rolling one stays ten seconds above it, so the two
            // lines do not cover each other.
            day.medianSeconds = 300 - i / 20;
            day.shareSolvedInTime = 0.5;
        }
        day.rollingMedianSeconds = 310 - i / 20;
        trend.days << day;
    }
    trend.bests = {{QDateTime(first, QTime(20, 0)), first, 250},
                   {QDateTime(first.addDays(2000), QTime(20, 0)), first.addDays(2000), 120}};
    TrendChart chart;
    chart.resize(600, 320);
    // The trend goes straight to the chart, with no page to work it out from samples.
    chart.setTrend(trend);
    const QImage image = chart.grab().toImage();
    const QRect count = chart.countArea();
    const QRect time = chart.timeArea();
    // Counts the columns of an area that hold the figure's colour at least once, which tells how
    // far across the pane it reaches, whatever its height.
    const auto columnsWith = [&image](TrendFigure figure, const QRect& area) {
        int columns = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (image.pixelColor(x, y) == TrendChart::colourOf(figure)) {
                    ++columns;
                    // One pixel is enough; going on down would count the same column again.
                    break;
                }
        return columns;
    };

    QVERIFY(columnsWith(TrendFigure::Attempts, count) > count.width() * 9 / 10);
    QVERIFY(columnsWith(TrendFigure::RollingMedian, time) > time.width() * 9 / 10);
    QVERIFY(columnsWith(TrendFigure::ShareInTime, count) > count.width() * 9 / 10);
    QVERIFY(chart.xOf(0) > count.left());
    // QRect's right() is the last column inside the rectangle, so the true edge is one further on.
    // With xOf(0) above, this keeps the first and last days inside the pane.
    QVERIFY(chart.xOf(3649) < count.right() + 1);
}

void TestTrendsPage::everyControlNamedInBothLanguages_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << EnglishFlag << "&Trends";
    QTest::newRow("Spanish") << SpanishFlag << "&Tendencias";
}

void TestTrendsPage::everyControlNamedInBothLanguages()
{
    QFETCH(int, languageFlag);
    QFETCH(QString, title);
    PageFixture f(languageFlag);
    f.page.setSamples(fourAttempts());
    // Checked together with the page, so that an access key used in both shows up as a repeat.
    SolvingStatisticsView statistics(nullptr, nullptr);
    statistics.language(languageFlag);
    statistics.show();

    QCOMPARE(f.page.title(), title);
    // A set keeps each letter once, so two controls sharing a key leave fewer than the ten
    // expected below. A control added with a key of its own raises that number.
    QSet<QString> keys;
    for (QWidget* owner : {static_cast<QWidget*>(&f.page), static_cast<QWidget*>(&statistics)})
        for (QWidget* control : owner->findChildren<QWidget*>()) {
            // Qt's own parts of a control, such as a spin box's line, are named by Qt.
            if (!control->isVisibleTo(owner) || control->objectName().isEmpty()
                || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->accessibleName().contains(u'&'), qPrintable(control->objectName()));
            // The letter after the first ampersand is the access key. It is made lower case, as
            // keys differing only in case are the same key.
            if (const auto* box = qobject_cast<QCheckBox*>(control))
                keys << box->text().section(u'&', 1).left(1).toLower();
            // A label's access key moves to its buddy, so only labels with a buddy take up a
            // letter.
            if (const auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
                keys << label->text().section(u'&', 1).left(1).toLower();
        }
    // Each its own access key, and none of the tabs' or the Close button's.
    QCOMPARE(keys.size(), 10);
    // Checked apart from the ten, as these letters belong to controls outside the two widgets. The
    // page's own tab is among them: both its titles have T as their key.
    for (const QString& taken : languageFlag == EnglishFlag ? QStringList{"a", "r", "t", "p", "c"}
                                                            : QStringList{"i", "r", "t", "s", "c"})
        QVERIFY2(!keys.contains(taken), qPrintable(taken));
}

void TestTrendsPage::solvedWithinTheLimitChosen()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tavesko.conf")), QSettings::IniFormat);
    // An attempt made without a genre gets no problem at all, so it can count in the total but
    // under no genre.
    const auto attemptOf = [](double used, AttemptResult result, std::optional<Genre> genre) {
        Attempt attempt;
        attempt.began = QDateTime(QDate(2026, 3, 29), QTime(12, 0));
        attempt.lengthSeconds = 300;
        attempt.usedSeconds = used;
        attempt.result = result;
        if (genre)
            attempt.problem = Problem{.label = QStringLiteral("1"), .genre = *genre};
        return attempt;
    };
    // At first three of the four count, all but the one over time. Mate in 2 has 100 and 250
    // seconds, so a median of 175, 2:55; the study's only attempt failed, which leaves no median
    // and 0 %. With a limit of two minutes only those of 100 and 40 seconds remain, 2 of 4.
    const QList<Attempt> attempts{attemptOf(100, AttemptResult::InTime, Genre::MateIn2),
                                  attemptOf(250, AttemptResult::InTime, Genre::MateIn2),
                                  attemptOf(320, AttemptResult::OverTime, Genre::Study),
                                  attemptOf(40, AttemptResult::InTime, std::nullopt)};
    {
        SolvingStatisticsView view(&settings, nullptr);
        view.language(EnglishFlag);
        // The view is handed a function, not figures, and calls it again with each new limit. The
        // function refers to the list above, which therefore has to outlive both views.
        view.setFigures([&attempts](double limit) { return solvingStatisticsOf(attempts, limit); });
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblResueltosDentro"))->text(),
                 QStringLiteral("3 of 4 attempts of all days (75 %)"));
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblPorGenero"))->text(),
                 QStringLiteral("By genre, failures as endless: mate in 2: median 2:55, 100 % in "
                                "time; study: median \u2014, 0 % in time"));
        // The new figures are read with no wait, so changing the limit must call the function at
        // once.
        view.findChild<QTimeEdit*>(QStringLiteral("tmeLimite"))->setTime(QTime(0, 2, 0));
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("lblResueltosDentro"))->text(),
                 QStringLiteral("2 of 4 attempts of all days (50 %)"));
    }
    // A new view on the same settings starts from the stored limit of two minutes, and its first
    // figures already use it.
    SolvingStatisticsView again(&settings, nullptr);
    again.language(SpanishFlag);
    again.setFigures([&attempts](double limit) { return solvingStatisticsOf(attempts, limit); });
    QCOMPARE(again.findChild<QTimeEdit*>(QStringLiteral("tmeLimite"))->time(), QTime(0, 2, 0));
    QCOMPARE(again.findChild<QLabel*>(QStringLiteral("lblResueltosDentro"))->text(),
             QStringLiteral("2 de 4 intentos de todos los días (50 %)"));
}

// The log window's own attempts, each solved as its outcome or result says and in the set it was
// done in, and one recorded while the page is shown.
void TestTrendsPage::logWindowShowsItsAttemptsTrend()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tavesko.conf")), QSettings::IniFormat);
    RecordingNotifier notifier;
    AttemptLog log(dir.filePath(QStringLiteral("attempts.sqlite")), &makeSqliteAttemptStore);
    // The window gets the test's own settings, so choices kept from the user's program cannot
    // alter the trend shown.
    AttemptLogWindow window(
        {.log = log, .notifier = notifier, .chooseExportFile = {}, .settings = &settings},
        EnglishFlag, nullptr);
    // Records an attempt as begun and then as changed, already ended both times. Without an
    // outcome it has no problem, and with a set id of 0 it has no place in a set.
    const auto record = [&log](QDate day, double used, AttemptResult result,
                               std::optional<Outcome> outcome, qint64 setId) {
        Attempt attempt;
        attempt.began = QDateTime(day, QTime(20, 0));
        attempt.lengthSeconds = 300;
        attempt.usedSeconds = used;
        attempt.result = result;
        if (outcome)
            attempt.problem = Problem{.label = QStringLiteral("7"), .outcome = *outcome};
        if (setId)
            attempt.setPlace = SetPlace{.setId = setId};
        log.attemptBegun(attempt);
        log.attemptChanged(attempt);
    };
    // An outcome, when given, goes before the result: 90 seconds in time but not solved is a
    // failure, and 350 seconds over time but solved counts. The times are then 200, 350 and
    // endless, so the median is 5:50 and the best 3:20, not 1:30.
    record(QDate(2026, 10, 24), 200, AttemptResult::InTime, std::nullopt, 0);
    record(QDate(2026, 10, 25), 90, AttemptResult::InTime, Outcome::NotSolved, 3);
    record(QDate(2026, 10, 27), 350, AttemptResult::OverTime, Outcome::Solved, 3);
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    window.showAndReload();
    QVERIFY(loaded.wait(5000));
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("tabPaginas"));
    auto* page = window.findChild<TrendsPage*>();
    QCOMPARE(pages->tabText(pages->indexOf(page)), QStringLiteral("&Trends"));
    pages->setCurrentWidget(page);
    auto* chart = page->findChild<TrendChart*>();

    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("From 2026-10-24 to 2026-10-27 (days: 4); attempts: 3; median of the "
                            "last days: 5:50; best time: 3:20"));
    // The first two items are all attempts and those outside any set, so index 2 is set 3. Its
    // failure and its 350 seconds give no median and a best time of 5:50.
    page->findChild<QComboBox*>(QStringLiteral("cboFiltroSerie"))->setCurrentIndex(2);
    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("From 2026-10-25 to 2026-10-27 (days: 3); attempts: 2; median of the "
                            "last days: \u2014; best time: 5:50"));
    // The new attempt belongs to the chosen set, so it must reach the chart with the filter left
    // as it is. The times become 60, 350 and endless: the median is 5:50 and the best 1:00.
    record(QDate(2026, 10, 28), 60, AttemptResult::InTime, Outcome::Solved, 3);
    // Polled, as the attempt reaches the page through the log and not within the call that records
    // it.
    QTRY_COMPARE(chart->accessibleDescription(),
                 QStringLiteral("From 2026-10-25 to 2026-10-28 (days: 4); attempts: 3; median of "
                                "the last days: 5:50; best time: 1:00"));
}

// Makes the QApplication that widgets need before any of them can be built, then runs the private
// slots in the order declared.
QTEST_MAIN(TestTrendsPage)
#include "tst_trendspage.moc"
