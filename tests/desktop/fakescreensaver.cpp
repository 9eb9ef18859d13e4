// A screen saver service of the tests' own on the session bus. It grants Inhibit with cookies of
// its own, lifts them on UnInhibit from the client that holds them, and prints every call as one
// line on standard output:
//   inhibit COOKIE APPLICATION: REASON
//   uninhibit COOKIE            (or uninhibit-unknown COOKIE, for a cookie not held by the caller)
//   mark                        (Mark on /test: everything the caller sent before has been seen)
//
// Usage: fakescreensaver [--reply-after=MS | --never-reply]
#include "orderedsessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QTimer>
#include <cstdio>

namespace {

constexpr uint FirstCookie = 4100;
// Cookies far apart, so that a client passing back the wrong one shows.
constexpr uint CookieStep = 7;

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int replyAfter = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument == QLatin1String("--never-reply"))
            replyAfter = -1;
        else if (argument.startsWith(QLatin1String("--reply-after=")))
            replyAfter = argument.mid(14).toInt();
        else {
            std::fprintf(stderr, "usage: fakescreensaver [--reply-after=MS | --never-reply]\n");
            return 2;
        }
    }
    QDBusConnection bus = orderedSessionBus();
    ScreenSaver saver(replyAfter);
    Marker marker;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerObject(QStringLiteral("/test"), &marker, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"))) {
        std::fprintf(stderr, "fakescreensaver: cannot offer the service: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    print(QStringLiteral("ready"));
    return app.exec();
}

#include "fakescreensaver.moc"
