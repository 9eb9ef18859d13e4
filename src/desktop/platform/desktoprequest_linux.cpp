#include "desktop/platform/desktoprequest.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QThread>
#include <utility>

namespace tavesko {

namespace {

// The answer comes in on D-Bus's own thread, so it is looked for without running the event loop
// at the end; a pending call can only be waited for up to its own reply timeout.
void waitWhileUnanswered(const QDBusPendingCall& call, EndingWait& endingWait)
{
    using namespace std::chrono_literals;
    while (!call.isFinished() && endingWait.left() > 0ms)
        QThread::msleep(1);
}

} // namespace

DesktopRequest::DesktopRequest(QDBusConnection bus, const QString& service, QString askMethod,
                               QString withdrawMethod, std::chrono::milliseconds replyTimeout,
                               Answered answered, std::shared_ptr<EndingWait> endingWait)
    : m_bus(std::move(bus))
    , m_service(service)
    , m_path(QLatin1Char('/') + QString(service).replace(QLatin1Char('.'), QLatin1Char('/')))
    , m_askMethod(std::move(askMethod))
    , m_withdrawMethod(std::move(withdrawMethod))
    , m_replyTimeout(replyTimeout)
    , m_answered(std::move(answered))
    , m_endingWait(endingWait ? std::move(endingWait) : std::make_shared<EndingWait>(replyTimeout))
{
}

void DesktopRequest::ask(const QVariantList& arguments)
{
    QDBusMessage message = call(m_askMethod);
    message.setArguments(arguments);
    m_pending = std::make_unique<QDBusPendingCallWatcher>(
        m_bus.asyncCall(message, static_cast<int>(m_replyTimeout.count())));
    QObject::connect(m_pending.get(), &QDBusPendingCallWatcher::finished, m_pending.get(),
                     [this](QDBusPendingCallWatcher* watcher) {
                         // The watcher is still emitting: it goes once back in the event loop.
                         m_pending.release()->deleteLater();
                         passOn(*watcher);
                     });
}

void DesktopRequest::withdraw(uint id)
{
    QDBusMessage message = call(m_withdrawMethod);
    message << id;
    const std::chrono::milliseconds left
        = m_ending ? m_endingWait->left() : std::chrono::milliseconds::zero();
    if (left.count() > 0)
        m_bus.call(message, QDBus::Block, static_cast<int>(left.count()));
    else
        m_bus.call(message, QDBus::NoBlock);
}

void DesktopRequest::end()
{
    m_ending = true;
}

void DesktopRequest::awaitAnswer()
{
    if (!m_pending)
        return;
    const std::unique_ptr<QDBusPendingCallWatcher> pending = std::move(m_pending);
    QObject::disconnect(pending.get(), nullptr, nullptr, nullptr);
    // Unanswered in time, it passes on as no answer.
    waitWhileUnanswered(*pending, *m_endingWait);
    passOn(*pending);
}

QDBusMessage DesktopRequest::call(const QString& method) const
{
    return QDBusMessage::createMethodCall(m_service, m_path, m_service, method);
}

void DesktopRequest::passOn(const QDBusPendingCall& call)
{
    const QDBusPendingReply<uint> reply = call;
    m_answered(reply.isValid() ? std::optional<uint>(reply.value()) : std::nullopt);
}

} // namespace tavesko
