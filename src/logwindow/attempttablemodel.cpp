#include "attempttablemodel.h"

#include "durationtext.h"
#include "foldedtext.h"

#include <QSet>
#include <algorithm>
#include <bit>
#include <numeric>
#include <ranges>
#include <utility>

namespace tavesko {

namespace {

using Slot = CompactAttempts::Slot;

// When an attempt began, and its id.
struct Age {
    qint64 beganMs = 0;
    qint64 id = 0;
};

Age ageOf(const Attempt& attempt)
{
    return {attempt.began.isValid() ? attempt.began.toMSecsSinceEpoch() : 0, attempt.id};
}

Age ageOf(const CompactAttempts& attempts, Slot slot)
{
    return {attempts.beganMsAt(slot), attempts.idAt(slot)};
}

// Newest first; of two begun at the same moment, the later stored.
bool newerThan(Age one, Age other)
{
    if (one.beganMs != other.beganMs)
        return one.beganMs > other.beganMs;
    return one.id > other.id;
}

bool attemptNewerThan(const Attempt& one, const Attempt& other)
{
    return newerThan(ageOf(one), ageOf(other));
}

QString labelOf(const Attempt& attempt)
{
    return attempt.problem ? attempt.problem->label : QString();
}

int genrePlaceOf(const Attempt& attempt)
{
    return attempt.problem ? static_cast<int>(attempt.problem->genre) : -1;
}

int outcomePlaceOf(const Attempt& attempt)
{
    return attempt.problem ? static_cast<int>(attempt.problem->outcome) : -1;
}

template <typename Number>
int compareNumbers(Number one, Number other)
{
    return one < other ? -1 : (other < one ? 1 : 0);
}

// Each text's place among the texts, whatever their case, equal texts in the same place: the
// hundreds of thousands of rows are sorted on numbers, the texts folded once for each text.
std::vector<double> placesOfTexts(const CompactAttempts& attempts, const std::deque<Slot>& slots,
                                  quint32 (CompactAttempts::*numberAt)(Slot) const)
{
    std::vector<std::u32string> folded;
    folded.reserve(std::size_t(attempts.texts().size()));
    for (const QString& text : attempts.texts())
        folded.push_back(foldedText(text));
    std::vector<int> order(folded.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&folded](int one, int other) {
        return folded[std::size_t(one)] < folded[std::size_t(other)];
    });
    std::vector<double> placeOfText(order.size());
    int place = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && folded[std::size_t(order[i - 1])] != folded[std::size_t(order[i])])
            ++place;
        placeOfText[std::size_t(order[i])] = place;
    }
    std::vector<double> places;
    places.reserve(slots.size());
    for (const Slot slot : slots)
        places.push_back(placeOfText[(attempts.*numberAt)(slot)]);
    return places;
}

// The rows in the order of their places, from -1 up (or down), each place's rows in the order
// they came: a stable sort in one pass.
std::vector<std::size_t> countedInPlaces(const std::vector<double>& keys, Qt::SortOrder order)
{
    const auto placeOf = [&keys](std::size_t row) {
        return std::size_t(keys[row] + 1);
    };
    std::size_t places = 0;
    for (std::size_t row = 0; row < keys.size(); ++row)
        places = std::max(places, placeOf(row) + 1);
    std::vector<std::size_t> starts(places + 1, 0);
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const std::size_t place = placeOf(row);
        ++starts[(order == Qt::AscendingOrder ? place : places - 1 - place) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::size_t> rows(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const std::size_t place = placeOf(row);
        rows[starts[order == Qt::AscendingOrder ? place : places - 1 - place]++] = row;
    }
    return rows;
}

// A number's bits as an unsigned number in the same order, the two zeros as one.
quint64 orderedBits(double number)
{
    constexpr quint64 SignBit = quint64(1) << 63;
    const auto bits = std::bit_cast<quint64>(number == 0.0 ? 0.0 : number);
    return bits & SignBit ? ~bits : bits | SignBit;
}

// The rows in the order of their keys, those of equal keys in the order they came: a radix sort,
// stable by its nature, a sixteenth of the key at a time, each key beside its row so that a pass
// reads along memory; a pass in which all keys share their digit is left out.
std::vector<std::size_t> sortedOnNumbers(const std::vector<double>& keys, Qt::SortOrder order)
{
    struct Keyed {
        quint64 key = 0;
        quint32 row = 0;
    };
    std::vector<Keyed> keyed(keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const quint64 bits = orderedBits(keys[row]);
        keyed[row] = {order == Qt::AscendingOrder ? bits : ~bits, quint32(row)};
    }
    constexpr int DigitBits = 16;
    constexpr std::size_t Digits = std::size_t(1) << DigitBits;
    std::vector<Keyed> spare(keyed.size());
    std::vector<std::size_t> starts(Digits + 1);
    for (int shift = 0; shift < 64 && !keyed.empty(); shift += DigitBits) {
        const auto digitOf = [shift](const Keyed& each) {
            return std::size_t((each.key >> shift) & (Digits - 1));
        };
        std::ranges::fill(starts, 0);
        for (const Keyed& each : keyed)
            ++starts[digitOf(each) + 1];
        if (starts[digitOf(keyed.front()) + 1] == keyed.size())
            continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const Keyed& each : keyed)
            spare[starts[digitOf(each)]++] = each;
        keyed.swap(spare);
    }
    std::vector<std::size_t> rows;
    rows.reserve(keyed.size());
    for (const Keyed& each : keyed)
        rows.push_back(each.row);
    return rows;
}

} // namespace

AttemptTableModel::AttemptTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void AttemptTableModel::setAttempts(QList<Attempt> attempts)
{
    beginResetModel();
    m_attempts.clear();
    m_newestFirst.clear();
    m_byId.clear();
    m_idsFollowAge = true;
    std::vector<Slot> slots;
    slots.reserve(std::size_t(attempts.size()));
    for (const Attempt& attempt : attempts) {
        slots.push_back(m_attempts.add(attempt));
        m_newestFirst.push_back(slots.back());
    }
    takeIds(std::move(slots), 0);
    m_inTime.clear();
    m_solved.clear();
    m_inTime.addAll(attempts);
    m_solved.addAll(attempts);
    putInOrder();
    endResetModel();
}

void AttemptTableModel::append(const QList<Attempt>& older)
{
    if (older.isEmpty())
        return;
    const bool olderThanAll
        = (m_newestFirst.empty()
           || newerThan(ageOf(m_attempts, m_newestFirst.back()), ageOf(older.front())))
          && std::is_sorted(older.begin(), older.end(), attemptNewerThan);
    if (!olderThanAll) {
        insertInOrder(older);
        return;
    }
    const std::size_t firstNew = m_newestFirst.size();
    std::vector<Slot> slots;
    slots.reserve(std::size_t(older.size()));
    for (const Attempt& attempt : older) {
        slots.push_back(m_attempts.add(attempt));
        m_newestFirst.push_back(slots.back());
    }
    m_inTime.addAll(older);
    m_solved.addAll(older);
    const int first = rowCount();
    const int last = first + int(older.size()) - 1;
    beginInsertRows({}, first, last);
    m_order.insert(m_order.end(), slots.begin(), slots.end());
    takeIds(std::move(slots), firstNew);
    endInsertRows();
    // Newest first, they go below all others; in any other order, to their places.
    if (m_sortColumn != Began || m_sortOrder != Qt::DescendingOrder)
        reorder();
}

void AttemptTableModel::add(const Attempt& attempt)
{
    if (slotOf(attempt.id))
        return;
    if (!m_newestFirst.empty()
        && !newerThan(ageOf(attempt), ageOf(m_attempts, m_newestFirst.front()))) {
        insertInOrder({attempt});
        return;
    }
    // The common case, the attempt just begun: before all others.
    const Slot slot = m_attempts.add(attempt);
    m_newestFirst.push_front(slot);
    takeIds({slot}, 0);
    m_inTime.add(attempt);
    m_solved.add(attempt);
    const int row = rowFor(slot);
    beginInsertRows({}, row, row);
    m_order.insert(m_order.begin() + row, slot);
    endInsertRows();
}

void AttemptTableModel::update(const Attempt& attempt)
{
    changeAttempt(attempt.id, Used, ProblemOutcome, [&attempt](Attempt& known) {
        known.usedSeconds = attempt.usedSeconds;
        known.result = attempt.result;
        known.overtimeSeconds = attempt.overtimeSeconds;
        known.problem = attempt.problem;
    });
}

void AttemptTableModel::setNote(qint64 id, const QString& note)
{
    const std::optional<Slot> slot = slotOf(id);
    if (!slot || m_attempts.noteAt(*slot) == note)
        return;
    changeAttempt(id, Note, Note, [&note](Attempt& known) { known.note = note; });
}

void AttemptTableModel::setProblem(qint64 id, const std::optional<Problem>& problem)
{
    const std::optional<Slot> slot = slotOf(id);
    if (!slot || m_attempts.at(*slot).problem == problem)
        return;
    changeAttempt(id, ProblemLabel, ProblemOutcome,
                  [&problem](Attempt& known) { known.problem = problem; });
}

// The attempts leave the days and figures first, so that a view that reads them as rows go finds
// them as the rows stand; the slots are let go once all the rows are gone.
void AttemptTableModel::remove(const QList<qint64>& ids)
{
    QList<Slot> removed;
    QSet<Slot> gone;
    for (const qint64 id : ids) {
        const std::optional<Slot> slot = slotOf(id);
        if (slot && rowOfSlot(*slot) && !gone.contains(*slot)) {
            removed << *slot;
            gone.insert(*slot);
        }
    }
    if (removed.isEmpty())
        return;
    const auto isGone = [&gone](Slot slot) {
        return gone.contains(slot);
    };
    std::erase_if(m_newestFirst, isGone);
    if (!m_idsFollowAge)
        std::erase_if(m_byId, isGone);
    for (const Slot slot : removed) {
        const Attempt attempt = m_attempts.at(slot);
        m_inTime.remove(attempt);
        m_solved.remove(attempt);
    }
    dropRowsOf(removed);
    for (const Slot slot : removed)
        m_attempts.release(slot);
}

// Each run of neighbouring rows goes at once, the lowest first so that the rows above keep their
// places: a window goes through every attempt's day as rows go, and a block of rows chosen in the
// table is one run.
void AttemptTableModel::dropRowsOf(const QList<Slot>& slots)
{
    std::vector<int> rows;
    rows.reserve(std::size_t(slots.size()));
    for (const Slot slot : slots)
        rows.push_back(*rowOfSlot(slot));
    std::ranges::sort(rows, std::greater<>());
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] - 1)
            ++last;
        beginRemoveRows({}, rows[last], rows[first]);
        m_order.erase(m_order.begin() + rows[last], m_order.begin() + rows[first] + 1);
        endRemoveRows();
        first = last + 1;
    }
}

void AttemptTableModel::restore(const QList<Attempt>& attempts)
{
    insertInOrder(attempts);
}

void AttemptTableModel::clear()
{
    setAttempts({});
}

Attempt AttemptTableModel::attemptAt(int row) const
{
    return m_attempts.at(m_order[std::size_t(row)]);
}

QDateTime AttemptTableModel::beganAt(int row) const
{
    return m_attempts.beganAt(m_order[std::size_t(row)]);
}

std::optional<int> AttemptTableModel::rowOf(qint64 id) const
{
    const std::optional<Slot> slot = slotOf(id);
    return slot ? rowOfSlot(*slot) : std::nullopt;
}

std::optional<AttemptTableModel::Slot> AttemptTableModel::slotOf(qint64 id) const
{
    const auto idOf = [this](Slot slot) {
        return m_attempts.idAt(slot);
    };
    const std::deque<Slot>& slots = m_idsFollowAge ? m_newestFirst : m_byId;
    const auto found = m_idsFollowAge ? std::ranges::lower_bound(slots, id, std::greater<>(), idOf)
                                      : std::ranges::lower_bound(slots, id, {}, idOf);
    if (found == slots.end() || m_attempts.idAt(*found) != id)
        return std::nullopt;
    return *found;
}

// The rows are in order: the attempt's row is where it would go.
std::optional<int> AttemptTableModel::rowOfSlot(Slot slot) const
{
    const int row = rowFor(slot);
    if (row < rowCount() && m_order[std::size_t(row)] == slot)
        return row;
    return std::nullopt;
}

int AttemptTableModel::rowFor(Slot slot) const
{
    const auto place
        = std::lower_bound(m_order.begin(), m_order.end(), slot,
                           [this](Slot shown, Slot other) { return shownBefore(shown, other); });
    return int(place - m_order.begin());
}

QList<Attempt> AttemptTableModel::attemptsBetween(const QDateTime& from, const QDateTime& to) const
{
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 toMs = to.toMSecsSinceEpoch();
    const auto first = std::ranges::partition_point(
        m_newestFirst, [this, toMs](Slot slot) { return m_attempts.beganMsAt(slot) >= toMs; });
    const auto last = std::partition_point(first, m_newestFirst.end(), [this, fromMs](Slot slot) {
        return m_attempts.beganMsAt(slot) >= fromMs;
    });
    QList<Attempt> between;
    between.reserve(qsizetype(last - first));
    for (auto slot = first; slot != last; ++slot)
        between << m_attempts.at(*slot);
    return between;
}

AttemptStatistics AttemptTableModel::allDaysStatistics() const
{
    return m_inTime.statistics(int(m_newestFirst.size()));
}

SolvingStatistics AttemptTableModel::solvingStatistics(double limitSeconds) const
{
    return m_solved.statistics(limitSeconds);
}

bool AttemptTableModel::shownBefore(Slot one, Slot other) const
{
    const int compared = compareValues(one, other);
    if (compared != 0)
        return m_sortOrder == Qt::AscendingOrder ? compared < 0 : compared > 0;
    return newerThan(ageOf(m_attempts, one), ageOf(m_attempts, other));
}

// As a sort proxy compares the columns' values: texts whatever their case.
int AttemptTableModel::compareValues(Slot one, Slot other) const
{
    const CompactAttempts& rows = m_attempts;
    switch (m_sortColumn) {
    case Began:
        return compareNumbers(rows.beganMsAt(one), rows.beganMsAt(other));
    case Length:
        return compareNumbers(rows.lengthAt(one), rows.lengthAt(other));
    case Used:
        return compareNumbers(rows.usedAt(one), rows.usedAt(other));
    case Result:
        return m_resultWords.value(rows.resultAt(one))
            .compare(m_resultWords.value(rows.resultAt(other)), Qt::CaseInsensitive);
    case Overtime:
        return compareNumbers(rows.overtimeAt(one), rows.overtimeAt(other));
    case ProblemLabel:
        return rows.labelAt(one).compare(rows.labelAt(other), Qt::CaseInsensitive);
    case ProblemGenre:
        return compareNumbers(rows.genrePlaceAt(one), rows.genrePlaceAt(other));
    case ProblemOutcome:
        return compareNumbers(rows.outcomePlaceAt(one), rows.outcomePlaceAt(other));
    case Note:
        return rows.noteAt(one).compare(rows.noteAt(other), Qt::CaseInsensitive);
    default:
        return 0;
    }
}

// Each attempt's value in the sorted column, newest first, as a number that orders as
// compareValues does.
std::vector<double> AttemptTableModel::sortKeys() const
{
    std::vector<double> keys;
    keys.reserve(m_newestFirst.size());
    const auto each = [this, &keys](auto value) {
        for (const Slot slot : m_newestFirst)
            keys.push_back(double((m_attempts.*value)(slot)));
    };
    switch (m_sortColumn) {
    case Began:
        each(&CompactAttempts::beganMsAt);
        break;
    case Length:
        each(&CompactAttempts::lengthAt);
        break;
    case Used:
        each(&CompactAttempts::usedAt);
        break;
    case Overtime:
        each(&CompactAttempts::overtimeAt);
        break;
    case Result: {
        QHash<AttemptResult, int> places;
        for (const AttemptResultRow& row : AttemptResultTable) {
            int place = 0;
            for (const AttemptResultRow& other : AttemptResultTable)
                place += m_resultWords.value(other.result)
                             .compare(m_resultWords.value(row.result), Qt::CaseInsensitive)
                         < 0;
            places.insert(row.result, place);
        }
        for (const Slot slot : m_newestFirst)
            keys.push_back(places.value(m_attempts.resultAt(slot)));
        break;
    }
    case ProblemLabel:
        return placesOfTexts(m_attempts, m_newestFirst, &CompactAttempts::labelNumberAt);
    case ProblemGenre:
        each(&CompactAttempts::genrePlaceAt);
        break;
    case ProblemOutcome:
        each(&CompactAttempts::outcomePlaceAt);
        break;
    case Note:
        return placesOfTexts(m_attempts, m_newestFirst, &CompactAttempts::noteNumberAt);
    default:
        keys.assign(m_newestFirst.size(), 0.0);
    }
    return keys;
}

// A stable sort of the attempts, newest first, on their keys: equal values stay newest first in
// either order, as a sort proxy leaves them over the rows as the log reads them. Keys that are
// places in a short table (texts, results, genres, outcomes) are counted into their places.
void AttemptTableModel::putInOrder()
{
    const std::vector<double> keys = sortKeys();
    const bool places = m_sortColumn == Result || m_sortColumn == ProblemLabel
                        || m_sortColumn == ProblemGenre || m_sortColumn == ProblemOutcome
                        || m_sortColumn == Note;
    const std::vector<std::size_t> rows
        = places ? countedInPlaces(keys, m_sortOrder) : sortedOnNumbers(keys, m_sortOrder);
    m_order.clear();
    for (const std::size_t row : rows)
        m_order.push_back(m_newestFirst[row]);
}

// Whether the ids fall with age over the attempts newest first from the first place given to the
// last, and about them.
bool AttemptTableModel::idsFallWithAge(std::size_t first, std::size_t last) const
{
    const std::size_t from = first > 0 ? first - 1 : 0;
    const std::size_t to = std::min(last + 1, m_newestFirst.size());
    for (std::size_t place = from; place + 1 < to; ++place)
        if (m_attempts.idAt(m_newestFirst[place]) <= m_attempts.idAt(m_newestFirst[place + 1]))
            return false;
    return true;
}

// New slots, already in their places by age from the first place given to the last, are found by
// their ids from now on. While the ids fall with age, as the log gives them, they are found among
// the attempts by age; once an attempt is put among older ones under a newer id (an import, a clock
// set back), a table of the ids in order is kept instead.
void AttemptTableModel::takeIds(std::vector<Slot> slots, std::size_t first,
                                std::optional<std::size_t> last)
{
    if (slots.empty())
        return;
    if (m_idsFollowAge && idsFallWithAge(first, last.value_or(first + slots.size())))
        return;
    const auto byId = [this](Slot one, Slot other) {
        return m_attempts.idAt(one) < m_attempts.idAt(other);
    };
    if (std::exchange(m_idsFollowAge, false)) {
        m_byId.assign(m_newestFirst.begin(), m_newestFirst.end());
        std::sort(m_byId.begin(), m_byId.end(), byId);
        return;
    }
    std::sort(slots.begin(), slots.end(), byId);
    if (m_byId.empty() || byId(m_byId.back(), slots.front())) {
        m_byId.insert(m_byId.end(), slots.begin(), slots.end());
        return;
    }
    if (byId(slots.back(), m_byId.front())) {
        m_byId.insert(m_byId.begin(), slots.begin(), slots.end());
        return;
    }
    std::deque<Slot> merged;
    std::merge(m_byId.begin(), m_byId.end(), slots.begin(), slots.end(), std::back_inserter(merged),
               byId);
    m_byId = std::move(merged);
}

// The attempts not held yet go in at their places in the log's order, then each takes its row.
void AttemptTableModel::insertInOrder(const QList<Attempt>& attempts)
{
    QList<Attempt> coming;
    for (const Attempt& attempt : attempts)
        if (!slotOf(attempt.id)
            && std::ranges::find(coming, attempt.id, &Attempt::id) == coming.end())
            coming << attempt;
    if (coming.isEmpty())
        return;
    std::vector<Slot> slots;
    for (const Attempt& attempt : coming) {
        const auto place = std::ranges::partition_point(m_newestFirst, [this, &attempt](Slot slot) {
            return newerThan(ageOf(m_attempts, slot), ageOf(attempt));
        });
        slots.push_back(m_attempts.add(attempt));
        m_newestFirst.insert(place, slots.back());
        m_inTime.add(attempt);
        m_solved.add(attempt);
    }
    takeIds(slots, 0, m_newestFirst.size());
    for (const Slot slot : slots) {
        const int row = rowFor(slot);
        beginInsertRows({}, row, row);
        m_order.insert(m_order.begin() + row, slot);
        endInsertRows();
    }
}

// A row whose value in the sorted column changed moves to its place.
void AttemptTableModel::changeAttempt(qint64 id, int firstColumn, int lastColumn,
                                      const std::function<void(Attempt&)>& change)
{
    const std::optional<Slot> slot = slotOf(id);
    const std::optional<int> row = slot ? rowOfSlot(*slot) : std::nullopt;
    if (!row)
        return;
    Attempt attempt = m_attempts.at(*slot);
    m_inTime.remove(attempt);
    m_solved.remove(attempt);
    change(attempt);
    m_attempts.set(*slot, attempt);
    m_inTime.add(attempt);
    m_solved.add(attempt);
    rowChanged(*row, firstColumn, lastColumn);
    if (m_sortColumn < firstColumn || m_sortColumn > lastColumn)
        return;
    m_order.erase(m_order.begin() + *row);
    const int place = rowFor(*slot);
    m_order.insert(m_order.begin() + *row, *slot);
    if (place == *row)
        return;
    beginMoveRows({}, *row, *row, {}, place > *row ? place + 1 : place);
    m_order.erase(m_order.begin() + *row);
    m_order.insert(m_order.begin() + place, *slot);
    endMoveRows();
}

void AttemptTableModel::rowChanged(int row, int firstColumn, int lastColumn)
{
    Q_EMIT dataChanged(index(row, firstColumn), index(row, lastColumn));
}

// The rows stay in the order asked for through every change: the same order asked again, as
// QTableView::sortByColumn does after the header's own request, changes nothing.
void AttemptTableModel::sort(int column, Qt::SortOrder order)
{
    // None, as a sort proxy shows the rows as the log reads them: newest first.
    if (column < 0 || column >= ColumnCount) {
        column = Began;
        order = Qt::DescendingOrder;
    }
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    reorder();
}

void AttemptTableModel::reorder()
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<Slot> slots;
    slots.reserve(std::size_t(before.size()));
    for (const QModelIndex& index : before)
        slots.push_back(m_order[std::size_t(index.row())]);
    putInOrder();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(rowOfSlot(slots[std::size_t(i)]).value_or(0), before[i].column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void AttemptTableModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void AttemptTableModel::setResultWords(const QHash<AttemptResult, QString>& words)
{
    m_resultWords = words;
    if (m_order.empty())
        return;
    Q_EMIT dataChanged(index(0, Result), index(rowCount() - 1, Result));
    // The words of another language may sort otherwise.
    if (m_sortColumn == Result)
        reorder();
}

void AttemptTableModel::setLanguage(int LanguageFlag)
{
    m_language = LanguageFlag;
    if (!m_order.empty())
        Q_EMIT dataChanged(index(0, ProblemGenre), index(rowCount() - 1, ProblemOutcome));
}

void AttemptTableModel::setNotesEditable(bool editable)
{
    m_notesEditable = editable;
}

int AttemptTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_order.size());
}

int AttemptTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttemptTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // A view asks for a dozen roles of each cell it draws: the attempt is made only for its values.
    switch (role) {
    case Qt::DisplayRole:
        return textOf(attemptAt(index.row()), index.column());
    case Qt::EditRole:
        return editValueOf(attemptAt(index.row()), index.column());
    case SortRole:
        return valueOf(attemptAt(index.row()), index.column());
    case IdRole:
        return m_attempts.idAt(m_order[std::size_t(index.row())]);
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
        return labelOf(attempt);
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
        return labelOf(attempt);
    case ProblemGenre:
        return genrePlaceOf(attempt);
    case ProblemOutcome:
        return outcomePlaceOf(attempt);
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
    const Attempt attempt = attemptAt(index.row());
    const qint64 id = attempt.id;
    const QString note = value.toString();
    if (note == attempt.note)
        return true;
    changeAttempt(id, Note, Note, [&note](Attempt& known) { known.note = note; });
    Q_EMIT noteEdited(id, note);
    return true;
}

// An attempt without a problem is given one by any of its three cells; a problem left with no
// label, genre "other" and not marked tells nothing, and is taken away.
bool AttemptTableModel::editProblem(int row, int column, const QVariant& value)
{
    const Attempt attempt = attemptAt(row);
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
    const qint64 id = attempt.id;
    changeAttempt(id, ProblemLabel, ProblemOutcome,
                  [&edited](Attempt& known) { known.problem = edited; });
    Q_EMIT problemEdited(id, edited);
    return true;
}

} // namespace tavesko
