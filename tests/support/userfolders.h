#pragma once

#include <QDir>
#include <QLatin1String>
#include <QProcessEnvironment>
#include <QString>

// The environment for the real program started by a test, with the folders a user keeps files in
// moved into the given folder of the test's own: home/ is the home, and data/, config/, cache/
// and state/ the XDG folders. Whatever the program reads or writes there belongs to the test, never
// to whoever runs it. Only the home is made, as every user has one; the program must make the
// others itself, as on a fresh account. Windows takes its folders from the user's profile, not from
// these variables: there the tests' Wine prefix is their own.
inline QProcessEnvironment withOwnUserFolders(const QString& folder,
                                              QProcessEnvironment environment
                                              = QProcessEnvironment::systemEnvironment())
{
    const QDir root(folder);
    const QString home = root.absoluteFilePath(QStringLiteral("home"));
    root.mkpath(home);
    environment.insert(QStringLiteral("HOME"), home);
    const struct {
        const char* variable;
        const char* name;
    } places[] = {{"XDG_DATA_HOME", "data"},
                  {"XDG_CONFIG_HOME", "config"},
                  {"XDG_CACHE_HOME", "cache"},
                  {"XDG_STATE_HOME", "state"}};
    for (const auto& place : places)
        environment.insert(QLatin1String(place.variable),
                           root.absoluteFilePath(QLatin1String(place.name)));
    return environment;
}
