/*
 * Works on plain rectangles: a screen counts as another only when its rectangle differs, so
 * mirrored screens with equal rectangles fall back to the main one.
 */
#include "firstplace.h"

#include <algorithm>

namespace tavesko {

QRect firstPlace(const QList<QRect>& screens, const QRect& mainScreen)
{
    const auto other
        = std::find_if(screens.begin(), screens.end(),
                       [&mainScreen](const QRect& screen) { return screen != mainScreen; });
    const QRect screen = other != screens.end() ? *other : mainScreen;
    QRect place(QPoint(), screen.size() / 2);
    place.moveCenter(screen.center());
    return place;
}

} // namespace tavesko
