/*
 * Shows how many attempts were solved within a limit the user sets, and a median and in-time share
 * per genre. The figures come from a function handed to setFigures, which showFigures calls with
 * the limit in seconds. A new limit, a new language, a new function and figuresChanged all end in
 * showFigures, which writes both labels anew. Nothing is written until language has supplied the
 * texts.
 */
#include "solvingstatisticsview.h"

#include "attemptlog/attemptstatistics.h"
#include "durationtext.h"
#include "trendtexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tavesko {

namespace {

const QString LimitKey = QStringLiteral("statistics/solvedWithinSeconds");
constexpr int DefaultLimitSeconds = 300;

// Takes a share from 0 to 1 and rounds it to a whole percentage: 0.456 gives 46, set into the
// language's own pattern.
QString percentOf(double share, const QString& percent)
{
    return percent.arg(QString::number(share * 100, 'f', 0));
}

} // namespace

SolvingStatisticsView::SolvingStatisticsView(QSettings* settings, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    m_limitLabel = new QLabel(this);
    m_limitLabel->setObjectName(QStringLiteral("lblDentroDe"));
    m_limit = new QTimeEdit(this);
    m_limit->setObjectName(QStringLiteral("tmeLimite"));
    m_limit->setDisplayFormat(QStringLiteral("H:mm:ss"));
    // Keeps the limit at one second or more, so a limit of zero cannot be chosen.
    m_limit->setMinimumTime(QTime(0, 0, 1));
    m_limit->setMaximumTime(QTime(23, 59, 59));
    const int seconds = m_settings ? m_settings->value(LimitKey, DefaultLimitSeconds).toInt()
                                   : DefaultLimitSeconds;
    // The limit is stored as seconds and edited as a time of day counted from midnight: 300
    // becomes 0:05:00. It is set before the signal is connected below, so loading it neither
    // writes the setting back nor asks for figures.
    m_limit->setTime(QTime(0, 0).addSecs(seconds));
    m_limitLabel->setBuddy(m_limit);
    m_withinLimit = new QLabel(this);
    m_withinLimit->setObjectName(QStringLiteral("lblResueltosDentro"));
    m_withinLimit->setWordWrap(true);
    m_byGenre = new QLabel(this);
    m_byGenre->setObjectName(QStringLiteral("lblPorGenero"));
    m_byGenre->setWordWrap(true);

    auto* limit = new QHBoxLayout;
    limit->addWidget(m_limitLabel);
    limit->addWidget(m_limit);
    limit->addWidget(m_withinLimit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(limit);
    layout->addWidget(m_byGenre);

    connect(m_limit, &QTimeEdit::timeChanged, this, [this](QTime time) {
        // The reverse of the constructor's conversion: 0:02:30 is stored as 150. Without settings
        // the choice lives only in the widget.
        if (m_settings)
            m_settings->setValue(LimitKey, QTime(0, 0).secsTo(time));
        showFigures();
    });
}

void SolvingStatisticsView::language(int LanguageFlag)
{
    m_language = LanguageFlag;
    m_texts.clear();
    for (const TextOf<TrendText>& entry : trendTexts(LanguageFlag))
        m_texts.insert(entry.target, entry.text);
    m_limitLabel->setText(text(TrendText::WithinLimit));
    // The & marks the shortcut letter that leads to the limit through the label's buddy; it is
    // taken out so that it does not become part of the accessible name.
    m_limitLabel->setAccessibleName(QString(text(TrendText::WithinLimit)).remove(u'&'));
    m_limit->setAccessibleName(m_limitLabel->accessibleName());
    showFigures();
}

// The function is kept and called again later, so whatever it refers to must remain valid for as
// long as this view may call it.
void SolvingStatisticsView::setFigures(Figures figures)
{
    m_figures = std::move(figures);
    showFigures();
}

void SolvingStatisticsView::figuresChanged()
{
    showFigures();
}

QString SolvingStatisticsView::text(TrendText target) const
{
    return m_texts.value(target);
}

void SolvingStatisticsView::showFigures()
{
    // Said in the texts of a language, none before it is given.
    if (m_texts.isEmpty())
        return;
    // Until a function is set, default statistics stand in, and a share that is absent shows as a
    // dash.
    const SolvingStatistics figures
        = m_figures ? m_figures(QTime(0, 0).secsTo(m_limit->time())) : SolvingStatistics{};
    const QString percent = text(TrendText::Percent);
    m_withinLimit->setText(text(TrendText::SolvedWithin)
                               .arg(figures.withinLimit)
                               .arg(figures.attempts)
                               .arg(figures.shareWithinLimit
                                        ? percentOf(*figures.shareWithinLimit, percent)
                                        : QStringLiteral("\u2014")));
    QStringList genres;
    // The three values go into one arg call, so a % in an inserted text, such as the percentage,
    // is not taken for a place mark. A genre whose median is endless has no value and shows a
    // dash.
    for (const GenreStatistics& genre : figures.genres)
        genres << text(TrendText::GenreFigures)
                      .arg(genreName(genre.genre, m_language),
                           genre.medianSeconds ? durationText(*genre.medianSeconds)
                                               : QStringLiteral("\u2014"),
                           percentOf(genre.shareInTime, percent));
    m_byGenre->setText(text(TrendText::ByGenre).arg(genres.join(QStringLiteral("; "))));
    // With no genre to list, the label is hidden rather than left as a heading with nothing after
    // it.
    m_byGenre->setVisible(!genres.isEmpty());
    // The accessible names repeat the texts just set, so these lines must come after them.
    m_withinLimit->setAccessibleName(m_withinLimit->text());
    m_byGenre->setAccessibleName(m_byGenre->text());
}

} // namespace tavesko
