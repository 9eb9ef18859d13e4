/*
 * Packs attempts into small rows and builds them again when asked. On the way in, add and set go
 * through rowOf, which replaces the label, the note and the context by their numbers in shared
 * tables, and then through keepOvertime, which stores an overtime the row cannot give back. On the
 * way out, at and the getters follow those numbers. Number 0 stands for the empty text and the
 * default context, so clear puts both back. Slots are not checked: a caller may use only those
 * that add gave it since the last clear.
 */
#include "compactattempts.h"

#include "textpool.h"

namespace tavesko {

// Most attempts have no note: theirs is not looked up.
quint32 CompactAttempts::Texts::numberOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const auto found = numbers.constFind(text);
    if (found != numbers.constEnd())
        return *found;
    // The number is the text's index in the list, so it is taken before the text goes in: with
    // only the empty text held, the next one gets 1. List and hash must grow together.
    const auto number = quint32(texts.size());
    const QString own = ownCopy(text);
    texts << own;
    numbers.insert(own, number);
    return number;
}

void CompactAttempts::Texts::clear()
{
    texts = {QString()};
    numbers = {{QString(), 0}};
}

// Of a length of 120 and a time used of 135.5, the first case gives 15.5 without storing it. A row
// with neither flag has an overtime of zero.
double CompactAttempts::overtimeAt(Slot slot) const
{
    const Row& row = m_rows[slot];
    if (row.flags & OvertimePastLength)
        return row.usedSeconds - lengthAt(slot);
    if (row.flags & OvertimeApart)
        return m_overtimesApart.value(slot);
    return 0.0;
}

QDateTime CompactAttempts::beganAt(Slot slot) const
{
    // The flag is needed because a missing moment is stored as 0 milliseconds, which is also a
    // real moment, the start of 1970.
    const Row& row = m_rows[slot];
    return row.flags & HasBegan ? QDateTime::fromMSecsSinceEpoch(row.beganMs, Qt::UTC)
                                : QDateTime();
}

AttemptResult CompactAttempts::resultAt(Slot slot) const
{
    return static_cast<AttemptResult>(m_rows[slot].result);
}

// The reference points into the list of texts, so it holds only until the next add, set or clear.
const QString& CompactAttempts::labelAt(Slot slot) const
{
    return m_texts.texts.at(m_rows[slot].label);
}

const QString& CompactAttempts::noteAt(Slot slot) const
{
    return m_texts.texts.at(m_rows[slot].note);
}

int CompactAttempts::genrePlaceAt(Slot slot) const
{
    const Row& row = m_rows[slot];
    return row.flags & HasProblem ? row.genre : -1;
}

int CompactAttempts::outcomePlaceAt(Slot slot) const
{
    const Row& row = m_rows[slot];
    return row.flags & HasProblem ? row.outcome : -1;
}

void CompactAttempts::clear()
{
    m_rows.clear();
    m_released.clear();
    m_texts.clear();
    m_contexts = {Context{}};
    m_plainContexts = {{Context{}.lengthBits(), 0}};
    // contextOf reads the context at this index before anything else, so it must name one that
    // exists.
    m_lastContext = 0;
}

// The slot let go last is taken first: with slots 0 to 4 in use, releasing 2 and then 4 makes the
// next three attempts take 4, 2 and 5.
CompactAttempts::Slot CompactAttempts::add(const Attempt& attempt)
{
    Slot slot = Slot(m_rows.size());
    if (m_released.empty()) {
        m_rows.push_back(rowOf(attempt));
    } else {
        slot = m_released.back();
        m_released.pop_back();
        m_rows[slot] = rowOf(attempt);
    }
    keepOvertime(slot, attempt);
    return slot;
}

void CompactAttempts::set(Slot slot, const Attempt& attempt)
{
    m_rows[slot] = rowOf(attempt);
    keepOvertime(slot, attempt);
}

// The row keeps its old values until the slot is taken again, so callers must drop the slot from
// their own orders. Releasing it twice would give two attempts the same slot.
void CompactAttempts::release(Slot slot)
{
    m_overtimesApart.remove(slot);
    m_released.push_back(slot);
}

// It reads the flags of the row, so the row must be written first. Removing the entry otherwise
// keeps a value of the slot's earlier attempt from staying behind.
void CompactAttempts::keepOvertime(Slot slot, const Attempt& attempt)
{
    if (m_rows[slot].flags & OvertimeApart)
        m_overtimesApart.insert(slot, attempt.overtimeSeconds);
    else
        m_overtimesApart.remove(slot);
}

CompactAttempts::Row CompactAttempts::rowOf(const Attempt& attempt)
{
    Row row{.id = attempt.id,
            .beganMs = attempt.began.isValid() ? attempt.began.toMSecsSinceEpoch() : 0,
            .usedSeconds = attempt.usedSeconds,
            .label = attempt.problem ? m_texts.numberOf(attempt.problem->label) : 0,
            .note = m_texts.numberOf(attempt.note),
            .context = contextOf(attempt),
            .result = quint8(attempt.result),
            .genre = attempt.problem ? quint8(attempt.problem->genre) : quint8(0),
            .outcome = attempt.problem ? quint8(attempt.problem->outcome) : quint8(0),
            .flags = 0};
    if (attempt.problem)
        row.flags |= HasProblem;
    if (attempt.began.isValid())
        row.flags |= HasBegan;
    // Told apart bit by bit, so that each comes back as it went in.
    const auto bits = [](double number) {
        return std::bit_cast<quint64>(number);
    };
    // Used 90 of 120 with an overtime of 0 matches neither the difference, -30, nor the last test,
    // so no flag is set and zero is read back; an overtime of 5 there would be kept apart.
    if (bits(attempt.overtimeSeconds) == bits(attempt.usedSeconds - attempt.lengthSeconds))
        row.flags |= OvertimePastLength;
    else if (bits(attempt.overtimeSeconds) != bits(0.0))
        row.flags |= OvertimeApart;
    return row;
}

Attempt CompactAttempts::at(Slot slot) const
{
    const Row& row = m_rows[slot];
    const Context& context = m_contexts[row.context];
    Attempt attempt{.id = row.id,
                    .began = row.flags & HasBegan
                                 ? QDateTime::fromMSecsSinceEpoch(row.beganMs, Qt::UTC)
                                 : QDateTime(),
                    .lengthSeconds = context.lengthSeconds,
                    .usedSeconds = row.usedSeconds,
                    .result = static_cast<AttemptResult>(row.result),
                    .overtimeSeconds = overtimeAt(slot),
                    .note = m_texts.texts.at(row.note),
                    .problem = std::nullopt,
                    .roundId = context.roundId,
                    .setPlace = std::nullopt};
    if (row.flags & HasProblem)
        attempt.problem = Problem{.label = m_texts.texts.at(row.label),
                                  .genre = static_cast<Genre>(row.genre),
                                  .outcome = static_cast<Outcome>(row.outcome)};
    if (context.hasSetPlace)
        attempt.setPlace = context.setPlace;
    return attempt;
}

// A round's attempts follow one another, and an attempt's place in a set is its own: only the
// contexts of plain attempts, few and coming back over years, are looked up among all.
quint32 CompactAttempts::contextOf(const Attempt& attempt)
{
    const Context context{.lengthSeconds = attempt.lengthSeconds,
                          .roundId = attempt.roundId,
                          .setPlace = attempt.setPlace.value_or(SetPlace{}),
                          .hasSetPlace = attempt.setPlace.has_value()};
    // Twenty attempts of one round in a row share one context through this test alone. If another
    // attempt comes between them, the round's context is stored a second time, which costs room
    // but changes no value.
    if (m_contexts[m_lastContext] == context)
        return m_lastContext;
    const bool plain = context.roundId == 0 && !context.hasSetPlace;
    if (plain) {
        const auto found = m_plainContexts.constFind(context.lengthBits());
        if (found != m_plainContexts.constEnd())
            return m_lastContext = *found;
    }
    m_lastContext = quint32(m_contexts.size());
    m_contexts.push_back(context);
    if (plain)
        m_plainContexts.insert(context.lengthBits(), m_lastContext);
    return m_lastContext;
}

} // namespace tavesko
