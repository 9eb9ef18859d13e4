#pragma once

#include "attemptlog/attemptstatistics.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QSettings;
class QTimeEdit;

namespace tavesko {

enum class TrendText;

// Beneath the log's statistics, how fast the attempts of all days were solved: the share solved
// within a limit the user chooses (remembered for the user), an attempt not solved never within
// any, and per genre the median with failures as endless and the share solved in time.
class SolvingStatisticsView final : public QWidget {
    Q_OBJECT

public:
    // Without settings, the limit chosen lasts for this run.
    SolvingStatisticsView(QSettings* settings, QWidget* parent);

    // The figures for a limit, asked for again at each change of the limit and at
    // figuresChanged: a long log's are kept as its attempts change, not counted here.
    using Figures = std::function<SolvingStatistics(double limitSeconds)>;

    void language(int LanguageFlag);
    void setFigures(Figures figures);
    // The attempts changed.
    void figuresChanged();

private:
    QString text(TrendText target) const;
    void showFigures();

    QSettings* m_settings;
    QHash<TrendText, QString> m_texts;
    int m_language = 0;
    Figures m_figures;
    QLabel* m_limitLabel = nullptr;
    QTimeEdit* m_limit = nullptr;
    QLabel* m_withinLimit = nullptr;
    QLabel* m_byGenre = nullptr;
};

} // namespace tavesko
