#pragma once

#include "contest/round.h"
#include "language/texttable.h"
#include "textpool.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

namespace tavesko {

// The rounds of the log as values: each one's place within its preset as contests rank them (more
// points first; equal points, less time first), its name, when it began (local time), its points,
// the time used and its splits; the personal best of each preset marked. One's own rounds are
// ranked among themselves only by date, newest first: two of them may share neither length nor
// problems. Changes come by id and touch only the rows concerned, and the places of their preset.
class RoundTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Place, Name, Began, Points, Used, Splits, ColumnCount };
    enum Role {
        // The order a view shows the rounds in: presets in their table's order, one's own last,
        // each ranked; for the other columns the column's value.
        SortRole = Qt::UserRole,
        IdRole,
        PresetRole,
    };

    explicit RoundTableModel(QObject* parent = nullptr);

    void setRounds(QList<Round> rounds);
    void add(const Round& round);
    void update(const Round& round);
    void remove(const QList<qint64>& ids);

    const QList<Round>& rounds() const { return m_rounds; }
    std::optional<qsizetype> rowOf(qint64 id) const;
    // The rounds in the order shown when no header is clicked.
    QList<Round> inOrder() const;
    bool isBest(qint64 id) const { return m_best.contains(id); }

    // The headings, the "%1, personal best" text of a best place, and the language of points and
    // preset names.
    void setTexts(const QStringList& headers, const QString& bestPlace, int LanguageFlag);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Round held(const Round& round);
    void rank();
    void everyRowChanged();
    QString textOf(const Round& round, int column) const;
    QVariant valueOf(const Round& round, int column) const;

    QList<Round> m_rounds;
    TextPool m_texts;
    // Each round's place within its preset, from 1, and its preset's place among the presets.
    QHash<qint64, int> m_place;
    QHash<qint64, int> m_group;
    QSet<qint64> m_best;
    QStringList m_headers;
    QString m_bestPlace;
    int m_language = EnglishFlag;
};

// A round's name in the language: a preset's as the table has it, one's own as it was given.
QString roundName(const Round& round, int LanguageFlag);
// Points as contests write them: up to two decimals, in the language's decimal mark.
QString pointsShown(double points, int LanguageFlag);

} // namespace tavesko
