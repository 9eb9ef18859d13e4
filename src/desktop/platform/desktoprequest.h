#pragma once

#include "desktop/platform/endingwait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavesko {

// A request to a freedesktop service on the given bus that the service answers with an id, by
// which it is withdrawn later. No call waits for the service: the answer is passed on when it
// comes, with no id when the bus or service is missing or does not answer. One request is on its
// way at a time.
class DesktopRequest final {
public:
    // How long the service may take to answer before it counts as not there.
    static constexpr std::chrono::milliseconds DefaultReplyTimeout{1000};

    using Answered = std::function<void(std::optional<uint> id)>;

    // The service's object path and interface follow its name, as freedesktop services' do. At
    // the end, waits share the given ending wait; without one, they may take the reply timeout
    // in all.
    DesktopRequest(QDBusConnection bus, const QString& service, QString askMethod,
                   QString withdrawMethod, std::chrono::milliseconds replyTimeout,
                   Answered answered, std::shared_ptr<EndingWait> endingWait = nullptr);

    DesktopRequest(const DesktopRequest&) = delete;
    DesktopRequest& operator=(const DesktopRequest&) = delete;

    bool isConnected() const { return m_bus.isConnected(); }
    bool isPending() const { return m_pending != nullptr; }

    void ask(const QVariantList& arguments);
    void withdraw(uint id);

    // The program is ending: from now on a withdrawal waits for its answer, as a message only
    // queued may never leave the program, for as long as the ending wait has left.
    void end();
    // Waits for the request still on its way, for as long as the ending wait has left, and passes
    // on its answer, so that what it asked for is not left behind.
    void awaitAnswer();

private:
    QDBusMessage call(const QString& method) const;
    void passOn(const QDBusPendingCall& call);

    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
    QString m_askMethod;
    QString m_withdrawMethod;
    std::chrono::milliseconds m_replyTimeout;
    Answered m_answered;
    std::shared_ptr<EndingWait> m_endingWait;
    bool m_ending = false;
    std::unique_ptr<QDBusPendingCallWatcher> m_pending;
};

} // namespace tavesko
