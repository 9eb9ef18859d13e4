#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

namespace tavesko {

// The rounds in the order a view asks for, on their values (RoundTableModel::SortRole): by place
// within each preset until a header is clicked; with a preset given, only its rounds (the empty
// key: one's own).
class RoundSortFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit RoundSortFilterModel(QObject* parent = nullptr);

    // None shows every round.
    void setPreset(const std::optional<QString>& presetKey);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::optional<QString> m_preset;
};

} // namespace tavesko
