#include "desktop/platform/unitylauncherprogress.h"

#include <QDBusMessage>
#include <QVariantMap>
#include <utility>

namespace tavesko {

UnityLauncherProgress::UnityLauncherProgress(QDBusConnection bus, const QString& desktopEntry,
                                             std::shared_ptr<EndingWait> endingWait)
    : m_bus(std::move(bus))
    , m_appUri(QStringLiteral("application://%1.desktop").arg(desktopEntry))
    , m_endingWait(endingWait ? std::move(endingWait)
                              : std::make_shared<EndingWait>(DefaultFlushTimeout))
{
}

// Signals are only queued on the connection, which the program's end may cut before they leave:
// the bus answers a call only after everything sent before it, so one call to the bus itself
// sees the last signal out.
UnityLauncherProgress::~UnityLauncherProgress()
{
    hide();
    const std::chrono::milliseconds left = m_endingWait->left();
    if (!m_sent || left.count() <= 0)
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    m_bus.call(call, QDBus::Block, static_cast<int>(left.count()));
}

void UnityLauncherProgress::show(double fraction)
{
    m_shown = true;
    update({{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), true}});
}

void UnityLauncherProgress::hide()
{
    if (!std::exchange(m_shown, false))
        return;
    update({{QStringLiteral("progress-visible"), false}});
}

void UnityLauncherProgress::update(const QVariantMap& properties)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/io/github/tavesko/Tavesko"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << m_appUri << properties;
    m_sent = m_bus.send(signal) || m_sent;
}

} // namespace tavesko
