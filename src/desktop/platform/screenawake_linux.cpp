/*
 * Puts the screen-awake request on the session bus; lifting it at the end uses up time the notice
 * and progress share.
 */
#include "desktop/platform/freedesktopscreenawake.h"

namespace tavesko {

std::unique_ptr<ScreenAwake> makeScreenAwake(const QString& applicationName, const QString& reason)
{
    return std::make_unique<FreedesktopScreenAwake>(QDBusConnection::sessionBus(), applicationName,
                                                    reason, DesktopRequest::DefaultReplyTimeout,
                                                    EndingWait::program());
}

} // namespace tavesko
