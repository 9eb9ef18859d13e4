#include "../qttranslations.h"

namespace tavesko {

// The one program file carries Qt's Spanish translation in its resources.
QString QtTranslations::qtTranslationsFolder()
{
    return QStringLiteral(":/tavesko/translations");
}

} // namespace tavesko
