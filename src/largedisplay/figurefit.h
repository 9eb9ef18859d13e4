#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace tavesko {

// The text's shape with every digit as the face's widest one: texts of one shape share a size,
// so that the figures do not change size from tick to tick.
QString widestShape(const QString& text, const QFont& face);

// The largest pixel size at which the shape fits the box, from the face's metrics alone.
int fittedPixelSize(const QString& shape, const QFont& face, QSizeF box);

} // namespace tavesko
