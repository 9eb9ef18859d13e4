#include "formdesign.h"

#include "installedface.h"

#include <QApplication>

namespace tavesko {

QFont dialogFont()
{
    QFont font = QApplication::font();
#if defined(Q_OS_WIN)
    font.setFamily(
        installedFace({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                       QStringLiteral("Arial")}));
#else
    // Windows' dialog faces are not found elsewhere; Liberation Sans shares Arial's metrics.
    font.setFamily(installedFace({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}));
#endif
    font.setPointSizeF(8.25);
    return font;
}

} // namespace tavesko
