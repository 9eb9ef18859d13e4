#pragma once

#include "attemptlog/attempt.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

namespace tavesko {

// The attempts as the log window's table shows them, newest first: when each began, its length,
// the time used, its result, the overtime and the note, the note alone editable in place.
class AttemptTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Began, Length, Used, Result, Overtime, Note, ColumnCount };

    explicit AttemptTableModel(QObject* parent = nullptr);

    void setAttempts(QList<Attempt> attempts);
    const QList<Attempt>& attempts() const { return m_attempts; }
    void setHeaders(const QStringList& headers);
    // The result words as the window shows them.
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

    QList<Attempt> m_attempts;
    QStringList m_headers;
    QHash<AttemptResult, QString> m_resultWords;
    bool m_notesEditable = true;
};

} // namespace tavesko
