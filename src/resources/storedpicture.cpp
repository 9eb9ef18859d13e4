#include "resources/storedpicture.h"

#include <QImage>
#include <QResource>
#include <QtEndian>
#include <cstring>

namespace tavesko {

namespace {

// The pixels are stored as the raster engine keeps them, which is little-endian on every system
// the program is built for.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);

constexpr qsizetype HeaderSize = 8;

} // namespace

QPixmap storedPicture(const QString& path)
{
    const QByteArray stored = QResource(path).uncompressedData();
    if (stored.size() < HeaderSize)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(stored.constData());
    const auto width = qFromLittleEndian<quint32>(bytes);
    const auto height = qFromLittleEndian<quint32>(bytes + 4);
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (width == 0 || height == 0 || stored.size() - HeaderSize != rowBytes * qsizetype(height))
        return {};
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes + HeaderSize + rowBytes * y, std::size_t(rowBytes));
    return QPixmap::fromImage(std::move(image));
}

} // namespace tavesko
