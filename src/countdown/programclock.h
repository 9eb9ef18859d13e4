#pragma once

#include "clock.h"
#include "steadytime.h"

namespace tavesko {

// The clock the program runs on: seconds since the program started, read from a steady source
// in double precision, so that a countdown neither drifts nor jumps with the time of day.
class ProgramClock final : public Clock {
public:
    using Source = double (*)();

    explicit ProgramClock(Source source = &steadySecondsNow);
    double ClockSeconds() const override;

private:
    Source m_source;
    double m_origin;
};

} // namespace tavesko
