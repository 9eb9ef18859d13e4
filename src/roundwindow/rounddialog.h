#pragma once

#include "contest/round.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace tavesko {

// Chooses the round to run: one of the contests' rounds, or one's own with its number of
// problems, their genres and its length. Start accepts it.
class RoundDialog final : public QDialog {
    Q_OBJECT

public:
    explicit RoundDialog(int LanguageFlag, QWidget* parent = nullptr);

    // The round chosen, not yet begun.
    Round plan() const;

    static constexpr int MostProblems = 12;

private:
    void showChoice();
    void showProblemCount(int count);
    bool ownRoundChosen() const;

    int m_LanguageFlag;
    QComboBox* m_choice = nullptr;
    QLineEdit* m_name = nullptr;
    QSpinBox* m_problemCount = nullptr;
    QSpinBox* m_minutes = nullptr;
    QFormLayout* m_genreForm = nullptr;
    QList<QComboBox*> m_genres;
};

} // namespace tavesko
