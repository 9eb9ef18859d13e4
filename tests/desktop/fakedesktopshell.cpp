// The parts of a desktop shell that a program tells about itself, of the tests' own on the session
// bus: a notification service that hands out ids of its own, and a task bar that listens to every
// launcher-entry signal. It prints each call and signal as one line on standard output:
//   notify ID APP replaces=ID icon=ICON | SUMMARY | BODY | actions=N hints=KEY=VALUE,... timeout=MS
//                               (a byte VALUE as "byte N")
//   close ID                    (or close-unknown ID, for an id that is not showing)
//   update URI progress=FRACTION visible=true|false   (progress=- when the signal has none)
//   mark                        (Mark on /test: everything the caller sent before has been seen)
//
// Usage: fakedesktopshell [--reply-after=MS | --never-reply]
#include "orderedsessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <cstdio>

namespace {

constexpr uint FirstId = 31;

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int replyAfter = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument == QLatin1String("--never-reply")) {
            replyAfter = -1;
        } else if (argument.startsWith(QLatin1String("--reply-after="))) {
            replyAfter = argument.mid(14).toInt();
        } else {
            std::fprintf(stderr, "usage: fakedesktopshell [--reply-after=MS | --never-reply]\n");
            return 2;
        }
    }
    QDBusConnection bus = orderedSessionBus();
    Notifications notifications(replyAfter);
    TaskBar taskBar;
    const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
    if (!bus.registerObject(notificationsPath, &notifications, QDBusConnection::ExportAllSlots)
        || !bus.registerObject(QStringLiteral("/test"), &notifications,
                               QDBusConnection::ExportAllSlots)
        || !bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                        QStringLiteral("Update"), &taskBar, SLOT(update(QString, QVariantMap)))
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "fakedesktopshell: cannot offer the services: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    print(QStringLiteral("ready"));
    return app.exec();
}

#include "fakedesktopshell.moc"
