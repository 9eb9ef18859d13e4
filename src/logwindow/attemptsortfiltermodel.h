#pragma once

#include "localday.h"

#include <QDate>
#include <QSortFilterProxyModel>
#include <optional>

namespace tavesko {

// The attempts in the order a view asks for, on their values (AttemptTableModel::SortRole), never
// on the texts shown; with a day given, only the attempts that began on that local day.
class AttemptSortFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit AttemptSortFilterModel(QObject* parent = nullptr);

    // Only the attempts of that day from now on; none for an invalid date.
    void setDay(QDate day);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::optional<LocalDay> m_day;
};

} // namespace tavesko
