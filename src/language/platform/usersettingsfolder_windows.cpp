#include "../settingsplace.h"

#include <QStandardPaths>

namespace tavesko {

// %APPDATA%\Tavesko: the roaming folder follows the user from one computer to the next, as a
// preference should. Qt names the folder after the application name that main sets.
QString userSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace tavesko
