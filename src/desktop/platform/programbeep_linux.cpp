#include "desktop/beepsound.h"
#include "desktop/programbeep.h"

namespace tavesko {

std::unique_ptr<Beeper> makeProgramBeep()
{
    return std::make_unique<BeepSound>();
}

} // namespace tavesko
