/*
 * Builds the notice on the session bus, with its waits at the end taken from the program's shared
 * ending wait.
 */
#include "desktop/platform/freedesktopexpirynotice.h"

namespace tavesko {

std::unique_ptr<ExpiryNotice> makeExpiryNotice(const QString& applicationName,
                                               const QString& desktopEntry)
{
    return std::make_unique<FreedesktopExpiryNotice>(
        QDBusConnection::sessionBus(), applicationName, desktopEntry,
        DesktopRequest::DefaultReplyTimeout, EndingWait::program());
}

} // namespace tavesko
