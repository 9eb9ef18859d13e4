#pragma once

#include "language/texttable.h"
#include "setspagetexts.h"
#include "training/cyclefigures.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

namespace tavesko {

// A set's cycles as rows, the first first, each figure beside its change from the row above:
// total time, share solved, problems per hour and median. An open cycle shows the time it has
// left at its pace where a finished one shows when it finished.
class CycleTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Cycle,
        Began,
        Done,
        Solved,
        Share,
        Total,
        PerHour,
        Median,
        Finished,
        NextCycle,
        ColumnCount
    };
    enum Role { CycleRole = Qt::UserRole };

    explicit CycleTableModel(QObject* parent = nullptr);

    void setFigures(QList<CycleFigures> figures);
    const QList<CycleFigures>& figures() const { return m_figures; }
    // The row of the cycle of that number; none when it has none.
    std::optional<int> rowOf(int cycle) const;

    void setTexts(const QHash<SetsText, QString>& texts, int LanguageFlag);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString textOf(int row, int column) const;
    QString medianText(const std::optional<double>& median) const;
    QString text(SetsText target) const { return m_texts.value(target); }

    QList<CycleFigures> m_figures;
    QHash<SetsText, QString> m_texts;
    int m_language = EnglishFlag;
};

} // namespace tavesko
