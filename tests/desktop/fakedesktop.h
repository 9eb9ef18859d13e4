#pragma once

#include "serviceprocess.h"

// The fake desktop's screen saver running on a bus, and the calls it has recorded so far.
class ScreenSaverService final : public ServiceProcess {
public:
    ScreenSaverService()
        : ServiceProcess(QStringLiteral(TAVESKO_FAKE_DESKTOP),
                         {QStringLiteral("--serve=screensaver")})
    {
    }
};

// The fake desktop's shell, notifications and task bar, running on a bus, and what it has
// recorded so far.
class DesktopShellService final : public ServiceProcess {
public:
    DesktopShellService()
        : ServiceProcess(QStringLiteral(TAVESKO_FAKE_DESKTOP), {QStringLiteral("--serve=shell")})
    {
    }
};
