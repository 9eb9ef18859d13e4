#pragma once

#include "desktop/expirynotice.h"
#include "desktop/platform/desktoprequest.h"

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace tavesko {

// A notification of the freedesktop notification service (org.freedesktop.Notifications, offered
// by GNOME Shell, KDE Plasma, Xfce, dunst and others) on the given bus. No call waits for the
// service: Notify is answered later with the notice's id, and a bus or service that is missing or
// does not answer shows nothing. A notice withdrawn before its id came is closed on arrival; one
// wanted while another is still on its way is sent once that one's id has come, never dropped.
class FreedesktopExpiryNotice final : public ExpiryNotice {
public:
    // The desktop entry names the icon as well, as the installed icons carry its name.
    FreedesktopExpiryNotice(QDBusConnection bus, QString applicationName, QString desktopEntry,
                            std::chrono::milliseconds replyTimeout
                            = DesktopRequest::DefaultReplyTimeout,
                            std::shared_ptr<EndingWait> endingWait = nullptr);
    ~FreedesktopExpiryNotice() override;

    FreedesktopExpiryNotice(const FreedesktopExpiryNotice&) = delete;
    FreedesktopExpiryNotice& operator=(const FreedesktopExpiryNotice&) = delete;

    void show(const QString& title, const QString& text) override;
    void withdraw() override;

    // Whether the service has shown a notice that has not been withdrawn.
    bool isShowing() const { return m_id.has_value(); }

private:
    struct Content {
        QString title;
        QString text;
    };

    void notify(const Content& content);
    void answered(std::optional<uint> id);

    QString m_applicationName;
    QString m_desktopEntry;
    // What happened while the Notify on its way was on its way, to be done once it is answered.
    bool m_withdrawnMeanwhile = false;
    std::optional<Content> m_wantedNext;
    std::optional<uint> m_id;
    DesktopRequest m_notice;
};

} // namespace tavesko
