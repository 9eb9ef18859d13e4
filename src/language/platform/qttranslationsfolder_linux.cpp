#include "../qttranslations.h"

#include <QLibraryInfo>

namespace tavesko {

// Debian keeps them in /usr/share/qt6/translations (package qt6-translations-l10n).
QString QtTranslations::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace tavesko
