/*
 * Lets the user narrow the attempts to a trend and hands the result to the chart. New attempts,
 * sets or words refill the lists they affect, and what can change the trend goes through
 * refreshWhenShown(), which computes at once or leaves it to showEvent while the page is hidden.
 * refresh() reads the controls by options(), has trendOf work out the trend, and gives it to the
 * chart with its words. The check boxes skip that path, as they only choose what is drawn. Stored
 * choices are restored before the controls are connected, so restoring neither writes settings nor
 * computes.
 */
#include "trendspage.h"

#include "durationtext.h"
#include "trendtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tavesko {

namespace {

const QString DayStartKey = QStringLiteral("trends/dayStartHour");
const QString RollingDaysKey = QStringLiteral("trends/rollingDays");
constexpr int DefaultRollingDays = 7;
constexpr int MostRollingDays = 3650;

// Each figure's check box: its text, its name, and its key in the settings.
struct FigureRow {
    TrendFigure figure;
    TrendText text;
    const char* objectName;
    const char* key;
};
// The rows and m_figures run in step: the boxes are made, restored, connected and named by the
// same index. Their places on the page are set apart from this, in createControls.
constexpr std::array<FigureRow, 5> FigureRows{{
    {TrendFigure::Attempts, TrendText::FigureAttempts, "chkIntentos", "trends/showAttempts"},
    {TrendFigure::Median, TrendText::FigureMedian, "chkMediana", "trends/showMedian"},
    {TrendFigure::ShareInTime, TrendText::FigureShare, "chkParte", "trends/showShare"},
    {TrendFigure::RollingMedian, TrendText::RollingOver, "chkMovil", "trends/showRolling"},
    {TrendFigure::Bests, TrendText::FigureBests, "chkMejores", "trends/showBests"},
}};

// The '&' marks the access key in a control's text but would stand as a plain character in an
// accessible name or the legend: "Me&dian" becomes "Median".
QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QLabel* buddyLabel(const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Makes the label's access key lead to the list; language() also finds the list to name
    // through it.
    label->setBuddy(buddy);
    return label;
}

QComboBox* namedCombo(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // A set's long name is cut short in the closed list, whole in the open one.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(14);
    return combo;
}

// Fills the list anew and keeps the choice while it is still offered, else the first item.
template <typename Fill>
void refill(QComboBox* combo, Fill fill)
{
    // The choice is remembered by its data, as its text changes with the language and its place
    // with the items.
    const QVariant chosen = combo->currentData();
    // Clearing and filling change the current index, and each change would start a refresh on a
    // half-filled list. As the final choice is silent too, callers ask for the refresh themselves.
    const QSignalBlocker quiet(combo);
    combo->clear();
    fill();
    // findData gives -1 for a choice no longer offered, which becomes 0, the item for all.
    combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
}

} // namespace

TrendsPage::TrendsPage(QSettings* settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("pagTendencias"));
    createControls();
    restoreChoices();
    connectControls();
}

void TrendsPage::createControls()
{
    m_genres = namedCombo("cboFiltroGenero", this);
    m_genreLabel = buddyLabel("lblFiltroGenero", m_genres, this);
    m_sets = namedCombo("cboFiltroSerie", this);
    m_setLabel = buddyLabel("lblFiltroSerie", m_sets, this);
    m_lengths = namedCombo("cboFiltroDuracion", this);
    m_lengthLabel = buddyLabel("lblFiltroDuracion", m_lengths, this);
    m_dayStarts = namedCombo("cboInicioDia", this);
    m_dayStartLabel = buddyLabel("lblInicioDia", m_dayStarts, this);
    m_rollingDays = new QSpinBox(this);
    m_rollingDays->setObjectName(QStringLiteral("spnDiasMovil"));
    m_rollingDays->setRange(1, MostRollingDays);
    for (std::size_t i = 0; i < FigureRows.size(); ++i) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(FigureRows[i].objectName));
        m_figures[i] = {FigureRows[i].figure, box};
    }
    m_chart = new TrendChart(this);
    m_chart->setObjectName(QStringLiteral("picTendencia"));

    // In a grid of two columns, so that the page stays as narrow as the log window may be.
    auto* choices = new QGridLayout;
    const std::pair<QLabel*, QComboBox*> lists[] = {{m_genreLabel, m_genres},
                                                    {m_setLabel, m_sets},
                                                    {m_lengthLabel, m_lengths},
                                                    {m_dayStartLabel, m_dayStarts}};
    for (int i = 0; i < 4; ++i) {
        // Two pairs a row, each a label and its list: i = 3 goes to row 1, its label to column 2
        // and its list to column 3.
        choices->addWidget(lists[i].first, i / 2, (i % 2) * 2);
        choices->addWidget(lists[i].second, i / 2, (i % 2) * 2 + 1);
    }
    // Column 4 is empty and takes the spare width, so the lists stay together at the left.
    choices->setColumnStretch(4, 1);
    auto* counts = new QHBoxLayout;
    // boxOf searches m_figures, so this must come after the loop that fills it; before that it
    // would find no box.
    for (const TrendFigure figure :
         {TrendFigure::Attempts, TrendFigure::Median, TrendFigure::ShareInTime})
        counts->addWidget(boxOf(figure));
    counts->addStretch();
    auto* lines = new QHBoxLayout;
    lines->addWidget(boxOf(TrendFigure::RollingMedian));
    lines->addWidget(m_rollingDays);
    lines->addWidget(boxOf(TrendFigure::Bests));
    lines->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(counts);
    layout->addLayout(lines);
    layout->addWidget(m_chart, 1);
}

QCheckBox* TrendsPage::boxOf(TrendFigure figure) const
{
    for (const FigureBox& each : m_figures)
        if (each.figure == figure)
            return each.box;
    return nullptr;
}

void TrendsPage::restoreChoices()
{
    // Without settings the fallbacks hold, and connectControls likewise stores nothing.
    const auto stored = [this](const QString& key, const QVariant& fallback) {
        return m_settings ? m_settings->value(key, fallback) : fallback;
    };
    // The hours must be in the list before one can be chosen by index.
    fillDayStarts();
    // The index is the hour itself. A stored value outside the day is held to its first or last
    // hour, and one that is no number becomes 0.
    m_dayStarts->setCurrentIndex(
        std::clamp(stored(DayStartKey, 0).toInt(), 0, DayStart::Hours - 1));
    // The spin box holds a stored value to its own range, set in createControls.
    m_rollingDays->setValue(stored(RollingDaysKey, DefaultRollingDays).toInt());
    for (std::size_t i = 0; i < FigureRows.size(); ++i)
        m_figures[i].box->setChecked(stored(QLatin1String(FigureRows[i].key), true).toBool());
}

void TrendsPage::connectControls()
{
    // Captured by copy in the handlers below, as they run long after this local has gone.
    const auto remember = [this](const QString& key, const QVariant& value) {
        if (m_settings)
            m_settings->setValue(key, value);
    };
    // The three filters are not stored, unlike the day's start, the rolling days and the figures.
    for (QComboBox* filter : {m_genres, m_sets, m_lengths})
        connect(filter, &QComboBox::currentIndexChanged, this, &TrendsPage::refreshWhenShown);
    connect(m_dayStarts, &QComboBox::currentIndexChanged, this, [this, remember](int hour) {
        remember(DayStartKey, hour);
        refreshWhenShown();
    });
    connect(m_rollingDays, &QSpinBox::valueChanged, this, [this, remember](int days) {
        remember(RollingDaysKey, days);
        refreshWhenShown();
    });
    for (std::size_t i = 0; i < FigureRows.size(); ++i)
        connect(m_figures[i].box, &QCheckBox::toggled, this, [this, remember, i](bool on) {
            remember(QLatin1String(FigureRows[i].key), on);
            // The trend does not depend on which figures are drawn, so it is not worked out again.
            showFigures();
        });
}

void TrendsPage::language(int LanguageFlag)
{
    m_language = LanguageFlag;
    m_texts.clear();
    for (const TextOf<TrendText>& entry : trendTexts(LanguageFlag))
        m_texts.insert(entry.target, entry.text);
    const std::pair<QLabel*, TrendText> labels[] = {{m_genreLabel, TrendText::Genre},
                                                    {m_setLabel, TrendText::Set},
                                                    {m_lengthLabel, TrendText::Length},
                                                    {m_dayStartLabel, TrendText::DayStart}};
    for (const auto& [label, target] : labels) {
        label->setText(text(target));
        label->setAccessibleName(withoutAccessKey(text(target)));
        // The list has no text of its own to be known by, so it takes its label's name.
        label->buddy()->setAccessibleName(label->accessibleName());
    }
    for (std::size_t i = 0; i < FigureRows.size(); ++i) {
        m_figures[i].box->setText(text(FigureRows[i].text));
        m_figures[i].box->setAccessibleName(withoutAccessKey(text(FigureRows[i].text)));
    }
    m_rollingDays->setSuffix(text(TrendText::RollingDays));
    m_rollingDays->setAccessibleName(withoutAccessKey(text(TrendText::RollingOver))
                                     + text(TrendText::RollingDays));
    m_chart->setAccessibleName(text(TrendText::Chart));
    m_chart->setToolTip(text(TrendText::Chart));
    // These lists contain words of the language and are filled anew, each keeping its choice. The
    // day's starts are digits alone and stay as they are.
    fillGenres();
    fillSets();
    fillLengths();
    refreshWhenShown();
}

QString TrendsPage::title() const
{
    return text(TrendText::Page);
}

void TrendsPage::setSamples(const QList<TrendSample>& samples)
{
    m_samples = samples;
    // Filled before the refresh, so that a chosen set or length that is gone has fallen back to
    // all by the time options() reads it. The genres do not come from the attempts.
    fillSets();
    fillLengths();
    refreshWhenShown();
}

void TrendsPage::setSets(const QList<ProblemSet>& sets)
{
    m_setNames.clear();
    for (const ProblemSet& set : sets)
        m_setNames.insert(set.id, set.name);
    fillSets();
    refreshWhenShown();
}

void TrendsPage::nameSet(const ProblemSet& set)
{
    m_setNames.insert(set.id, set.name);
    // Needs no refresh: the choice is kept by the set's id, and a name alone changes nothing in
    // the trend.
    fillSets();
}

void TrendsPage::forgetSet(qint64 id)
{
    m_setNames.remove(id);
    // A set that still has attempts stays in the list under its number. One without them goes, and
    // if it was chosen the filter falls back to all, hence the refresh.
    fillSets();
    refreshWhenShown();
}

void TrendsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The mark is cleared as it is read, so that showing the page again without a change computes
    // nothing.
    if (std::exchange(m_stale, false))
        refresh();
}

QString TrendsPage::text(TrendText target) const
{
    return m_texts.value(target);
}

void TrendsPage::fillGenres()
{
    refill(m_genres, [this] {
        // This item has no data, which options() reads as no filter; the first items of the other
        // two filters work the same way.
        m_genres->addItem(text(TrendText::AllGenres));
        for (const auto& row : GenreTable)
            m_genres->addItem(genreName(row.value, m_language), int(row.value));
    });
}

// Every set that has attempts or a name, by its name, after the choices of all and of none.
void TrendsPage::fillSets()
{
    QSet<qint64> ids(m_setNames.keyBegin(), m_setNames.keyEnd());
    for (const TrendSample& sample : m_samples)
        if (sample.setId != 0)
            ids.insert(sample.setId);
    QList<qint64> ordered(ids.begin(), ids.end());
    // In order of id, as a QSet has none of its own; a renamed set thus keeps its place.
    std::sort(ordered.begin(), ordered.end());
    refill(m_sets, [&] {
        m_sets->addItem(text(TrendText::AllSets));
        // The 0 is valid data, so it filters for attempts without a set, where the item above
        // filters nothing.
        m_sets->addItem(text(TrendText::NoSet), qint64(0));
        for (const qint64 id : ordered)
            m_sets->addItem(m_setNames.value(id, text(TrendText::SetNumber).arg(id)), id);
    });
}

// The lengths the attempts were given, shortest first.
void TrendsPage::fillLengths()
{
    // Gathered apart first: a log has hundreds of thousands of attempts and a few lengths.
    QSet<double> distinct;
    for (const TrendSample& sample : m_samples)
        distinct.insert(sample.lengthSeconds);
    QList<double> lengths(distinct.begin(), distinct.end());
    std::sort(lengths.begin(), lengths.end());
    refill(m_lengths, [&] {
        m_lengths->addItem(text(TrendText::AllLengths));
        // The data is the length itself, so the filter does not depend on how the text words it.
        for (const double length : lengths)
            m_lengths->addItem(durationText(length), length);
    });
}

void TrendsPage::fillDayStarts()
{
    for (int hour = 0; hour < DayStart::Hours; ++hour)
        m_dayStarts->addItem(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')), hour);
}

TrendOptions TrendsPage::options() const
{
    TrendOptions chosen;
    // The index can stand for the hour because the list is filled once, in order from 0, and not
    // changed after.
    chosen.dayStart = DayStart(m_dayStarts->currentIndex());
    chosen.rollingDays = m_rollingDays->value();
    if (const QVariant genre = m_genres->currentData(); genre.isValid())
        chosen.filter.genre = Genre(genre.toInt());
    if (const QVariant set = m_sets->currentData(); set.isValid())
        chosen.filter.setId = set.toLongLong();
    if (const QVariant length = m_lengths->currentData(); length.isValid())
        chosen.filter.lengthSeconds = length.toDouble();
    return chosen;
}

void TrendsPage::refreshWhenShown()
{
    // A widget is also not visible while its parent is hidden. However many changes come
    // meanwhile, they cost one computation when the page is shown.
    if (isVisible())
        refresh();
    else
        m_stale = true;
}

void TrendsPage::refresh()
{
    // Read once, so that the rolling days named in the legend are those the trend was computed
    // with.
    const TrendOptions chosen = options();
    m_chart->setTrend(trendOf(m_samples, chosen));
    m_chart->setTexts(
        {.timeAxis = text(TrendText::TimeAxis),
         .attemptsAxis = text(TrendText::AttemptsAxis),
         .shareAxis = text(TrendText::ShareAxis),
         .legend
         = {{TrendFigure::Attempts, text(TrendText::AttemptsAxis)},
            {TrendFigure::Median, withoutAccessKey(text(TrendText::FigureMedian))},
            {TrendFigure::ShareInTime, text(TrendText::ShareAxis)},
            {TrendFigure::RollingMedian, text(TrendText::LegendRolling).arg(chosen.rollingDays)},
            {TrendFigure::Bests, withoutAccessKey(text(TrendText::FigureBests))}},
         .summary = text(TrendText::ChartSummary),
         .none = text(TrendText::ChartEmpty),
         .percent = text(TrendText::Percent)});
    showFigures();
}

void TrendsPage::showFigures()
{
    QSet<TrendFigure> shown;
    for (const FigureBox& figure : m_figures)
        if (figure.box->isChecked())
            shown.insert(figure.figure);
    m_chart->setShown(shown);
}

} // namespace tavesko
