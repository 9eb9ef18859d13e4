#pragma once

#include "attemptlog/attempt.h"

#include <QHash>
#include <QList>
#include <QWidget>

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

    void language(int LanguageFlag);
    void setAttempts(const QList<Attempt>& attempts);

private:
    QString text(TrendText target) const;
    void showFigures();

    QSettings* m_settings;
    QHash<TrendText, QString> m_texts;
    int m_language = 0;
    QList<Attempt> m_attempts;
    QLabel* m_limitLabel = nullptr;
    QTimeEdit* m_limit = nullptr;
    QLabel* m_withinLimit = nullptr;
    QLabel* m_byGenre = nullptr;
};

} // namespace tavesko
