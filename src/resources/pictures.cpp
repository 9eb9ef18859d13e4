#include "resources/pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace tavesko {

namespace {

QPixmap drawing(QStringView name, QStringView scale)
{
    QImageReader reader(QStringLiteral(":/tavesko/%1%2.png").arg(name, scale), "png");
    return QPixmap::fromImageReader(&reader);
}

} // namespace

QIcon pictureIcon(QStringView name)
{
    QIcon icon;
    icon.addPixmap(drawing(name, u""));
    icon.addPixmap(drawing(name, u"@2x"));
    return icon;
}

} // namespace tavesko
