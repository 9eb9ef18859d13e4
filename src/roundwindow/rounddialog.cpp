/*
 * Builds a Round from either a preset or fields the user fills in. Choosing an entry in the round
 * box runs showChoice, which copies a preset into the fields and locks them, or unlocks them for
 * one's own round. A change of the problem count runs showProblemCount, which adds or removes
 * genre rows. plan() reads the choice and the rows back, so m_genres must match the rows of
 * m_genreForm one to one.
 */
#include "rounddialog.h"

#include "contest/genre.h"
#include "contest/roundpreset.h"
#include "roundwindowtexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace tavesko {

namespace {

// A new row starts at the first entry. A genre used by a preset has to be listed, since findData
// gives -1 for one that isn't and the box would show nothing.
constexpr std::array AllGenres{Genre::MateIn2,  Genre::MateIn3,  Genre::MateInN, Genre::Study,
                               Genre::Helpmate, Genre::Selfmate, Genre::Other};

QComboBox* genreBox(int LanguageFlag, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (Genre genre : AllGenres)
        box->addItem(genreName(genre, LanguageFlag), int(genre));
    return box;
}

} // namespace

RoundDialog::RoundDialog(int LanguageFlag, QWidget* parent)
    : QDialog(parent)
    , m_LanguageFlag(LanguageFlag)
{
    setObjectName(QStringLiteral("RoundDialog"));
    setWindowTitle(roundText(RoundText::ChooseTitle, LanguageFlag));

    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("round"));
    for (const RoundPreset& preset : roundPresets())
        m_choice->addItem(presetName(preset, LanguageFlag), preset.key.toString());
    // The empty key marks one's own round, which is what ownRoundChosen tests, so a preset's key
    // must not be empty.
    m_choice->addItem(roundText(RoundText::OwnRound, LanguageFlag), QString());

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_problemCount = new QSpinBox(this);
    m_problemCount->setObjectName(QStringLiteral("problems"));
    m_problemCount->setRange(1, MostProblems);
    m_minutes = new QSpinBox(this);
    m_minutes->setObjectName(QStringLiteral("minutes"));
    m_minutes->setRange(1, 24 * 60);

    auto* form = new QFormLayout;
    form->addRow(roundText(RoundText::Round, LanguageFlag), m_choice);
    form->addRow(roundText(RoundText::Name, LanguageFlag), m_name);
    form->addRow(roundText(RoundText::ProblemCount, LanguageFlag), m_problemCount);
    form->addRow(roundText(RoundText::LengthMinutes, LanguageFlag), m_minutes);
    m_genreForm = new QFormLayout;

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(roundText(RoundText::Start, LanguageFlag),
                                            QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("start"));
    start->setDefault(true);
    buttons->addButton(roundText(RoundText::Cancel, LanguageFlag), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(m_genreForm);
    layout->addWidget(buttons);

    // Connected before the defaults are set, because the change of the count to 3 is what makes
    // the first three genre rows.
    connect(m_choice, &QComboBox::currentIndexChanged, this, &RoundDialog::showChoice);
    connect(m_problemCount, &QSpinBox::valueChanged, this, &RoundDialog::showProblemCount);
    m_name->setText(roundText(RoundText::OwnRoundName, LanguageFlag));
    m_problemCount->setValue(3);
    m_minutes->setValue(30);
    // The box took its first entry as current while being filled, before the connection, so this
    // first call is made by hand.
    showChoice();
    m_choice->setFocus();
}

bool RoundDialog::ownRoundChosen() const
{
    return m_choice->currentData().toString().isEmpty();
}

// A contest's round shows what it is made of and cannot be changed; one's own can.
void RoundDialog::showChoice()
{
    const bool own = ownRoundChosen();
    for (QWidget* field : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_problemCount),
                           static_cast<QWidget*>(m_minutes)})
        field->setEnabled(own);
    // The count, minutes and genres of a preset shown before stay in place as a start for one's
    // own round.
    if (own) {
        for (QComboBox* genre : m_genres)
            genre->setEnabled(true);
        return;
    }
    const RoundPreset* preset = presetOf(m_choice->currentData().toString());
    m_problemCount->setValue(int(preset->genres.size()));
    m_minutes->setValue(preset->lengthSeconds / 60);
    // setValue signals only a change and keeps within the range, so the rows are matched to the
    // preset directly before the loop indexes its genres.
    showProblemCount(int(preset->genres.size()));
    for (qsizetype i = 0; i < m_genres.size(); ++i) {
        m_genres.at(i)->setCurrentIndex(
            m_genres.at(i)->findData(int(preset->genres[std::size_t(i)])));
        m_genres.at(i)->setEnabled(false);
    }
}

void RoundDialog::showProblemCount(int count)
{
    while (m_genres.size() > count) {
        // removeRow also deletes the caption and the box, so the pointer leaves the list at once.
        // Going from 4 rows to 2 removes row 3, then row 2.
        m_genreForm->removeRow(int(m_genres.size()) - 1);
        m_genres.removeLast();
    }
    while (m_genres.size() < count) {
        QComboBox* genre = genreBox(m_LanguageFlag, this);
        genre->setObjectName(QStringLiteral("genre%1").arg(m_genres.size() + 1));
        genre->setEnabled(ownRoundChosen());
        m_genreForm->addRow(
            roundText(RoundText::ProblemGenre, m_LanguageFlag).arg(m_genres.size() + 1), genre);
        // Tab goes through the genres in order, before the buttons made ahead of them.
        setTabOrder(m_genres.isEmpty() ? static_cast<QWidget*>(m_minutes) : m_genres.back(), genre);
        // Appended last, as the number and the tab order above rely on the list without the new
        // box: with two rows present it becomes genre3.
        m_genres.append(genre);
    }
}

Round RoundDialog::plan() const
{
    Round round;
    const bool own = ownRoundChosen();
    round.presetKey = m_choice->currentData().toString();
    round.name = own ? m_name->text().trimmed() : m_choice->currentText();
    if (round.name.isEmpty())
        round.name = roundText(RoundText::OwnRoundName, m_LanguageFlag);
    // A preset's length is taken from the preset itself, as the minutes field holds only whole
    // minutes within its range.
    round.lengthSeconds
        = own ? m_minutes->value() * 60.0 : double(presetOf(round.presetKey)->lengthSeconds);
    for (qsizetype i = 0; i < m_genres.size(); ++i) {
        RoundProblem problem;
        problem.problem.label = QString::number(i + 1);
        problem.problem.genre = Genre(m_genres.at(i)->currentData().toInt());
        round.problems.append(problem);
    }
    return round;
}

} // namespace tavesko
