#include "attemptsortfiltermodel.h"

#include "attempttablemodel.h"

namespace tavesko {

AttemptSortFilterModel::AttemptSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(AttemptTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // A row that changes or comes in takes its place in the order at once.
    setDynamicSortFilter(true);
}

void AttemptSortFilterModel::setDay(QDate day)
{
    m_day = LocalDay(day);
    invalidateRowsFilter();
}

bool AttemptSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!m_day)
        return true;
    const QModelIndex began
        = sourceModel()->index(sourceRow, AttemptTableModel::Began, sourceParent);
    return m_day->holds(began.data(AttemptTableModel::SortRole).toDateTime());
}

} // namespace tavesko
