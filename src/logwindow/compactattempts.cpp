#include "compactattempts.h"

namespace tavesko {

// Most attempts have no note: theirs is not looked up.
quint32 CompactAttempts::Texts::numberOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const auto found = numbers.constFind(text);
    if (found != numbers.constEnd())
        return *found;
    const auto number = quint32(texts.size());
    texts << text;
    numbers.insert(text, number);
    return number;
}

void CompactAttempts::Texts::clear()
{
    texts = {QString()};
    numbers = {{QString(), 0}};
}

Attempt CompactAttempts::at(std::size_t index) const
{
    return attemptOf(m_rows[index]);
}

QDateTime CompactAttempts::beganAt(std::size_t index) const
{
    const Row& row = m_rows[index];
    return row.flags & HasBegan ? QDateTime::fromMSecsSinceEpoch(row.beganMs, Qt::UTC)
                                : QDateTime();
}

AttemptResult CompactAttempts::resultAt(std::size_t index) const
{
    return static_cast<AttemptResult>(m_rows[index].result);
}

const QString& CompactAttempts::labelAt(std::size_t index) const
{
    return m_texts.texts.at(m_rows[index].label);
}

const QString& CompactAttempts::noteAt(std::size_t index) const
{
    return m_texts.texts.at(m_rows[index].note);
}

int CompactAttempts::genrePlaceAt(std::size_t index) const
{
    const Row& row = m_rows[index];
    return row.flags & HasProblem ? row.genre : -1;
}

int CompactAttempts::outcomePlaceAt(std::size_t index) const
{
    const Row& row = m_rows[index];
    return row.flags & HasProblem ? row.outcome : -1;
}

void CompactAttempts::clear()
{
    m_rows.clear();
    m_texts.clear();
    m_contexts = {Context{}};
    m_contextNumbers = {{Context{}, 0}};
    m_lastContext = 0;
}

void CompactAttempts::pushBack(const Attempt& attempt)
{
    m_rows.push_back(rowOf(attempt));
}

void CompactAttempts::pushFront(const Attempt& attempt)
{
    m_rows.push_front(rowOf(attempt));
}

void CompactAttempts::insert(std::size_t index, const Attempt& attempt)
{
    m_rows.insert(m_rows.begin() + std::ptrdiff_t(index), rowOf(attempt));
}

void CompactAttempts::set(std::size_t index, const Attempt& attempt)
{
    m_rows[index] = rowOf(attempt);
}

CompactAttempts::Row CompactAttempts::rowOf(const Attempt& attempt)
{
    Row row{.id = attempt.id,
            .beganMs = attempt.began.isValid() ? attempt.began.toMSecsSinceEpoch() : 0,
            .usedSeconds = attempt.usedSeconds,
            .overtimeSeconds = attempt.overtimeSeconds,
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
    return row;
}

Attempt CompactAttempts::attemptOf(const Row& row) const
{
    const Context& context = m_contexts[row.context];
    Attempt attempt{.id = row.id,
                    .began = row.flags & HasBegan
                                 ? QDateTime::fromMSecsSinceEpoch(row.beganMs, Qt::UTC)
                                 : QDateTime(),
                    .lengthSeconds = context.lengthSeconds,
                    .usedSeconds = row.usedSeconds,
                    .result = static_cast<AttemptResult>(row.result),
                    .overtimeSeconds = row.overtimeSeconds,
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

quint32 CompactAttempts::contextOf(const Attempt& attempt)
{
    const Context context{.lengthSeconds = attempt.lengthSeconds,
                          .roundId = attempt.roundId,
                          .setPlace = attempt.setPlace.value_or(SetPlace{}),
                          .hasSetPlace = attempt.setPlace.has_value()};
    // Attempts read one after another mostly ran in the same round at the same length.
    if (m_contexts[m_lastContext] == context)
        return m_lastContext;
    const auto found = m_contextNumbers.constFind(context);
    if (found != m_contextNumbers.constEnd())
        return m_lastContext = *found;
    m_lastContext = quint32(m_contexts.size());
    m_contexts.push_back(context);
    m_contextNumbers.insert(context, m_lastContext);
    return m_lastContext;
}

} // namespace tavesko
