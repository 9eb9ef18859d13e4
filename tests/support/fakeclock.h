#pragma once

#include "countdown/clock.h"

// A clock the test moves by hand, so no test waits in real time.
class FakeClock final : public tavesko::Clock {
public:
    double ClockSeconds() const override { return m_now; }
    void set(double seconds) { m_now = seconds; }
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now = 1000.0;
};
