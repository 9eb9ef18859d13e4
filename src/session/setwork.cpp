/*
 * Finds the next problem of a set from the marks of its attempts. begin() loads the set and its
 * marks, closing() adds a mark as an attempt closes, and nextPlace() gives a place that
 * problemAt() turns into a problem. While m_set is empty, no set is on.
 */
#include "setwork.h"

#include "attemptlog/attemptsetmark.h"

#include <algorithm>
#include <utility>

namespace tavesko {

void SetWork::begin(ProblemSet set, int cycle, const QList<Attempt>& attemptsOfSet)
{
    m_set = std::move(set);
    // Cycles count from 1; an attempt of a later cycle raises this further in closing().
    m_cycle = std::max(cycle, 1);
    m_marks.clear();
    for (const Attempt& attempt : attemptsOfSet)
        closing(attempt);
}

void SetWork::end()
{
    m_set.reset();
    m_marks.clear();
}

void SetWork::changed(const ProblemSet& set)
{
    if (!m_set || m_set->id != set.id)
        return;
    // Only the name and schedule are taken over; the problems stay as begin() loaded them.
    m_set->name = set.name;
    m_set->scheduleDays = set.scheduleDays;
}

void SetWork::closing(const Attempt& attempt)
{
    const std::optional<SetMark> mark = markOf(attempt);
    if (!mark)
        return;
    m_marks << *mark;
    m_cycle = std::max(m_cycle, mark->cycle);
}

std::optional<SetMark> SetWork::markOf(const Attempt& attempt) const
{
    if (!m_set || !attempt.setPlace || attempt.setPlace->setId != m_set->id)
        return std::nullopt;
    return setMarkOf(attempt);
}

std::optional<SetPlace> SetWork::nextPlace(const std::optional<Attempt>& inHand) const
{
    if (!m_set || m_set->problems.isEmpty())
        return std::nullopt;
    // A copy, so the attempt in hand counts here without being stored before closing() adds it.
    QList<SetMark> marks = m_marks;
    if (const std::optional<SetMark> mark = inHand ? markOf(*inHand) : std::nullopt)
        marks << *mark;
    const int cycle = std::max(m_cycle, marks.isEmpty() ? 1 : marks.back().cycle);
    const auto count = int(m_set->problems.size());
    const SetProgress progress = cycleProgress(count, cycle, marks);
    if (progress.nextPosition)
        return SetPlace{.setId = m_set->id, .cycle = cycle, .position = *progress.nextPosition};
    // With no position left in cycle 2, the next place is the first problem of cycle 3.
    return SetPlace{.setId = m_set->id, .cycle = cycle + 1, .position = 0};
}

std::optional<Problem> SetWork::problemAt(const SetPlace& place) const
{
    if (!m_set || place.position < 0 || place.position >= m_set->problems.size())
        return std::nullopt;
    const SetProblem& problem = m_set->problems[place.position];
    return Problem{.label = problem.label, .genre = problem.genre, .outcome = Outcome::NotMarked};
}

} // namespace tavesko
