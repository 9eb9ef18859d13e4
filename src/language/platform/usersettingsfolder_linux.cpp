#include "../settingsplace.h"

#include <QDir>
#include <QStandardPaths>

namespace tavesko {

// The generic location with the program's own lower-case folder name, as desktop programs keep
// theirs; the application location would add the capitalised application name instead.
QString userSettingsFolder()
{
    QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt takes a relative XDG_CONFIG_HOME as it is, from the current directory; the base
    // directory rules say to ignore it.
    if (QDir::isRelativePath(configHome))
        configHome = QDir::home().absoluteFilePath(QStringLiteral(".config"));
    return QDir(configHome).absoluteFilePath(QStringLiteral("tavesko"));
}

} // namespace tavesko
