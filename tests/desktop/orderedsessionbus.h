#pragma once

#include <QDBusConnection>

// The session bus for a fake service, delivering every call and signal in the order sent. Qt's
// default session connection, made on the main thread, holds delivery back until the event loop
// first runs, and once it lets go delivers what arrives next before what it held: two signals sent
// one right after the other, such as a progress and its hiding, could then be seen in reverse
// whenever the service's event loop started late, as on a busy machine.
inline QDBusConnection orderedSessionBus()
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                         QStringLiteral("ordered-session-bus"));
}
