#pragma once

#include "training/problemset.h"
#include "training/trend.h"
#include "training/trendsample.h"
#include "trendchart.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSettings;
class QSpinBox;

namespace tavesko {

enum class TrendText;

// The log window's page of trends: the chart of the figures per day, kept to a genre, a set or a
// length, with the hour the user's day starts, the days of the rolling median and the figures
// drawn, those three remembered for the user. The trend is worked out only while the page is in
// sight, so that a log that changes while another page is shown costs nothing here.
class TrendsPage final : public QWidget {
    Q_OBJECT

public:
    // Without settings, the choices last for this run.
    TrendsPage(QSettings* settings, QWidget* parent);

    void language(int LanguageFlag);
    // The tab's title, in the language last given.
    QString title() const;
    // Every attempt's sample, in any order.
    void setSamples(const QList<TrendSample>& samples);
    // The sets the log keeps, named in the set filter.
    void setSets(const QList<ProblemSet>& sets);
    void nameSet(const ProblemSet& set);
    void forgetSet(qint64 id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct FigureBox {
        TrendFigure figure;
        QCheckBox* box;
    };

    void createControls();
    QCheckBox* boxOf(TrendFigure figure) const;
    void restoreChoices();
    void connectControls();
    QString text(TrendText target) const;
    void fillGenres();
    void fillSets();
    void fillLengths();
    void fillDayStarts();
    TrendOptions options() const;
    void refreshWhenShown();
    void refresh();
    void showFigures();

    QSettings* m_settings;
    QHash<TrendText, QString> m_texts;
    int m_language = 0;
    QList<TrendSample> m_samples;
    QHash<qint64, QString> m_setNames;
    // The samples changed while the page was out of sight.
    bool m_stale = false;

    QLabel* m_genreLabel = nullptr;
    QComboBox* m_genres = nullptr;
    QLabel* m_setLabel = nullptr;
    QComboBox* m_sets = nullptr;
    QLabel* m_lengthLabel = nullptr;
    QComboBox* m_lengths = nullptr;
    QLabel* m_dayStartLabel = nullptr;
    QComboBox* m_dayStarts = nullptr;
    QSpinBox* m_rollingDays = nullptr;
    std::array<FigureBox, 5> m_figures{};
    TrendChart* m_chart = nullptr;
};

} // namespace tavesko
