#include "stayontop.h"

#include <QWidget>

namespace tavesko {

bool canStayOnTop(const QString& platformName)
{
    return !platformName.startsWith(QLatin1String("wayland"));
}

void keepOnTop(QWidget& window, bool onTop)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool shown = window.isVisible();
    // A change of window flags hides the window: show it again where it stood.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        window.show();
}

} // namespace tavesko
