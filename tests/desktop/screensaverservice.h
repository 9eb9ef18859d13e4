#pragma once

#include "serviceprocess.h"

// The fake screen saver service running on a bus, and the calls it has recorded so far.
class ScreenSaverService final : public ServiceProcess {
public:
    ScreenSaverService()
        : ServiceProcess(QStringLiteral(TAVESKO_FAKE_SCREENSAVER))
    {
    }
};
