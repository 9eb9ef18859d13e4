/*
 * Turns two answers of the log, the sets and then one set's attempts, into a single loaded or
 * missing signal. The wanted id and the set found mark the stage reached, so answers to others'
 * requests are ignored.
 */
#include "setloader.h"

#include "attemptlog/attemptlog.h"

#include <algorithm>

namespace tavesko {

SetLoader::SetLoader(AttemptLog& log, QObject* parent)
    : QObject(parent)
    , m_log(log)
{
    connect(&m_log, &AttemptLog::setsLoaded, this, &SetLoader::setsLoaded);
    connect(&m_log, &AttemptLog::attemptsOfSetLoaded, this, &SetLoader::attemptsLoaded);
}

void SetLoader::load(qint64 setId)
{
    m_wanted = setId;
    m_set.reset();
    m_log.requestSets();
}

void SetLoader::setsLoaded(const QList<ProblemSet>& sets)
{
    if (m_wanted == 0 || m_set)
        return;
    const auto found = std::ranges::find(sets, m_wanted, &ProblemSet::id);
    if (found == sets.end()) {
        Q_EMIT missing(std::exchange(m_wanted, 0));
        return;
    }
    m_set = *found;
    m_log.requestAttemptsOfSet(m_wanted);
}

void SetLoader::attemptsLoaded(qint64 setId, const QList<Attempt>& attempts)
{
    if (!m_set || setId != m_wanted)
        return;
    // Both members are reset before the slots run, so a slot may call load again.
    m_wanted = 0;
    Q_EMIT loaded(*std::exchange(m_set, std::nullopt), attempts);
}

} // namespace tavesko
