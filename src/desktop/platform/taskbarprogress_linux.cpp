/*
 * Sends progress over the session bus; its last flush gets only what the shared wait has left.
 */
#include "desktop/platform/unitylauncherprogress.h"

namespace tavesko {

std::unique_ptr<TaskbarProgress> makeTaskbarProgress(const QString& desktopEntry)
{
    return std::make_unique<UnityLauncherProgress>(QDBusConnection::sessionBus(), desktopEntry,
                                                   EndingWait::program());
}

} // namespace tavesko
