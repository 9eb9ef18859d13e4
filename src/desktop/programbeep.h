#pragma once

#include "desktop/beeper.h"

#include <memory>

namespace tavesko {

// The program's own sounds, played the way this operating system plays sounds best. Make each
// once at start: the sound is read then, so that playing it never waits for it.
std::unique_ptr<Beeper> makeProgramBeep();
// The warning ten seconds before the end: short and high, unlike the beep.
std::unique_ptr<Beeper> makeWarningTone();

} // namespace tavesko
