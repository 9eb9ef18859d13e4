#pragma once

#include "language/texttable.h"
#include "setspagetexts.h"
#include "training/cyclecomparison.h"

#include <QAbstractTableModel>
#include <QHash>

namespace tavesko {

// Each problem of a set in one cycle against the cycle before: its place, label and genre, both
// times (marked when not solved) and the change, coloured as it went. A view sorts it on the raw
// values of SortRole: the changes in their own order, then by how much faster.
class ComparisonTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Position, Label, GenreName, Now, Before, Change, ColumnCount };
    enum Role { SortRole = Qt::UserRole };

    explicit ComparisonTableModel(QObject* parent = nullptr);

    void setComparison(CycleComparison comparison);

    void setTexts(const QHash<SetsText, QString>& texts, int LanguageFlag);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString textOf(const ProblemComparison& problem, int column) const;
    QString timeText(const std::optional<ProblemTime>& time) const;
    QString changeShown(const ProblemComparison& problem) const;
    QVariant sortValueOf(const ProblemComparison& problem, int column) const;
    QString text(SetsText target) const { return m_texts.value(target); }

    CycleComparison m_comparison;
    QHash<SetsText, QString> m_texts;
    int m_language = EnglishFlag;
};

} // namespace tavesko
