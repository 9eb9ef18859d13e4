#pragma once

#include <QString>

class QWidget;

namespace tavesko {

// Whether the window system lets a program keep its window above the others. Wayland leaves
// stacking to the compositor: a window there cannot ask for it.
bool canStayOnTop(const QString& platformName);

// Keeps the window above other windows, or lets it go back among them; a shown window stays shown.
void keepOnTop(QWidget& window, bool onTop);

} // namespace tavesko
