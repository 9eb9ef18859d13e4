#include "desktop/platform/freedesktopexpirynotice.h"

#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace tavesko {

namespace {

// An alarm the user has not answered yet: the desktop keeps it until it is withdrawn.
constexpr unsigned char CriticalUrgency = 2;
constexpr int NeverExpires = 0;

} // namespace

FreedesktopExpiryNotice::FreedesktopExpiryNotice(QDBusConnection bus, QString applicationName,
                                                 QString desktopEntry,
                                                 std::chrono::milliseconds replyTimeout,
                                                 std::shared_ptr<EndingWait> endingWait)
    : m_applicationName(std::move(applicationName))
    , m_desktopEntry(std::move(desktopEntry))
    , m_notice(
          std::move(bus), QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"),
          QStringLiteral("CloseNotification"), replyTimeout,
          [this](std::optional<uint> id) { answered(id); }, std::move(endingWait))
{
}

// A notice still on its way is waited for, so that it is not left on the desktop when the program
// ends.
FreedesktopExpiryNotice::~FreedesktopExpiryNotice()
{
    m_notice.end();
    withdraw();
    m_notice.awaitAnswer();
}

void FreedesktopExpiryNotice::show(const QString& title, const QString& text)
{
    // One Notify on its way at a time: the next one needs to know which notice it replaces.
    if (m_notice.isPending())
        m_wantedNext = Content{title, text};
    else if (m_notice.isConnected())
        notify({title, text});
}

void FreedesktopExpiryNotice::withdraw()
{
    m_wantedNext.reset();
    if (m_notice.isPending())
        m_withdrawnMeanwhile = true;
    if (const std::optional<uint> id = std::exchange(m_id, std::nullopt))
        m_notice.withdraw(*id);
}

void FreedesktopExpiryNotice::notify(const Content& content)
{
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), m_desktopEntry},
        {QStringLiteral("urgency"), QVariant::fromValue(CriticalUrgency)},
    };
    m_notice.ask({m_applicationName, m_id.value_or(0), m_desktopEntry, content.title, content.text,
                  QStringList(), hints, NeverExpires});
}

void FreedesktopExpiryNotice::answered(std::optional<uint> id)
{
    const bool withdrawn = std::exchange(m_withdrawnMeanwhile, false);
    if (id && withdrawn)
        m_notice.withdraw(*id);
    else if (id)
        m_id = id;
    if (const std::optional<Content> next = std::exchange(m_wantedNext, std::nullopt))
        show(next->title, next->text);
}

} // namespace tavesko
