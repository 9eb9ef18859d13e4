#pragma once

#include "attemptlog/attempt.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace tavesko {

// The attempts of the log, newest first, as values: when each began, its length, the time used,
// its result, the overtime and the note. The texts are made when a view asks for them, in local
// time; a view sorts and filters through AttemptSortFilterModel on SortRole. Each change the log
// reports touches only its own rows, so that a view keeps its selection, current row and scroll.
class AttemptTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Began, Length, Used, Result, Overtime, Note, ColumnCount };
    enum Role {
        // The column's value: a QDateTime, a number of seconds, or the text of the result or note.
        SortRole = Qt::UserRole,
        IdRole,
    };

    explicit AttemptTableModel(QObject* parent = nullptr);

    // Every attempt afresh, newest first, as the log reads them.
    void setAttempts(QList<Attempt> attempts);
    // A new attempt goes in by its beginning.
    void add(const Attempt& attempt);
    // The attempt's row takes its times and result, if it still has a row.
    void update(const Attempt& attempt);
    void setNote(qint64 id, const QString& note);
    void remove(const QList<qint64>& ids);
    void restore(const QList<Attempt>& attempts);
    void clear();

    const QList<Attempt>& attempts() const { return m_attempts; }
    std::optional<qsizetype> rowOf(qint64 id) const;

    void setHeaders(const QStringList& headers);
    void setResultWords(const QHash<AttemptResult, QString>& words);
    // Off while the log cannot be written, so that no note is typed only to be lost.
    void setNotesEditable(bool editable);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // The user typed a new note for the attempt with this id.
    void noteEdited(qint64 id, const QString& note);

private:
    QString textOf(const Attempt& attempt, int column) const;
    QVariant valueOf(const Attempt& attempt, int column) const;
    void insertInOrder(const Attempt& attempt);
    void rowChanged(qsizetype row, int firstColumn, int lastColumn);

    QList<Attempt> m_attempts;
    QStringList m_headers;
    QHash<AttemptResult, QString> m_resultWords;
    bool m_notesEditable = true;
};

} // namespace tavesko
