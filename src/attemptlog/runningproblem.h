#pragma once

#include "contest/problem.h"

#include <optional>

namespace tavesko {

// The problem of the attempt still running, as the log writes it. The recorder sends its own copy
// with each change (every ten seconds, at each Stop, at an outcome's key), so an edit the user
// made in the log window meanwhile would be written over: the edit stands, and an outcome the
// recorder marks after it is taken into it, as the later of the two.
class RunningProblem {
public:
    // A new attempt with the recorder's problem.
    void begun(const std::optional<Problem>& recorded);
    // The user gave the running attempt this problem.
    void edited(const std::optional<Problem>& problem);
    // The problem to write with the recorder's change of the running attempt.
    std::optional<Problem> changed(const std::optional<Problem>& recorded);

private:
    std::optional<Problem> m_recorded;
    // Set once the user edited it; holding none means the user took the problem away.
    std::optional<std::optional<Problem>> m_edited;
};

} // namespace tavesko
