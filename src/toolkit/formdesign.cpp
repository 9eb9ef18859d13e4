#include "formdesign.h"

#include <QApplication>

namespace tavesko {

QFont dialogFont()
{
    QFont font = QApplication::font();
#if defined(Q_OS_WIN)
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial")});
#else
    // Windows' dialog faces are not found elsewhere, and asking for each first makes the font
    // system sort every fallback twice at start; Liberation Sans shares Arial's metrics.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
#endif
    font.setPointSizeF(8.25);
    return font;
}

} // namespace tavesko
