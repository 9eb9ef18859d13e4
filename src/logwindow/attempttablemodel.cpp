#include "attempttablemodel.h"

#include "durationtext.h"

#include <algorithm>
#include <utility>

namespace tavesko {

namespace {

// Newest first; of two begun at the same moment, the later stored.
bool newerThan(const Attempt& one, const Attempt& other)
{
    if (one.began != other.began)
        return one.began > other.began;
    return one.id > other.id;
}

} // namespace

AttemptTableModel::AttemptTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void AttemptTableModel::setAttempts(QList<Attempt> attempts)
{
    beginResetModel();
    m_attempts = std::move(attempts);
    endResetModel();
}

void AttemptTableModel::add(const Attempt& attempt)
{
    if (!rowOf(attempt.id))
        insertInOrder(attempt);
}

void AttemptTableModel::update(const Attempt& attempt)
{
    const std::optional<qsizetype> row = rowOf(attempt.id);
    if (!row)
        return;
    Attempt& known = m_attempts[*row];
    known.usedSeconds = attempt.usedSeconds;
    known.result = attempt.result;
    known.overtimeSeconds = attempt.overtimeSeconds;
    known.problem = attempt.problem;
    rowChanged(*row, Used, ProblemOutcome);
}

void AttemptTableModel::setNote(qint64 id, const QString& note)
{
    const std::optional<qsizetype> row = rowOf(id);
    if (!row || m_attempts.at(*row).note == note)
        return;
    m_attempts[*row].note = note;
    rowChanged(*row, Note, Note);
}

void AttemptTableModel::setProblem(qint64 id, const std::optional<Problem>& problem)
{
    const std::optional<qsizetype> row = rowOf(id);
    if (!row || m_attempts.at(*row).problem == problem)
        return;
    m_attempts[*row].problem = problem;
    rowChanged(*row, ProblemLabel, ProblemOutcome);
}

void AttemptTableModel::remove(const QList<qint64>& ids)
{
    for (const qint64 id : ids) {
        const std::optional<qsizetype> row = rowOf(id);
        if (!row)
            continue;
        beginRemoveRows({}, static_cast<int>(*row), static_cast<int>(*row));
        m_attempts.removeAt(*row);
        endRemoveRows();
    }
}

void AttemptTableModel::restore(const QList<Attempt>& attempts)
{
    for (const Attempt& attempt : attempts)
        if (!rowOf(attempt.id))
            insertInOrder(attempt);
}

void AttemptTableModel::clear()
{
    setAttempts({});
}

std::optional<qsizetype> AttemptTableModel::rowOf(qint64 id) const
{
    const auto found = std::ranges::find(m_attempts, id, &Attempt::id);
    if (found == m_attempts.end())
        return std::nullopt;
    return found - m_attempts.begin();
}

void AttemptTableModel::insertInOrder(const Attempt& attempt)
{
    const auto place = std::ranges::find_if(
        m_attempts, [&attempt](const Attempt& shown) { return newerThan(attempt, shown); });
    const auto row = static_cast<int>(place - m_attempts.begin());
    beginInsertRows({}, row, row);
    m_attempts.insert(row, attempt);
    endInsertRows();
}

void AttemptTableModel::rowChanged(qsizetype row, int firstColumn, int lastColumn)
{
    Q_EMIT dataChanged(index(static_cast<int>(row), firstColumn),
                       index(static_cast<int>(row), lastColumn));
}

void AttemptTableModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void AttemptTableModel::setResultWords(const QHash<AttemptResult, QString>& words)
{
    m_resultWords = words;
    if (!m_attempts.isEmpty())
        Q_EMIT dataChanged(index(0, Result), index(rowCount() - 1, Result));
}

void AttemptTableModel::setLanguage(int LanguageFlag)
{
    m_language = LanguageFlag;
    if (!m_attempts.isEmpty())
        Q_EMIT dataChanged(index(0, ProblemGenre), index(rowCount() - 1, ProblemOutcome));
}

void AttemptTableModel::setNotesEditable(bool editable)
{
    m_notesEditable = editable;
}

int AttemptTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_attempts.size());
}

int AttemptTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttemptTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Attempt& attempt = m_attempts.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(attempt, index.column());
    case Qt::EditRole:
        return editValueOf(attempt, index.column());
    case SortRole:
        return valueOf(attempt, index.column());
    case IdRole:
        return attempt.id;
    case Qt::TextAlignmentRole:
        if (index.column() == Length || index.column() == Used || index.column() == Overtime)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QString AttemptTableModel::textOf(const Attempt& attempt, int column) const
{
    switch (column) {
    case Began:
        // Kept in UTC, shown in the user's own time; the same in both languages.
        return attempt.began.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Length:
        return durationText(attempt.lengthSeconds);
    case Used:
        return durationText(attempt.usedSeconds);
    case Result:
        return m_resultWords.value(attempt.result);
    case Overtime:
        return attempt.overtimeSeconds > 0 ? durationText(attempt.overtimeSeconds) : QString();
    case ProblemLabel:
        return attempt.problem ? attempt.problem->label : QString();
    case ProblemGenre:
        return attempt.problem ? genreName(attempt.problem->genre, m_language) : QString();
    case ProblemOutcome:
        return attempt.problem ? outcomeName(attempt.problem->outcome, m_language) : QString();
    case Note:
        return attempt.note;
    default:
        return {};
    }
}

QVariant AttemptTableModel::valueOf(const Attempt& attempt, int column) const
{
    switch (column) {
    case Began:
        return attempt.began;
    case Length:
        return attempt.lengthSeconds;
    case Used:
        return attempt.usedSeconds;
    case Result:
        return m_resultWords.value(attempt.result);
    case Overtime:
        return attempt.overtimeSeconds;
    case Note:
        return attempt.note;
    default:
        return editValueOf(attempt, column);
    }
}

// The genre and the outcome as their place in their table, -1 without a problem; the label and
// the note as their text.
QVariant AttemptTableModel::editValueOf(const Attempt& attempt, int column)
{
    switch (column) {
    case ProblemLabel:
        return attempt.problem ? attempt.problem->label : QString();
    case ProblemGenre:
        return attempt.problem ? static_cast<int>(attempt.problem->genre) : -1;
    case ProblemOutcome:
        return attempt.problem ? static_cast<int>(attempt.problem->outcome) : -1;
    case Note:
        return attempt.note;
    default:
        return {};
    }
}

QVariant AttemptTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers.value(section);
}

Qt::ItemFlags AttemptTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() >= ProblemLabel && m_notesEditable ? flags | Qt::ItemIsEditable : flags;
}

bool AttemptTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() < ProblemLabel || !m_notesEditable
        || index.row() >= rowCount())
        return false;
    if (index.column() != Note)
        return editProblem(index.row(), index.column(), value);
    Attempt& attempt = m_attempts[index.row()];
    const QString note = value.toString();
    if (note == attempt.note)
        return true;
    attempt.note = note;
    Q_EMIT dataChanged(index, index);
    Q_EMIT noteEdited(attempt.id, note);
    return true;
}

// An attempt without a problem is given one by any of its three cells; a problem left with no
// label, genre "other" and not marked tells nothing, and is taken away.
bool AttemptTableModel::editProblem(int row, int column, const QVariant& value)
{
    Attempt& attempt = m_attempts[row];
    Problem problem = attempt.problem.value_or(Problem{});
    if (column == ProblemLabel) {
        problem.label = value.toString().trimmed();
    } else {
        bool isNumber = false;
        const int place = value.toInt(&isNumber);
        if (column == ProblemGenre && isNumber && place >= 0 && place < int(GenreTable.size()))
            problem.genre = static_cast<Genre>(place);
        else if (column == ProblemOutcome && isNumber && place >= 0
                 && place < int(OutcomeTable.size()))
            problem.outcome = static_cast<Outcome>(place);
        else
            return false;
    }
    const std::optional<Problem> edited
        = problem == Problem{} ? std::nullopt : std::optional<Problem>(problem);
    if (edited == attempt.problem)
        return true;
    attempt.problem = edited;
    rowChanged(row, ProblemLabel, ProblemOutcome);
    Q_EMIT problemEdited(attempt.id, edited);
    return true;
}

} // namespace tavesko
