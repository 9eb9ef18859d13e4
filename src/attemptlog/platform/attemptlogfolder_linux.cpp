#include "../attemptlogfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace tavesko {

// The generic data location with the program's own lower-case folder name, as the settings
// folder has; the application location would add the capitalised application name instead.
QString attemptLogPath()
{
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (QDir::isRelativePath(dataHome))
        dataHome = QDir::home().absoluteFilePath(QStringLiteral(".local/share"));
    return QDir(dataHome).absoluteFilePath(QStringLiteral("tavesko/attempts.sqlite"));
}

} // namespace tavesko
