#pragma once

namespace tavesko {

// Where the countdown reads the time: seconds, with fractions, from a fixed origin.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double ClockSeconds() const = 0;
};

} // namespace tavesko
