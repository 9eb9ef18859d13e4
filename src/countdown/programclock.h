#pragma once

#include "clock.h"

namespace tavesko {

// The clock the program runs on: seconds since the program started, read from a steady source
// in double precision, so that a countdown neither drifts nor jumps with the time of day.
class ProgramClock final : public Clock {
public:
    ProgramClock();
    double ClockSeconds() const override;

private:
    double m_origin;
};

} // namespace tavesko
