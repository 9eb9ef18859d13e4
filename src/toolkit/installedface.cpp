#include "installedface.h"

#include <QFontDatabase>
#include <algorithm>

namespace tavesko {

namespace {

// Read from the list of installed faces: asking for one by name has the font system resolve its
// aliases first, which costs as much as the fallbacks. A face found at several foundries is
// listed once for each, as "Face [Foundry]".
bool isListed(const QStringList& installed, const QString& face)
{
    return std::any_of(installed.begin(), installed.end(), [&face](const QString& listed) {
        return QStringView(listed)
                   .left(listed.indexOf(QLatin1String(" [")))
                   .compare(face, Qt::CaseInsensitive)
               == 0;
    });
}

} // namespace

QString installedFace(const QStringList& faces)
{
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(faces.begin(), faces.end(), [&installed](const QString& face) {
        return isListed(installed, face);
    });
    return found != faces.end() ? *found : faces.value(0);
}

} // namespace tavesko
