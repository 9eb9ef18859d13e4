#pragma once

#include "desktop/platform/endingwait.h"
#include "desktop/taskbarprogress.h"

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>

namespace tavesko {

// The launcher-entry signal (com.canonical.Unity.LauncherEntry, Update) that KDE Plasma's task
// manager and the GNOME docks read, sent on the given bus for the application of the given
// desktop entry. A signal waits for no one, so a bus without listeners costs one message.
class UnityLauncherProgress final : public TaskbarProgress {
public:
    // The longest that the bus may hold up destruction while the last signal leaves, unless an
    // ending wait is shared.
    static constexpr std::chrono::milliseconds DefaultFlushTimeout{1000};

    UnityLauncherProgress(QDBusConnection bus, const QString& desktopEntry,
                          std::shared_ptr<EndingWait> endingWait = nullptr);
    ~UnityLauncherProgress() override;

    UnityLauncherProgress(const UnityLauncherProgress&) = delete;
    UnityLauncherProgress& operator=(const UnityLauncherProgress&) = delete;

    void show(double fraction) override;
    void hide() override;

private:
    void update(const QVariantMap& properties);

    QDBusConnection m_bus;
    QString m_appUri;
    std::shared_ptr<EndingWait> m_endingWait;
    bool m_shown = false;
    bool m_sent = false;
};

} // namespace tavesko
