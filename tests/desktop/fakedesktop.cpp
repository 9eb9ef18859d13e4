// The parts of a desktop that a program talks to, of the tests' own on the session bus, each run
// as its own process so that each part can answer in its own time. It prints every call and
// signal as one line on standard output.
//
// --serve=screensaver: a screen saver that grants Inhibit with cookies of its own and lifts them
// on UnInhibit from the client that holds them:
//   inhibit COOKIE APPLICATION: REASON
//   uninhibit COOKIE            (or uninhibit-unknown COOKIE, for a cookie not held by the caller)
//   mark                        (Mark on /test, interface org.tavesko.Test)
//
// --serve=shell: a notification service that hands out ids of its own, and a task bar that
// listens to every launcher-entry signal:
//   notify ID APP replaces=ID icon=ICON | SUMMARY | BODY | actions=N hints=KEY=VALUE,... timeout=MS
//                               (a byte VALUE as "byte N")
//   close ID                    (or close-unknown ID, for an id that is not showing)
//   update URI progress=FRACTION visible=true|false   (progress=- when the signal has none)
//   mark                        (Mark on /test, interface org.freedesktop.Notifications)
// A "mark" line says that everything the caller sent before has been seen.
//
// Usage: fakedesktop --serve=screensaver|shell [--reply-after=MS | --never-reply]
//   (the delay or silence applies to Inhibit, or to Notify)
#include "orderedsessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

namespace {

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

constexpr uint FirstCookie = 4100;
// Cookies far apart, so that a client passing back the wrong one shows.
constexpr uint CookieStep = 7;

class ScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // replyAfter: milliseconds before Inhibit is answered; negative for never.
    explicit ScreenSaver(int replyAfter)
        : m_replyAfter(replyAfter)
    {
    }

public Q_SLOTS:
    uint Inhibit(const QString& applicationName, const QString& reason)
    {
        const uint cookie = m_next;
        m_next += CookieStep;
        m_holders.insert(cookie, message().service());
        print(QStringLiteral("inhibit %1 %2: %3").arg(cookie).arg(applicationName, reason));
        if (m_replyAfter != 0) {
            setDelayedReply(true);
            if (m_replyAfter > 0) {
                QTimer::singleShot(m_replyAfter, this,
                                   [bus = connection(), reply = message().createReply(cookie)] {
                                       bus.send(reply);
                                   });
            }
        }
        return cookie;
    }

    void UnInhibit(uint cookie)
    {
        const bool known = m_holders.value(cookie) == message().service();
        if (known)
            m_holders.remove(cookie);
        print(QStringLiteral("%1 %2")
                  .arg(known ? QStringLiteral("uninhibit") : QStringLiteral("uninhibit-unknown"))
                  .arg(cookie));
    }

private:
    int m_replyAfter;
    uint m_next = FirstCookie;
    QHash<uint, QString> m_holders;
};

class Marker : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavesko.Test")

public Q_SLOTS:
    void Mark() { print(QStringLiteral("mark")); }
};

constexpr uint FirstId = 31;

QString listed(const QVariantMap& hints)
{
    QStringList pairs;
    for (auto hint = hints.cbegin(); hint != hints.cend(); ++hint) {
        const QVariant& value = hint.value();
        // Each hint travels with its type on the bus; a byte shows as one.
        pairs << hint.key() + QLatin1Char('=')
                     + (value.typeId() == QMetaType::UChar
                            ? QStringLiteral("byte %1").arg(value.toUInt())
                            : value.toString());
    }
    return pairs.join(QLatin1Char(','));
}

class Notifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // replyAfter: milliseconds before Notify is answered; negative for never.
    explicit Notifications(int replyAfter)
        : m_replyAfter(replyAfter)
    {
    }

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout)
    {
        const uint id = replacesId != 0 && m_showing.contains(replacesId) ? replacesId : m_next++;
        m_showing.insert(id);
        print(QStringLiteral("notify %1 %2 replaces=%3 icon=%4 | %5 | %6 | actions=%7 hints=%8 "
                             "timeout=%9")
                  .arg(id)
                  .arg(appName)
                  .arg(replacesId)
                  .arg(appIcon, summary, body)
                  .arg(actions.size())
                  .arg(listed(hints))
                  .arg(expireTimeout));
        if (m_replyAfter != 0)
            setDelayedReply(true);
        if (m_replyAfter > 0) {
            QTimer::singleShot(
                m_replyAfter, this,
                [bus = connection(), reply = message().createReply(id)] { bus.send(reply); });
        }
        return id;
    }

    void CloseNotification(uint id)
    {
        const bool known = m_showing.remove(id);
        print(QStringLiteral("%1 %2")
                  .arg(known ? QStringLiteral("close") : QStringLiteral("close-unknown"))
                  .arg(id));
    }

    void Mark() { print(QStringLiteral("mark")); }

private:
    int m_replyAfter;
    uint m_next = FirstId;
    QSet<uint> m_showing;
};

class TaskBar : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void update(const QString& appUri, const QVariantMap& properties)
    {
        const QVariant progress = properties.value(QStringLiteral("progress"));
        print(QStringLiteral("update %1 progress=%2 visible=%3")
                  .arg(appUri,
                       progress.isValid() ? QString::number(progress.toDouble(), 'f', 3)
                                          : QStringLiteral("-"),
                       properties.value(QStringLiteral("progress-visible")).toBool()
                           ? QStringLiteral("true")
                           : QStringLiteral("false")));
    }
};

bool serveScreenSaver(QDBusConnection& bus, ScreenSaver& saver, Marker& marker)
{
    return bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                              QDBusConnection::ExportAllSlots)
           && bus.registerObject(QStringLiteral("/test"), &marker, QDBusConnection::ExportAllSlots)
           && bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
}

bool serveShell(QDBusConnection& bus, Notifications& notifications, TaskBar& taskBar)
{
    return bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                              QDBusConnection::ExportAllSlots)
           && bus.registerObject(QStringLiteral("/test"), &notifications,
                                 QDBusConnection::ExportAllSlots)
           && bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                          QStringLiteral("Update"), &taskBar, SLOT(update(QString, QVariantMap)))
           && bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString part;
    int replyAfter = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--serve="))) {
            part = argument.mid(8);
        } else if (argument == QLatin1String("--never-reply")) {
            replyAfter = -1;
        } else if (argument.startsWith(QLatin1String("--reply-after="))) {
            replyAfter = argument.mid(14).toInt();
        } else {
            part.clear();
            break;
        }
    }
    if (part != QLatin1String("screensaver") && part != QLatin1String("shell")) {
        std::fprintf(stderr, "usage: fakedesktop --serve=screensaver|shell "
                             "[--reply-after=MS | --never-reply]\n");
        return 2;
    }
    QDBusConnection bus = orderedSessionBus();
    ScreenSaver saver(replyAfter);
    Marker marker;
    Notifications notifications(replyAfter);
    TaskBar taskBar;
    const bool served = part == QLatin1String("screensaver")
                            ? serveScreenSaver(bus, saver, marker)
                            : serveShell(bus, notifications, taskBar);
    if (!served) {
        std::fprintf(stderr, "fakedesktop: cannot offer the %s: %s\n", qPrintable(part),
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    print(QStringLiteral("ready"));
    return app.exec();
}

#include "fakedesktop.moc"
