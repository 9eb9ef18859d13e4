#include "../attemptlogfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace tavesko {

// %APPDATA%\Tavesko, beside the user's settings: Qt names the folder after the application name
// that main sets.
QString attemptLogPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .absoluteFilePath(QStringLiteral("attempts.sqlite"));
}

} // namespace tavesko
