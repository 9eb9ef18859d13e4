/*
 * Makes icons that choose their resolution when they are asked for a size. The engine picks the
 * single or double drawing, loads it into a two-place cache on first use, and shrinks it if
 * needed; painting and size queries go through the same path.
 */
#include "resources/pictures.h"

#include "resources/storedpicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <array>

namespace tavesko {

namespace {

// Each drawing is read when first shown, not before: a screen of normal density never needs the
// double size.
class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(QStringView name)
        : m_name(name.toString())
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // One side above the base size is enough for the double drawing: with a 32 by 32 base, a
        // request for 40 by 20 takes scale 2.
        const QPixmap& drawn = drawing(
            size.width() > baseSize().width() || size.height() > baseSize().height() ? 2 : 1);
        if (drawn.isNull())
            return {};
        // Shrinks but never enlarges: a 64 by 64 drawing becomes 40 by 40 for a request of 48 by
        // 40, and stays 64 by 64 for 100 by 100.
        const QSize fitted = drawn.size().scaled(size, Qt::KeepAspectRatio).boundedTo(drawn.size());
        const QPixmap shown = fitted == drawn.size() ? drawn
                                                     : drawn.scaled(fitted, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
        if (mode == QIcon::Normal)
            return shown;
        // Disabled and selected looks as the style draws them for any other icon.
        return QIcon(shown).pixmap(shown.size(), 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is in logical units: at ratio 2, a 16 by 16 one needs 32 by 32 device
        // pixels, and setting the ratio on the pixmap makes it cover 16 by 16 again.
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        if (baseSize().isEmpty())
            return {};
        return {baseSize(), baseSize() * 2};
    }

    bool isNull() override { return baseSize().isEmpty(); }
    QString key() const override { return QStringLiteral("tavesko-picture"); }
    // The copy takes along the drawings already loaded; QPixmap shares its data, so this is cheap.
    QIconEngine* clone() const override { return new PictureEngine(*this); }

private:
    const QPixmap& drawing(int scale)
    {
        QPixmap& drawn = m_drawings.at(static_cast<std::size_t>(scale - 1));
        // A load that gives a null pixmap is not remembered as failed, so the next call tries
        // again.
        if (drawn.isNull()) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            drawn = storedPicture(QStringLiteral(":/tavesko/%1%2.argb").arg(m_name, suffix));
        }
        return drawn;
    }

    // Loads the single-size drawing if need be, so even a null test can cause a read.
    QSize baseSize() { return drawing(1).size(); }

    QString m_name;
    std::array<QPixmap, 2> m_drawings;
};

} // namespace

QIcon pictureIcon(QStringView name)
{
    // The icon takes ownership of the engine and deletes it.
    return QIcon(new PictureEngine(name));
}

} // namespace tavesko
