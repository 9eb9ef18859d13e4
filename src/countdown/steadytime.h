#pragma once

namespace tavesko {

// Seconds from an arbitrary origin on a clock that never jumps with the time of day (midnight,
// daylight saving, manual or network corrections) but keeps counting while the machine is
// suspended, so a countdown that spans a suspend still ends when it should.
double steadySecondsNow();

} // namespace tavesko
