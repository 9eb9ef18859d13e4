/*
 * Keeps rounds in memory, ranks them within their preset and serves them to views as text, sort
 * values and roles. Changes to m_rounds are followed by rank(), which rebuilds the places, groups
 * and bests by round id; data() reads these through textOf() and valueOf(). Rows stay in the order
 * in which the rounds came, so the ranking shows in the sort value of the Place column, which
 * inOrder() uses too.
 */
#include "roundtablemodel.h"

#include "contest/roundpreset.h"
#include "durationtext.h"

#include <QFont>
#include <QMap>
#include <algorithm>
#include <utility>

namespace tavesko {

namespace {

// Presets in their table's order, unknown keys after them, one's own last.
int groupOf(const QString& presetKey)
{
    const std::span<const RoundPreset> presets = roundPresets();
    if (presetKey.isEmpty())
        return int(presets.size()) + 1;
    // With 5 presets a known key gives 0 to 4 and an unknown one 5, since the search then stops at
    // the end; the empty key gave 6 above.
    const auto found = std::ranges::find(presets, QStringView(presetKey), &RoundPreset::key);
    return int(found - presets.begin());
}

// Keeps the groups apart within one sort number, which holds as long as no group has more than a
// million rounds.
constexpr int PlacesPerGroup = 1'000'000;

} // namespace

QString roundName(const Round& round, int LanguageFlag)
{
    if (const RoundPreset* preset = presetOf(round.presetKey))
        return (LanguageFlag == EnglishFlag ? preset->english : preset->spanish).toString();
    return round.name;
}

QString pointsShown(double points, int LanguageFlag)
{
    QString text = QString::number(points, 'f', 2);
    // "12.50" becomes "12.5", and "12.00" becomes "12." and then "12" below; the point stops the
    // loop, so "10.00" keeps the zero of its 10.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return LanguageFlag == EnglishFlag ? text : text.replace(u'.', u',');
}

RoundTableModel::RoundTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void RoundTableModel::setRounds(QList<Round> rounds)
{
    beginResetModel();
    // The pool goes with the rounds it served, so texts of the former list are not carried along.
    m_texts.clear();
    m_rounds.clear();
    m_rounds.reserve(rounds.size());
    for (const Round& round : std::as_const(rounds))
        m_rounds << held(round);
    // Ranked inside the reset, so that views reading after it find places for the new rounds.
    rank();
    endResetModel();
}

// In the window's own memory: the rounds are read on the log's thread, and what is kept of them
// would hold all the room they were read with. Each round's problems get no room for more, and its
// preset's key and name, shared by many rounds, are kept once.
Round RoundTableModel::held(const Round& round)
{
    Round copy = round;
    copy.presetKey = m_texts.kept(round.presetKey);
    copy.name = m_texts.kept(round.name);
    // The copied round still shares its list of problems with the one read; it is replaced by a
    // list reserved at the exact size.
    copy.problems = {};
    copy.problems.reserve(round.problems.size());
    for (RoundProblem problem : round.problems) {
        problem.problem.label = ownCopy(problem.problem.label);
        copy.problems << problem;
    }
    return copy;
}

void RoundTableModel::add(const Round& round)
{
    // A round already listed is left as it is, so that an id does not take two rows.
    if (rowOf(round.id))
        return;
    const auto row = static_cast<int>(m_rounds.size());
    beginInsertRows({}, row, row);
    m_rounds << held(round);
    // Comes before endInsertRows(), because a view may ask for the new row's place as soon as that
    // signal goes out.
    rank();
    endInsertRows();
    everyRowChanged();
}

void RoundTableModel::update(const Round& round)
{
    const std::optional<qsizetype> row = rowOf(round.id);
    // An id that is not listed is ignored and not added.
    if (!row)
        return;
    m_rounds[*row] = held(round);
    rank();
    everyRowChanged();
}

void RoundTableModel::remove(const QList<qint64>& ids)
{
    // The row is looked up afresh for each id, as a removal shifts the rows after it; ids not
    // found are passed over.
    for (const qint64 id : ids) {
        const std::optional<qsizetype> row = rowOf(id);
        if (!row)
            continue;
        beginRemoveRows({}, static_cast<int>(*row), static_cast<int>(*row));
        m_rounds.removeAt(*row);
        endRemoveRows();
    }
    // Counted once after the last removal; until then the remaining rounds show their former
    // places.
    rank();
    everyRowChanged();
}

std::optional<qsizetype> RoundTableModel::rowOf(qint64 id) const
{
    const auto found = std::ranges::find(m_rounds, id, &Round::id);
    if (found == m_rounds.end())
        return std::nullopt;
    return found - m_rounds.begin();
}

QList<Round> RoundTableModel::inOrder() const
{
    QList<Round> ordered = m_rounds;
    // Sorts a copy by the Place sort value, so the model's own rows do not move.
    std::ranges::stable_sort(ordered, [this](const Round& one, const Round& other) {
        return valueOf(one, Place).toLongLong() < valueOf(other, Place).toLongLong();
    });
    return ordered;
}

// The places change with any round's points or time: they are counted afresh, as there are never
// more than a few hundred rounds.
void RoundTableModel::rank()
{
    m_place.clear();
    m_group.clear();
    m_best.clear();
    QMap<int, QList<Round>> groups;
    for (const Round& round : m_rounds)
        groups[groupOf(round.presetKey)] << round;
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        QList<Round> ordered = group.value();
        // The empty key has a group to itself, so the first round answers for all of them.
        const bool own = group.value().front().presetKey.isEmpty();
        if (own)
            std::ranges::stable_sort(ordered, [](const Round& one, const Round& other) {
                // Rounds that began at the same moment keep their row order, as the sort is
                // stable.
                return one.began > other.began;
            });
        else
            ordered = ranked(ordered);
        for (qsizetype i = 0; i < ordered.size(); ++i) {
            m_place.insert(ordered[i].id, int(i) + 1);
            m_group.insert(ordered[i].id, group.key());
        }
    }
    const QMap<QString, Round> best = bestPerPreset(m_rounds);
    // An entry under the empty key is skipped: one's own rounds are not marked as a best.
    for (auto each = best.begin(); each != best.end(); ++each)
        if (!each.key().isEmpty())
            m_best.insert(each.value().id);
}

void RoundTableModel::everyRowChanged()
{
    // Without rows index(0, 0) would be invalid. The signal names no roles, which tells views that
    // all of them may have changed, the sort value and the bold font included.
    if (!m_rounds.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void RoundTableModel::setTexts(const QStringList& headers, const QString& bestPlace,
                               int LanguageFlag)
{
    m_headers = headers;
    m_bestPlace = bestPlace;
    m_language = LanguageFlag;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Preset names, points and the best place's text follow the language, so the cells are
    // announced along with the headings.
    everyRowChanged();
}

int RoundTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rounds.size());
}

int RoundTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoundTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Round& round = m_rounds.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return textOf(round, index.column());
    case Qt::ToolTipRole:
        return index.column() == Name ? QVariant(roundName(round, m_language)) : QVariant();
    case SortRole:
        return valueOf(round, index.column());
    case IdRole:
        return round.id;
    case PresetRole:
        return round.presetKey;
    case Qt::FontRole:
        if (m_best.contains(round.id)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Points || index.column() == Used || index.column() == Place)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QString RoundTableModel::textOf(const Round& round, int column) const
{
    switch (column) {
    case Place: {
        const QString place = QString::number(m_place.value(round.id));
        return m_best.contains(round.id) ? m_bestPlace.arg(place) : place;
    }
    case Name:
        return roundName(round, m_language);
    case Began:
        return round.began.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Points:
        return pointsShown(round.points(), m_language);
    case Used:
        return durationText(round.usedSeconds);
    case Splits: {
        QStringList splits;
        // The dash holds the position of a problem without a split, so that the third entry is
        // still the third problem's.
        for (const RoundProblem& problem : round.problems)
            splits << (problem.splitSeconds ? durationText(*problem.splitSeconds)
                                            : QStringLiteral("\u2014"));
        return splits.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QVariant RoundTableModel::valueOf(const Round& round, int column) const
{
    switch (column) {
    case Place:
        // Group 2, place 3 gives 2,000,003, which comes after the places of group 1. The group is
        // widened first, so the product is not worked out in int.
        return qint64(m_group.value(round.id)) * PlacesPerGroup + m_place.value(round.id);
    case Name:
        return roundName(round, m_language);
    case Began:
        return round.began;
    case Points:
        return round.points();
    case Used:
        return round.usedSeconds;
    case Splits:
        // Sorts by the last problem's split; a round without problems, or whose last one has no
        // split, counts as 0 and comes first in ascending order.
        return round.problems.isEmpty() || !round.problems.back().splitSeconds
                   ? 0.0
                   : *round.problems.back().splitSeconds;
    default:
        return {};
    }
}

QVariant RoundTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // value() gives an empty heading for a section past the list, so the model can be shown before
    // setTexts() has run.
    return m_headers.value(section);
}

} // namespace tavesko
