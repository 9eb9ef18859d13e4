#pragma once

#include <QDeadlineTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace tavesko {

// How long the program's end may wait, in all, for the desktop to take what it was last told:
// the first wait at the end starts the clock, and every later one gets only what is left, so that
// a session bus that has stopped answering holds the end up this long and no longer, however
// many requests were still open.
class EndingWait {
public:
    // What the program's own desktop requests share: well under a second, yet enough for a
    // desktop that answers at all.
    static constexpr std::chrono::milliseconds ProgramTotal{400};

    explicit EndingWait(std::chrono::milliseconds total);

    // The time still left to wait; the first call starts the clock. Zero once spent.
    std::chrono::milliseconds left();

    // The one shared by the program's screen-awake request, notice and task-bar progress.
    static std::shared_ptr<EndingWait> program();

private:
    std::chrono::milliseconds m_total;
    std::optional<QDeadlineTimer> m_deadline;
};

} // namespace tavesko
