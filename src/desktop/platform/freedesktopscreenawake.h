#pragma once

#include "desktop/platform/desktoprequest.h"
#include "desktop/screenawake.h"

#include <QDBusConnection>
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
    FreedesktopScreenAwake(QDBusConnection bus, QString applicationName, QString reason,
                           std::chrono::milliseconds replyTimeout
                           = DesktopRequest::DefaultReplyTimeout,
                           std::shared_ptr<EndingWait> endingWait = nullptr);
    ~FreedesktopScreenAwake() override;

    FreedesktopScreenAwake(const FreedesktopScreenAwake&) = delete;
    FreedesktopScreenAwake& operator=(const FreedesktopScreenAwake&) = delete;

    void hold() override;
    void release() override;

    // Whether the service has granted an inhibit that is still in force.
    bool isInhibiting() const { return m_cookie.has_value(); }

private:
    void answered(std::optional<uint> cookie);

    QString m_applicationName;
    QString m_reason;
    bool m_held = false;
    std::optional<uint> m_cookie;
    DesktopRequest m_inhibit;
};

} // namespace tavesko
