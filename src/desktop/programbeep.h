#pragma once

#include "desktop/beeper.h"

#include <memory>

namespace tavesko {

// The program's own beep sound, played the way this operating system plays sounds best. Make it
// once at start: the sound is read then, so that a beep never waits for it.
std::unique_ptr<Beeper> makeProgramBeep();

} // namespace tavesko
