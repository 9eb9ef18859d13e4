/*
 * Remembers attempts as keys of four fields in hash sets and tells whether another attempt matches
 * one. A beginning with milliseconds is looked up in the exact keys, one on a whole second among
 * keys cut to the second. That second set is built from the first when it is first needed, and add
 * keeps it in step from then on.
 */
#include "knownattempts.h"

#include <bit>

namespace tavesko {

namespace {

KnownAttempts::Key keyOf(const Attempt& attempt)
{
    // Plus zero makes -0 the same as 0, as == has them, so that they hash alike.
    return {.began = attempt.began.toMSecsSinceEpoch(),
            .length = attempt.lengthSeconds + 0.0,
            .used = attempt.usedSeconds + 0.0,
            .result = attempt.result};
}

KnownAttempts::Key toTheSecond(KnownAttempts::Key key)
{
    // Rounds down before 1970 as well, where % gives a negative rest: -1500 has the rest 500 and
    // becomes -2000.
    key.began -= ((key.began % 1000) + 1000) % 1000;
    return key;
}

std::size_t mixed(std::size_t seed, quint64 value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

std::size_t KnownAttempts::KeyHash::operator()(const Key& key) const noexcept
{
    std::size_t hash = 0;
    hash = mixed(hash, quint64(key.began));
    hash = mixed(hash, std::bit_cast<quint64>(key.length));
    hash = mixed(hash, std::bit_cast<quint64>(key.used));
    return mixed(hash, quint64(key.result));
}

void KnownAttempts::reserve(qsizetype count)
{
    m_exact.reserve(std::size_t(count));
}

void KnownAttempts::add(const Attempt& attempt)
{
    const Key key = keyOf(attempt);
    m_exact.insert(key);
    if (m_bySecondMade)
        m_bySecond.insert(toTheSecond(key));
}

bool KnownAttempts::contains(const Attempt& attempt) const
{
    const Key key = keyOf(attempt);
    if (key.began % 1000 != 0)
        return m_exact.contains(key);
    // This fills the set inside a const method, so calls from several threads at once would need a
    // lock.
    if (!m_bySecondMade) {
        m_bySecondMade = true;
        m_bySecond.reserve(m_exact.size());
        for (const Key& known : m_exact)
            m_bySecond.insert(toTheSecond(known));
    }
    return m_bySecond.contains(key);
}

} // namespace tavesko
