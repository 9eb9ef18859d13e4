#pragma once

#include "contest/round.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tavesko {

// Takes each problem's points (0 to 5, two decimals) and outcome once a round has ended, from
// the keyboard: Tab goes from field to field, Enter saves. Escape leaves it too, and what was
// typed is kept all the same: round() reads the fields however the sheet was left.
class ScoreSheet final : public QDialog {
    Q_OBJECT

public:
    ScoreSheet(const Round& round, int LanguageFlag, QWidget* parent = nullptr);

    // The round with the points and outcomes as they stand in the fields.
    Round round() const;

Q_SIGNALS:
    // A field was changed: the round as round() now gives it.
    void scoresChanged(const tavesko::Round& round);

private:
    void addProblemRow(qsizetype position, const RoundProblem& problem);
    void showChange();

    Round m_round;
    int m_LanguageFlag;
    QList<QLineEdit*> m_points;
    QList<QComboBox*> m_outcomes;
    QLabel* m_total = nullptr;
    QGridLayout* m_grid = nullptr;
};

} // namespace tavesko
