#include "desktop/platform/freedesktopscreenawake.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <utility>

namespace tavesko {

namespace {

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

FreedesktopScreenAwake::FreedesktopScreenAwake(QDBusConnection bus, QString applicationName,
                                               QString reason,
                                               std::chrono::milliseconds replyTimeout)
    : m_bus(std::move(bus))
    , m_applicationName(std::move(applicationName))
    , m_reason(std::move(reason))
    , m_replyTimeout(replyTimeout)
{
}

// An inhibit still on its way is waited for, at most for the reply timeout, so that it is not left
// behind when the program ends.
FreedesktopScreenAwake::~FreedesktopScreenAwake()
{
    m_ending = true;
    release();
    if (!m_pending)
        return;
    const std::unique_ptr<QDBusPendingCallWatcher> pending = std::move(m_pending);
    QObject::disconnect(pending.get(), nullptr, nullptr, nullptr);
    pending->waitForFinished();
    answered(*pending);
}

void FreedesktopScreenAwake::hold()
{
    m_held = true;
    // An inhibit in force, or one still to be answered, serves again.
    if (m_cookie || m_pending || !m_bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << m_applicationName << m_reason;
    m_pending = std::make_unique<QDBusPendingCallWatcher>(
        m_bus.asyncCall(call, static_cast<int>(m_replyTimeout.count())));
    QObject::connect(m_pending.get(), &QDBusPendingCallWatcher::finished, m_pending.get(),
                     [this](QDBusPendingCallWatcher* watcher) {
                         // The watcher is still emitting: it goes once back in the event loop.
                         m_pending.release()->deleteLater();
                         answered(*watcher);
                     });
}

void FreedesktopScreenAwake::release()
{
    m_held = false;
    if (const std::optional<uint> cookie = std::exchange(m_cookie, std::nullopt))
        unInhibit(*cookie);
}

void FreedesktopScreenAwake::answered(const QDBusPendingCall& call)
{
    const QDBusPendingReply<uint> reply = call;
    if (!reply.isValid())
        return;
    if (m_held)
        m_cookie = reply.value();
    else
        unInhibit(reply.value());
}

void FreedesktopScreenAwake::unInhibit(uint cookie)
{
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    // A message only queued when the program ends may never leave it: then wait for the answer.
    if (m_ending)
        m_bus.call(call, QDBus::Block, static_cast<int>(m_replyTimeout.count()));
    else
        m_bus.call(call, QDBus::NoBlock);
}

} // namespace tavesko
