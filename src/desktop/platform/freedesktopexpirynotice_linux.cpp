#include "desktop/platform/freedesktopexpirynotice.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <utility>

namespace tavesko {

namespace {

// An alarm the user has not answered yet: the desktop keeps it until it is withdrawn.
constexpr unsigned char CriticalUrgency = 2;
constexpr int NeverExpires = 0;

QDBusMessage notificationsCall(const QString& method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

} // namespace

FreedesktopExpiryNotice::FreedesktopExpiryNotice(QDBusConnection bus, QString applicationName,
                                                 QString desktopEntry,
                                                 std::chrono::milliseconds replyTimeout)
    : m_bus(std::move(bus))
    , m_applicationName(std::move(applicationName))
    , m_desktopEntry(std::move(desktopEntry))
    , m_replyTimeout(replyTimeout)
{
}

// A notice still on its way is waited for, at most for the reply timeout, so that it is not left
// on the desktop when the program ends.
FreedesktopExpiryNotice::~FreedesktopExpiryNotice()
{
    m_ending = true;
    withdraw();
    if (!m_pending)
        return;
    const std::unique_ptr<QDBusPendingCallWatcher> pending = std::move(m_pending);
    QObject::disconnect(pending.get(), nullptr, nullptr, nullptr);
    pending->waitForFinished();
    answered(*pending);
}

void FreedesktopExpiryNotice::show(const QString& title, const QString& text)
{
    // One Notify on its way at a time: the next one needs to know which notice it replaces.
    if (m_pending)
        m_wantedNext = Content{title, text};
    else if (m_bus.isConnected())
        notify({title, text});
}

void FreedesktopExpiryNotice::withdraw()
{
    m_wantedNext.reset();
    if (m_pending)
        m_withdrawnMeanwhile = true;
    if (const std::optional<uint> id = std::exchange(m_id, std::nullopt))
        close(*id);
}

void FreedesktopExpiryNotice::notify(const Content& content)
{
    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), m_desktopEntry},
        {QStringLiteral("urgency"), QVariant::fromValue(CriticalUrgency)},
    };
    call << m_applicationName << m_id.value_or(0) << m_desktopEntry << content.title << content.text
         << QStringList() << hints << NeverExpires;
    m_pending = std::make_unique<QDBusPendingCallWatcher>(
        m_bus.asyncCall(call, static_cast<int>(m_replyTimeout.count())));
    QObject::connect(m_pending.get(), &QDBusPendingCallWatcher::finished, m_pending.get(),
                     [this](QDBusPendingCallWatcher* watcher) {
                         // The watcher is still emitting: it goes once back in the event loop.
                         m_pending.release()->deleteLater();
                         answered(*watcher);
                     });
}

void FreedesktopExpiryNotice::answered(const QDBusPendingCall& call)
{
    const bool withdrawn = std::exchange(m_withdrawnMeanwhile, false);
    const QDBusPendingReply<uint> reply = call;
    if (reply.isValid() && withdrawn)
        close(reply.value());
    else if (reply.isValid())
        m_id = reply.value();
    if (const std::optional<Content> next = std::exchange(m_wantedNext, std::nullopt))
        show(next->title, next->text);
}

void FreedesktopExpiryNotice::close(uint id)
{
    QDBusMessage call = notificationsCall(QStringLiteral("CloseNotification"));
    call << id;
    // A message only queued when the program ends may never leave it: then wait for the answer.
    if (m_ending)
        m_bus.call(call, QDBus::Block, static_cast<int>(m_replyTimeout.count()));
    else
        m_bus.call(call, QDBus::NoBlock);
}

} // namespace tavesko
