#pragma once

#include "desktop/screenawake.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace tavesko {

// Asks the freedesktop screen saver service (org.freedesktop.ScreenSaver, offered by GNOME, KDE
// Plasma, Xfce and others) on the given bus. No call waits for the service: Inhibit is answered
// later, and a bus or service that is missing or does not answer leaves the screen to its usual
// settings. An inhibit granted after it was no longer wanted is lifted at once.
class FreedesktopScreenAwake final : public ScreenAwake {
public:
    // How long the service may take to answer Inhibit before it counts as not there; also the
    // longest that an inhibit still unanswered may hold up destruction.
    static constexpr std::chrono::milliseconds DefaultReplyTimeout{1000};

    FreedesktopScreenAwake(QDBusConnection bus, QString applicationName, QString reason,
                           std::chrono::milliseconds replyTimeout = DefaultReplyTimeout);
    ~FreedesktopScreenAwake() override;

    FreedesktopScreenAwake(const FreedesktopScreenAwake&) = delete;
    FreedesktopScreenAwake& operator=(const FreedesktopScreenAwake&) = delete;

    void hold() override;
    void release() override;

    // Whether the service has granted an inhibit that is still in force.
    bool isInhibiting() const { return m_cookie.has_value(); }

private:
    void answered(const QDBusPendingCall& call);
    void unInhibit(uint cookie);

    QDBusConnection m_bus;
    QString m_applicationName;
    QString m_reason;
    std::chrono::milliseconds m_replyTimeout;
    bool m_held = false;
    bool m_ending = false;
    std::unique_ptr<QDBusPendingCallWatcher> m_pending;
    std::optional<uint> m_cookie;
};

} // namespace tavesko
