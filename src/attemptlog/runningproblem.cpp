/*
 * Merges what the recorder sends for the running attempt with the user's edit, comparing each
 * outcome sent with the one sent before it.
 */
#include "runningproblem.h"

#include <utility>

namespace tavesko {

void RunningProblem::begun(const std::optional<Problem>& recorded)
{
    m_recorded = recorded;
    m_edited.reset();
}

void RunningProblem::edited(const std::optional<Problem>& problem)
{
    m_edited = problem;
}

std::optional<Problem> RunningProblem::changed(const std::optional<Problem>& recorded)
{
    // Compared before m_recorded is replaced below; afterwards no mark would ever show.
    const bool outcomeMarked = recorded && m_recorded && recorded->outcome != m_recorded->outcome;
    m_recorded = recorded;
    if (!m_edited)
        return recorded;
    if (outcomeMarked && *m_edited)
        (*m_edited)->outcome = recorded->outcome;
    return *m_edited;
}

} // namespace tavesko
