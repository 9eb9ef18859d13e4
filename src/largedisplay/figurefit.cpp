#include "figurefit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace tavesko {

namespace {

// Metrics scale with the size: one measure at this size gives every other.
constexpr int MeasuredPixelSize = 100;
// A margin for rounding and for faces whose glyphs reach past their advance.
constexpr qreal Margin = 0.94;

QFont measuredFace(const QFont& face)
{
    QFont measured = face;
    measured.setPixelSize(MeasuredPixelSize);
    return measured;
}

} // namespace

QString widestShape(const QString& text, const QFont& face)
{
    const QFontMetricsF metrics(measuredFace(face));
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    QString shape = text;
    for (QChar& c : shape) {
        if (c.isDigit())
            c = widest;
    }
    return shape;
}

int fittedPixelSize(const QString& shape, const QFont& face, QSizeF box)
{
    const QFontMetricsF metrics(measuredFace(face));
    const qreal width = metrics.horizontalAdvance(shape);
    const qreal height = metrics.height();
    if (width <= 0 || height <= 0 || box.isEmpty())
        return 1;
    const qreal scale = std::min(box.width() / width, box.height() / height) * Margin;
    return std::max(1, int(MeasuredPixelSize * scale));
}

} // namespace tavesko
