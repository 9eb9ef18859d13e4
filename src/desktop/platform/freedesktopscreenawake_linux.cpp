#include "desktop/platform/freedesktopscreenawake.h"

#include <utility>

namespace tavesko {

FreedesktopScreenAwake::FreedesktopScreenAwake(QDBusConnection bus, QString applicationName,
                                               QString reason,
                                               std::chrono::milliseconds replyTimeout,
                                               std::shared_ptr<EndingWait> endingWait)
    : m_applicationName(std::move(applicationName))
    , m_reason(std::move(reason))
    , m_inhibit(
          std::move(bus), QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"),
          QStringLiteral("UnInhibit"), replyTimeout,
          [this](std::optional<uint> cookie) { answered(cookie); }, std::move(endingWait))
{
}

// An inhibit still on its way is waited for, so that it is not left behind when the program ends.
FreedesktopScreenAwake::~FreedesktopScreenAwake()
{
    m_inhibit.end();
    release();
    m_inhibit.awaitAnswer();
}

void FreedesktopScreenAwake::hold()
{
    m_held = true;
    // An inhibit in force, or one still to be answered, serves again.
    if (m_cookie || m_inhibit.isPending() || !m_inhibit.isConnected())
        return;
    m_inhibit.ask({m_applicationName, m_reason});
}

void FreedesktopScreenAwake::release()
{
    m_held = false;
    if (const std::optional<uint> cookie = std::exchange(m_cookie, std::nullopt))
        m_inhibit.withdraw(*cookie);
}

void FreedesktopScreenAwake::answered(std::optional<uint> cookie)
{
    if (!cookie)
        return;
    if (m_held)
        m_cookie = cookie;
    else
        m_inhibit.withdraw(*cookie);
}

} // namespace tavesko
