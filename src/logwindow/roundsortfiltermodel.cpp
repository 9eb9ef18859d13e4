/*
 * Sorts rounds by the values the source model gives under its sort role and, once a preset key is
 * set, lets through only the rows whose key equals it.
 */
#include "roundsortfiltermodel.h"

#include "roundtablemodel.h"

namespace tavesko {

RoundSortFilterModel::RoundSortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(RoundTableModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

void RoundSortFilterModel::setPreset(const std::optional<QString>& presetKey)
{
    m_preset = presetKey;
    invalidateRowsFilter();
}

bool RoundSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // No preset is not the same as an empty key, which is compared like another.
    if (!m_preset)
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return row.data(RoundTableModel::PresetRole).toString() == *m_preset;
}

} // namespace tavesko
