/*
 * Shows the comparison of a set's cycle with the one before it as a flat table, one row to a
 * problem. setComparison replaces the data and setTexts the words and language; each tells the
 * views, which then ask headerData and data again. data answers with the text of a cell or, for
 * SortRole, with a typed value, so that sorting does not depend on the wording. The two may come
 * in either order, as headers stay empty until there are texts.
 */
#include "comparisontablemodel.h"

#include "attemptlog/attemptresult.h"
#include "cyclefiguretext.h"
#include "durationtext.h"

#include <QBrush>
#include <QColor>
#include <limits>

namespace tavesko {

namespace {

// A time not solved sorts after every solved one, and one not done after both.
constexpr double NotSolvedKey = std::numeric_limits<double>::max() / 2;
constexpr double NotDoneKey = std::numeric_limits<double>::max();

double sortKeyOf(const std::optional<ProblemTime>& time)
{
    if (!time)
        return NotDoneKey;
    return time->solved ? time->usedSeconds : NotSolvedKey + time->usedSeconds;
}

// The better changes in the colour of an attempt in time, the worse in that of one over time.
std::optional<quint32> colourOf(ProblemChange change)
{
    switch (change) {
    case ProblemChange::Faster:
    case ProblemChange::NewlySolved:
        return resultRow(AttemptResult::InTime).rgb;
    case ProblemChange::Slower:
    case ProblemChange::NoLongerSolved:
        return resultRow(AttemptResult::OverTime).rgb;
    // Without a colour of its own, data returns an empty value and the view draws the text in its
    // usual one.
    default:
        return std::nullopt;
    }
}

} // namespace

ComparisonTableModel::ComparisonTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void ComparisonTableModel::setComparison(CycleComparison comparison)
{
    beginResetModel();
    m_comparison = std::move(comparison);
    endResetModel();
    // These two headers carry cycle numbers, so they change with the data. The signal takes a
    // first and a last section, so Now must stand before Before among the columns.
    Q_EMIT headerDataChanged(Qt::Horizontal, Now, Before);
}

// The cells hold words and genre names too, so they are announced along with the headers. No reset
// is made, which lets views keep their selection. An empty table has no last cell to name, hence
// the test.
void ComparisonTableModel::setTexts(const QHash<SetsText, QString>& texts, int LanguageFlag)
{
    m_texts = texts;
    m_language = LanguageFlag;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int ComparisonTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_comparison.problems.size());
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the present comparison, which may be shorter than an earlier one.
    // An unknown column needs no check, as textOf and sortValueOf answer it with an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProblemComparison& problem = m_comparison.problems.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return textOf(problem, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Position || index.column() == Now || index.column() == Before
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // Only the word for the change is coloured; the row's other cells keep the view's colour.
        if (const auto rgb = colourOf(problem.change); rgb && index.column() == Change)
            return QBrush(QColor::fromRgb(*rgb));
        return {};
    case SortRole:
        return sortValueOf(problem, index.column());
    default:
        return {};
    }
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Asked by a view before the texts come.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || m_texts.isEmpty())
        return {};
    switch (section) {
    case Position:
        return text(SetsText::ColumnPosition);
    case Label:
        return text(SetsText::ColumnProblem);
    case GenreName:
        return text(SetsText::ColumnGenre);
    case Now:
        return text(SetsText::ColumnCycleNumber).arg(m_comparison.cycle);
    // In cycle 3 the two headers name cycles 3 and 2. Cycle 1 has none before it, so the header
    // then takes a text without a number.
    case Before:
        return m_comparison.cycle > 1
                   ? text(SetsText::ColumnCycleNumber).arg(m_comparison.cycle - 1)
                   : text(SetsText::ColumnCycleBefore);
    case Change:
        return text(SetsText::ColumnChange);
    default:
        return {};
    }
}

// A problem not done in the cycle leaves its cell empty, while one tried but not solved still
// shows its time, set within words that say so.
QString ComparisonTableModel::timeText(const std::optional<ProblemTime>& time) const
{
    if (!time)
        return {};
    const QString used = durationText(time->usedSeconds);
    return time->solved ? used : text(SetsText::NotSolvedTime).arg(used);
}

// The gain is added only for a change in speed, and only if there is one to give. Passing both
// texts in one arg call keeps a percent sign in the word from being taken for a marker.
QString ComparisonTableModel::changeShown(const ProblemComparison& problem) const
{
    const QString word = text(changeText(problem.change));
    const auto gain = problem.gainSeconds();
    if ((problem.change == ProblemChange::Faster || problem.change == ProblemChange::Slower)
        && gain)
        return QStringLiteral("%1, %2").arg(word, signedDurationText(*gain));
    return word;
}

QString ComparisonTableModel::textOf(const ProblemComparison& problem, int column) const
{
    switch (column) {
    case Position:
        // Positions count from 0 and are shown from 1; sortValueOf returns them as they are, which
        // gives the same order.
        return QString::number(problem.position + 1);
    case Label:
        return problem.problem.label;
    case GenreName:
        return genreName(problem.problem.genre, m_language);
    case Now:
        return timeText(problem.now);
    case Before:
        return timeText(problem.before);
    case Change:
        return changeShown(problem);
    default:
        return {};
    }
}

QVariant ComparisonTableModel::sortValueOf(const ProblemComparison& problem, int column) const
{
    switch (column) {
    case Position:
        return problem.position;
    case Label:
        return problem.problem.label;
    case GenreName:
        // The genre sorts by its value in the enum, so the order stays the same in every language.
        return static_cast<int>(problem.problem.genre);
    case Now:
        return sortKeyOf(problem.now);
    case Before:
        return sortKeyOf(problem.before);
    // Places lie 1e9 apart, far more than a gain in seconds comes to, so the groups do not mix: at
    // place 2, a gain of -12.5 gives 1,999,999,987.5 and a missing one 2,000,000,000.
    case Change:
        // The change's place in its list, then the gain within it, the most faster first.
        return static_cast<int>(problem.change) * 1e9 + problem.gainSeconds().value_or(0.0);
    default:
        return {};
    }
}

} // namespace tavesko
