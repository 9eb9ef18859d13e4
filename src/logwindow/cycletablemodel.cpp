/*
 * Answers a Qt view's questions about a list of cycle figures: cell texts, headers, alignment and
 * the cycle's number. setFigures swaps the whole list inside a model reset, and data passes a
 * cell's text on to textOf, which reads the cycle's own row and the row above it for the change.
 * The order of the list therefore decides what each change is measured against. Until setTexts has
 * been called, the texts looked up by SetsText are empty.
 */
#include "cycletablemodel.h"

#include "cyclefiguretext.h"
#include "durationtext.h"

#include <array>

namespace tavesko {

namespace {

// Kept in the order of the Column enum, since headerData takes a section as an index here. A
// missing entry at the end would still compile and show the wrong header.
constexpr std::array<SetsText, CycleTableModel::ColumnCount> Headers{
    SetsText::ColumnCycle,    SetsText::ColumnBegan,  SetsText::ColumnDone,
    SetsText::ColumnSolved,   SetsText::ColumnShare,  SetsText::ColumnTotal,
    SetsText::ColumnPerHour,  SetsText::ColumnMedian, SetsText::ColumnFinished,
    SetsText::ColumnNextCycle};

QString withChange(const QString& figure, const QString& change)
{
    return change.isEmpty() ? figure : QStringLiteral("%1 (%2)").arg(figure, change);
}

QString localMinute(const QDateTime& moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

CycleTableModel::CycleTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CycleTableModel::setFigures(QList<CycleFigures> figures)
{
    // The swap has to stay between the two calls: views drop their indexes and selection on a
    // reset, and would otherwise ask for rows that are gone.
    beginResetModel();
    m_figures = std::move(figures);
    endResetModel();
}

std::optional<int> CycleTableModel::rowOf(int cycle) const
{
    for (qsizetype row = 0; row < m_figures.size(); ++row)
        if (m_figures.at(row).cycle == cycle)
            return static_cast<int>(row);
    return std::nullopt;
}

void CycleTableModel::setTexts(const QHash<SetsText, QString>& texts, int LanguageFlag)
{
    m_texts = texts;
    m_language = LanguageFlag;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // An empty table has no last row: index(-1, ...) would be invalid, so only the headers are
    // announced.
    if (!m_figures.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int CycleTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows; without this a view could take each
    // cell for a table of its own.
    return parent.isValid() ? 0 : static_cast<int>(m_figures.size());
}

int CycleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CycleTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_figures.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return textOf(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return index.column() == Began || index.column() == Finished || index.column() == NextCycle
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case CycleRole:
        // Given for any column, so a row can be traced to its cycle number; rowOf goes the other
        // way.
        return m_figures.at(index.row()).cycle;
    default:
        return {};
    }
}

QVariant CycleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= ColumnCount)
        return {};
    return text(Headers.at(static_cast<std::size_t>(section)));
}

QString CycleTableModel::medianText(const std::optional<double>& median) const
{
    return median ? durationText(*median) : text(SetsText::NotReached);
}

// Each change is against the row above, the cycle before; none where either figure is missing.
QString CycleTableModel::textOf(int row, int column) const
{
    const CycleFigures& figures = m_figures.at(row);
    const CycleFigures* before = row > 0 ? &m_figures.at(row - 1) : nullptr;
    switch (column) {
    case Cycle:
        return QString::number(figures.cycle);
    case Began:
        return localMinute(figures.began);
    case Done:
        return text(SetsText::DoneOf).arg(figures.done).arg(figures.problems);
    case Solved:
        return QString::number(figures.solved);
    case Share: {
        const auto share = figures.shareSolved();
        if (!share)
            return {};
        const auto earlier = before ? before->shareSolved() : std::nullopt;
        // The change is in percentage points and is rounded apart from the shares: 0.604 then
        // 0.616 shows "62% (+1)" under "60%", as the difference is 1.2 points.
        return withChange(shareText(*share, m_language),
                          earlier ? signedWholeText((*share - *earlier) * 100.0) : QString());
    }
    case Total:
        return withChange(durationText(figures.totalSeconds),
                          before ? signedDurationText(figures.totalSeconds - before->totalSeconds)
                                 : QString());
    case PerHour: {
        const auto perHour = figures.problemsPerHour();
        if (!perHour)
            return {};
        const auto earlier = before ? before->problemsPerHour() : std::nullopt;
        return withChange(oneDecimalText(*perHour, m_language),
                          earlier ? signedDecimalText(*perHour - *earlier, m_language) : QString());
    }
    case Median:
        // With nothing done the cell stays blank; the NotReached text is kept for a cycle with
        // problems done but no median yet.
        if (figures.done == 0)
            return {};
        return withChange(medianText(figures.medianSeconds),
                          before && figures.medianSeconds && before->medianSeconds
                              ? signedDurationText(*figures.medianSeconds - *before->medianSeconds)
                              : QString());
    case Finished:
        // The finishing moment wins over the estimate, and a cycle with neither leaves the cell
        // blank.
        if (figures.finished)
            return localMinute(*figures.finished);
        if (figures.secondsToFinish)
            return text(SetsText::ToFinish).arg(durationText(*figures.secondsToFinish));
        return {};
    case NextCycle:
        return figures.nextCycle.toString(Qt::ISODate);
    default:
        return {};
    }
}

} // namespace tavesko
