#pragma once

#include <QPixmap>
#include <QString>

namespace tavesko {

// The picture stored in the resources at `path` as its width, its height and its premultiplied
// ARGB pixels, little-endian 32-bit words all: shown as it is, with nothing to decode. A null
// pixmap when there is no such picture or it is cut short.
QPixmap storedPicture(const QString& path);

} // namespace tavesko
