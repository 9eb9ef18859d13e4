/*
 * Makes two separate players, each holding its own sound and its own playing thread.
 */
#include "desktop/beepsound.h"
#include "desktop/programbeep.h"

namespace tavesko {

std::unique_ptr<Beeper> makeProgramBeep()
{
    return std::make_unique<BeepSound>();
}

std::unique_ptr<Beeper> makeWarningTone()
{
    return std::make_unique<BeepSound>(BeepSound::warningSound());
}

} // namespace tavesko
