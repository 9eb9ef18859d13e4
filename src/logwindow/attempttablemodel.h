#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptstatistics.h"
#include "compactattempts.h"
#include "intimetimes.h"
#include "language/texttable.h"
#include "solvedtimes.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tavesko {

// The attempts of the log as values: when each began, its length, the time used, its result, the
// overtime, its problem's label, genre and outcome (empty without a problem) and the note. The
// texts are made when a view asks for them, in local time. It sorts itself on the columns'
// values (SortRole), as a sort proxy would but on typed keys, so that a log of half a million
// attempts sorts in a step: of two rows whose values are equal, the newer comes first. Each
// change the log reports touches only its own rows, and a row whose value in the sorted column
// changes moves to its place, so that a view keeps its selection, current row and scroll; the
// figures of all days follow each change without going through every attempt.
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
    // Attempts older than every one held, newest first, as the log reads the rest of its file.
    void append(const QList<Attempt>& older);
    // A new attempt goes in at its place.
    void add(const Attempt& attempt);
    // The attempt's row takes its times, result and problem, if it still has a row.
    void update(const Attempt& attempt);
    void setNote(qint64 id, const QString& note);
    void setProblem(qint64 id, const std::optional<Problem>& problem);
    void remove(const QList<qint64>& ids);
    void restore(const QList<Attempt>& attempts);
    void clear();

    using Slot = CompactAttempts::Slot;
    // Each attempt's values, by its slot.
    const CompactAttempts& attempts() const { return m_attempts; }
    // The slots of the attempts newest first, whatever the order shown.
    const std::deque<Slot>& newestFirst() const { return m_newestFirst; }
    Attempt attemptAt(int row) const;
    QDateTime beganAt(int row) const;
    std::optional<int> rowOf(qint64 id) const;
    // Those begun from the first moment up to the second, newest first.
    QList<Attempt> attemptsBetween(const QDateTime& from, const QDateTime& to) const;
    // As statisticsOf gives them for all days.
    AttemptStatistics allDaysStatistics() const;
    // As solvingStatisticsOf gives them for all days.
    SolvingStatistics solvingStatistics(double limitSeconds) const;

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
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    // The user typed a new note for the attempt with this id.
    void noteEdited(qint64 id, const QString& note);
    // The user gave the attempt with this id a problem, changed it, or took it away.
    void problemEdited(qint64 id, const std::optional<tavesko::Problem>& problem);

private:
    QString textOf(const Attempt& attempt, int column) const;
    QVariant valueOf(const Attempt& attempt, int column) const;
    static QVariant editValueOf(const Attempt& attempt, int column);
    std::optional<Slot> slotOf(qint64 id) const;
    // Whether the first is shown above the second in the order chosen.
    bool shownBefore(Slot one, Slot other) const;
    int compareValues(Slot one, Slot other) const;
    std::optional<int> rowOfSlot(Slot slot) const;
    int rowFor(Slot slot) const;
    std::vector<double> sortKeys() const;
    void putInOrder();
    void reorder();
    bool idsFallWithAge(std::size_t first, std::size_t last) const;
    void takeIds(std::vector<Slot> slots, std::size_t first,
                 std::optional<std::size_t> last = std::nullopt);
    void insertInOrder(const QList<Attempt>& attempts);
    void dropRowsOf(const QList<Slot>& slots);
    void changeAttempt(qint64 id, int firstColumn, int lastColumn,
                       const std::function<void(Attempt&)>& change);
    void rowChanged(int row, int firstColumn, int lastColumn);
    bool editProblem(int row, int column, const QVariant& value);

    CompactAttempts m_attempts;
    // Newest first: of two begun at the same moment, the later stored first.
    std::deque<Slot> m_newestFirst;
    // In the order of their ids, to find an attempt the log names, once their ids no longer fall
    // with age.
    std::deque<Slot> m_byId;
    bool m_idsFollowAge = true;
    // The rows shown, in their order.
    std::deque<Slot> m_order;
    int m_sortColumn = Began;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    InTimeTimes m_inTime;
    SolvedTimes m_solved;
    QStringList m_headers;
    QHash<AttemptResult, QString> m_resultWords;
    int m_language = EnglishFlag;
    bool m_notesEditable = true;
};

} // namespace tavesko
