/*
 * Fills a label field and a genre box from the problem coming next, if there is one, and turns
 * them back into a Problem on request. The widgets are made without wording; applyText then sets
 * the title, captions and explanation from the table for the language. Accepting or rejecting only
 * closes the dialog, and problem() reads the fields the same way after either.
 */
#include "nextproblemdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tavesko {

NextProblemDialog::NextProblemDialog(const std::optional<Problem>& next, int LanguageFlag,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NextProblemDialog"));
    m_label = new QLineEdit(next ? next->label : QString(), this);
    m_label->setObjectName(QStringLiteral("problemLabel"));
    // Wide enough for a source, a year and a number without scrolling.
    m_label->setMinimumWidth(m_label->fontMetrics().averageCharWidth() * 32);
    m_label->selectAll();

    m_genre = new QComboBox(this);
    m_genre->setObjectName(QStringLiteral("problemGenre"));
    for (const WordRow<Genre>& row : GenreTable)
        m_genre->addItem(genreName(row.value, LanguageFlag), QVariant::fromValue(int(row.value)));
    // Looked up by the genre's number stored with each entry rather than by position, so the
    // table's order doesn't matter. Without a next problem, a default-constructed Problem gives
    // the genre.
    m_genre->setCurrentIndex(m_genre->findData(int(next ? next->genre : Problem().genre)));

    m_labelCaption = new QLabel(this);
    m_labelCaption->setBuddy(m_label);
    m_genreCaption = new QLabel(this);
    m_genreCaption->setBuddy(m_genre);
    m_explanation = new QLabel(this);
    m_explanation->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(m_labelCaption, m_label);
    fields->addRow(m_genreCaption, m_genre);
    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at its layout's size hint, so it follows the length of the texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addWidget(m_explanation);
    layout->addWidget(buttons);

    // applyText writes through the caption pointers, so this has to follow their creation.
    for (const TextOf<ProblemDialogText>& text : problemDialogTexts(LanguageFlag))
        applyText(text.target, text.text);
    m_label->setFocus();
}

std::optional<Problem> NextProblemDialog::problem() const
{
    // Spaces around the label are dropped: " 12 " gives "12", and a label of spaces alone counts
    // as no problem.
    const QString label = m_label->text().trimmed();
    if (label.isEmpty())
        return std::nullopt;
    return Problem{.label = label, .genre = Genre(m_genre->currentData().toInt())};
}

void NextProblemDialog::applyText(ProblemDialogText target, const QString& text)
{
    switch (target) {
    case ProblemDialogText::WindowTitle:
        return setWindowTitle(text);
    case ProblemDialogText::Label:
        return m_labelCaption->setText(text);
    case ProblemDialogText::Genre:
        return m_genreCaption->setText(text);
    case ProblemDialogText::Explanation:
        return m_explanation->setText(text);
    }
}

} // namespace tavesko
