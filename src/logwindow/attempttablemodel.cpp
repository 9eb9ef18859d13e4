#include "attempttablemodel.h"

#include "durationtext.h"

#include <utility>

namespace tavesko {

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
        return index.column() == Note ? QVariant(attempt.note) : QVariant();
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
        // The same in both languages, and it sorts as it reads.
        return attempt.began.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Length:
        return durationText(attempt.lengthSeconds);
    case Used:
        return durationText(attempt.usedSeconds);
    case Result:
        return m_resultWords.value(attempt.result);
    case Overtime:
        return attempt.overtimeSeconds > 0 ? durationText(attempt.overtimeSeconds) : QString();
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
    return index.column() == Note && m_notesEditable ? flags | Qt::ItemIsEditable : flags;
}

bool AttemptTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() != Note || !m_notesEditable
        || index.row() >= rowCount())
        return false;
    Attempt& attempt = m_attempts[index.row()];
    const QString note = value.toString();
    if (note == attempt.note)
        return true;
    attempt.note = note;
    Q_EMIT dataChanged(index, index);
    Q_EMIT noteEdited(attempt.id, note);
    return true;
}

} // namespace tavesko
