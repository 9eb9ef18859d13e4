#pragma once

#include "contest/problem.h"
#include "problemdialogtexts.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tavesko {

// Asks for the problem the next Start times: its label and its genre, in the main window's
// language. Enter takes what is typed, Escape leaves the next problem as it was; the label
// comes selected, so that what is typed replaces it.
class NextProblemDialog final : public QDialog {
    Q_OBJECT

public:
    NextProblemDialog(const std::optional<Problem>& next, int LanguageFlag,
                      QWidget* parent = nullptr);

    // The problem as typed, its outcome not yet marked; none when the label is left empty.
    std::optional<Problem> problem() const;

private:
    void applyText(ProblemDialogText target, const QString& text);

    QLabel* m_labelCaption = nullptr;
    QLineEdit* m_label = nullptr;
    QLabel* m_genreCaption = nullptr;
    QComboBox* m_genre = nullptr;
    QLabel* m_explanation = nullptr;
};

} // namespace tavesko
