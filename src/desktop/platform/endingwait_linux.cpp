/*
 * Keeps one deadline for whoever holds the object, fixed by the first call to left() and not by
 * construction.
 */
#include "desktop/platform/endingwait.h"

namespace tavesko {

EndingWait::EndingWait(std::chrono::milliseconds total)
    : m_total(total)
{
}

std::chrono::milliseconds EndingWait::left()
{
    if (!m_deadline)
        m_deadline = QDeadlineTimer(m_total);
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        m_deadline->remainingTimeAsDuration());
}

std::shared_ptr<EndingWait> EndingWait::program()
{
    // Made on first use, then handed to each caller.
    static const auto shared = std::make_shared<EndingWait>(ProgramTotal);
    return shared;
}

} // namespace tavesko
