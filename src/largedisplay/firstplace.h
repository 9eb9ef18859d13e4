#pragma once

#include <QList>
#include <QRect>

namespace tavesko {

// Where the large display first opens: on a screen beside the main window's where there is one,
// for the projector or the second monitor, else on the main window's; centred, half its size.
QRect firstPlace(const QList<QRect>& screens, const QRect& mainScreen);

} // namespace tavesko
