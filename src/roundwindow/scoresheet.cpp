/*
 * Builds one grid row for each problem of a round, with its split, a points field and an outcome
 * box, and reads the fields back into a copy of the round. A change in either kind of field leads
 * to showChange(), which rebuilds the round through round(), rewrites the total and emits
 * scoresChanged. What is typed lives in the fields alone, while m_round keeps the values the sheet
 * opened with. m_points and m_outcomes run parallel to the round's problems, so one index means
 * the same problem in all three.
 */
#include "scoresheet.h"

#include "contest/genre.h"
#include "contest/outcome.h"
#include "pointstext.h"
#include "roundwindowtexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <array>

namespace tavesko {

namespace {

enum Column { ProblemColumn, SplitColumn, PointsColumn, OutcomeColumn };

// The choices of each outcome box, in this order. An outcome left out here would not be found by
// findData() in addProblemRow(), and its box would open with nothing selected.
constexpr std::array AllOutcomes{Outcome::NotMarked, Outcome::Solved, Outcome::NotSolved};

// Lets through only what is, or can still become, points: a key that would make a fourth
// decimal or more than 5 changes nothing.
class PointsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        if (!isPointsPrefix(input))
            return Invalid;
        // An empty field is acceptable too, so that a problem can stay without points.
        return pointsFromText(input) || input.isEmpty() ? Acceptable : Intermediate;
    }
};

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

ScoreSheet::ScoreSheet(const Round& round, int LanguageFlag, QWidget* parent)
    : QDialog(parent)
    , m_round(round)
    , m_LanguageFlag(LanguageFlag)
{
    setObjectName(QStringLiteral("ScoreSheet"));
    setWindowTitle(roundText(RoundText::SheetTitle, LanguageFlag));

    // The three texts go into one arg() call, so a "%2" inside the round's name is not taken for a
    // place to fill.
    auto* title = new QLabel(
        roundText(RoundText::SheetHeading, LanguageFlag)
            .arg(round.name, roundTimeText(round.usedSeconds), roundTimeText(round.lengthSeconds)),
        this);
    title->setObjectName(QStringLiteral("heading"));

    m_grid = new QGridLayout;
    m_grid->addWidget(heading(roundText(RoundText::Problem, LanguageFlag), this), 0, ProblemColumn);
    m_grid->addWidget(heading(roundText(RoundText::Split, LanguageFlag), this), 0, SplitColumn);
    m_grid->addWidget(heading(roundText(RoundText::Points, LanguageFlag), this), 0, PointsColumn);
    m_grid->addWidget(heading(roundText(RoundText::Outcome, LanguageFlag), this), 0, OutcomeColumn);
    for (qsizetype i = 0; i < round.problems.size(); ++i)
        addProblemRow(i, round.problems.at(i));

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("total"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(roundText(RoundText::Save, LanguageFlag),
                                           QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(m_grid);
    layout->addWidget(m_total);
    layout->addWidget(buttons);
    // Shows the total of the points the round came with. It has to follow the rows and m_total, as
    // it reads the first and writes the second.
    showChange();
    if (!m_points.isEmpty())
        m_points.front()->setFocus();
}

void ScoreSheet::addProblemRow(qsizetype position, const RoundProblem& problem)
{
    // Row 0 holds the headings, so position 0 goes to row 1, and its fields are named "points1"
    // and "outcome1".
    const int row = int(position) + 1;
    auto* name
        = new QLabel(QStringLiteral("%1. %2").arg(problem.problem.label,
                                                  genreName(problem.problem.genre, m_LanguageFlag)),
                     this);
    auto* split = new QLabel(problem.splitSeconds ? roundTimeText(*problem.splitSeconds)
                                                  : roundText(RoundText::NotDone, m_LanguageFlag),
                             this);
    split->setObjectName(QStringLiteral("split%1").arg(row));

    auto* points = new QLineEdit(this);
    points->setObjectName(QStringLiteral("points%1").arg(row));
    points->setValidator(new PointsValidator(points));
    points->setToolTip(roundText(RoundText::PointsTip, m_LanguageFlag));
    points->setAccessibleName(name->text() + QLatin1Char(' ')
                              + roundText(RoundText::Points, m_LanguageFlag));
    if (problem.points)
        points->setText(pointsText(*problem.points, m_LanguageFlag));
    // Connected only after the stored points are set: showChange() reads a field for every
    // problem, and until all rows are built the lists are too short for that and m_total is still
    // null. The outcome box below waits for the same reason, since filling it also changes its
    // index.
    connect(points, &QLineEdit::textChanged, this, &ScoreSheet::showChange);

    auto* outcome = new QComboBox(this);
    outcome->setObjectName(QStringLiteral("outcome%1").arg(row));
    // The outcome's number is stored with the item, and round() casts it back, so neither the
    // shown text nor the item's position matters.
    for (Outcome each : AllOutcomes)
        outcome->addItem(outcomeName(each, m_LanguageFlag), int(each));
    outcome->setCurrentIndex(outcome->findData(int(problem.problem.outcome)));
    connect(outcome, &QComboBox::currentIndexChanged, this, &ScoreSheet::showChange);
    outcome->setAccessibleName(name->text() + QLatin1Char(' ')
                               + roundText(RoundText::Outcome, m_LanguageFlag));

    m_grid->addWidget(name, row, ProblemColumn);
    m_grid->addWidget(split, row, SplitColumn);
    m_grid->addWidget(points, row, PointsColumn);
    m_grid->addWidget(outcome, row, OutcomeColumn);
    m_points.append(points);
    m_outcomes.append(outcome);
}

void ScoreSheet::showChange()
{
    const Round scored = round();
    m_total->setText(roundText(RoundText::Total, m_LanguageFlag)
                         .arg(pointsText(scored.points(), m_LanguageFlag)));
    Q_EMIT scoresChanged(scored);
}

// Starts from the round the sheet was given, so splits, times and name pass through unchanged.
// Text that is not yet points, which the validator calls Intermediate, gives the problem no
// points.
Round ScoreSheet::round() const
{
    Round scored = m_round;
    for (qsizetype i = 0; i < scored.problems.size(); ++i) {
        RoundProblem& problem = scored.problems[i];
        problem.points = pointsFromText(m_points.at(i)->text());
        problem.problem.outcome = Outcome(m_outcomes.at(i)->currentData().toInt());
    }
    return scored;
}

} // namespace tavesko
