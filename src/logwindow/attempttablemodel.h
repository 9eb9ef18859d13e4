#pragma once

#include "attemptlog/attempt.h"
#include "language/texttable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace tavesko {

// The attempts of the log, newest first, as values: when each began, its length, the time used,
// its result, the overtime, its problem's label, genre and outcome (empty without a problem) and
// the note. The texts are made when a view asks for them, in local
// time; a view sorts and filters through AttemptSortFilterModel on SortRole. Each change the log
// reports touches only its own rows, so that a view keeps its selection, current row and scroll.
class AttemptTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Began,
        Length,
        Used,
        Result,
        Overtime,
        ProblemLabel,
        ProblemGenre,
        ProblemOutcome,
        Note,
        ColumnCount
    };
    enum Role {
        // The column's value: a QDateTime, a number of seconds, the text of the result, label or
        // note, or the genre's or outcome's place in its table.
        SortRole = Qt::UserRole,
        IdRole,
    };

    explicit AttemptTableModel(QObject* parent = nullptr);

    // Every attempt afresh, newest first, as the log reads them.
    void setAttempts(QList<Attempt> attempts);
    // A new attempt goes in by its beginning.
    void add(const Attempt& attempt);
    // The attempt's row takes its times, result and problem, if it still has a row.
    void update(const Attempt& attempt);
    void setNote(qint64 id, const QString& note);
    void setProblem(qint64 id, const std::optional<Problem>& problem);
    void remove(const QList<qint64>& ids);
    void restore(const QList<Attempt>& attempts);
    void clear();

    const QList<Attempt>& attempts() const { return m_attempts; }
    std::optional<qsizetype> rowOf(qint64 id) const;

    void setHeaders(const QStringList& headers);
    void setResultWords(const QHash<AttemptResult, QString>& words);
    // The language the genres and outcomes are named in.
    void setLanguage(int LanguageFlag);
    // Off while the log cannot be written, so that no note or problem is typed only to be lost.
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
    // The user gave the attempt with this id a problem, changed it, or took it away.
    void problemEdited(qint64 id, const std::optional<tavesko::Problem>& problem);

private:
    QString textOf(const Attempt& attempt, int column) const;
    QVariant valueOf(const Attempt& attempt, int column) const;
    static QVariant editValueOf(const Attempt& attempt, int column);
    void insertInOrder(const Attempt& attempt);
    void rowChanged(qsizetype row, int firstColumn, int lastColumn);
    bool editProblem(int row, int column, const QVariant& value);

    QList<Attempt> m_attempts;
    QStringList m_headers;
    QHash<AttemptResult, QString> m_resultWords;
    int m_language = EnglishFlag;
    bool m_notesEditable = true;
};

} // namespace tavesko
