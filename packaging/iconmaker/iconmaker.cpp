// Turns the program's SVG icon into the fixed-size files that desktops want: one PNG of a given
// size for the icon theme, or a Windows .ico holding several sizes.
//
//   tavesko-iconmaker png <picture.svg> <size> <out.png>
//   tavesko-iconmaker ico <picture.svg> <out.ico> <size>...

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

constexpr int LargestIcoSize = 256;

void fail(const QString& message)
{
    std::fprintf(stderr, "tavesko-iconmaker: %s\n", qPrintable(message));
}

std::optional<int> sizeFrom(const QString& text)
{
    bool ok = false;
    const int size = text.toInt(&ok);
    if (!ok || size < 1 || size > LargestIcoSize)
        return std::nullopt;
    return size;
}

QImage rendered(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::optional<QByteArray> pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

bool written(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return false;
}

// An .ico file whose images are stored as PNG, which every Windows since Vista reads at every
// size: a six-byte header, one sixteen-byte directory entry per image, then the images.
QByteArray icoOf(const QList<QByteArray>& pngs, const QList<int>& sizes)
{
    constexpr quint32 HeaderBytes = 6;
    constexpr quint32 EntryBytes = 16;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pngs.size());
    auto offset = quint32(HeaderBytes + EntryBytes * quint32(pngs.size()));
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        // A width or height of 256 does not fit the entry's byte and is written as 0.
        const auto side = quint8(sizes.at(i) == LargestIcoSize ? 0 : sizes.at(i));
        const auto length = quint32(pngs.at(i).size());
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << length
            << offset;
        offset += length;
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), int(png.size()));
    return bytes;
}

int usage()
{
    fail(QStringLiteral("usage: tavesko-iconmaker png <picture.svg> <size> <out.png>\n"
                        "       tavesko-iconmaker ico <picture.svg> <out.ico> <size>..."));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() < 4)
        return usage();

    const QString& kind = arguments.at(0);
    QList<int> sizes;
    QString outPath;
    if (kind == QLatin1String("png") && arguments.size() == 4) {
        const auto size = sizeFrom(arguments.at(2));
        if (!size)
            return usage();
        sizes << *size;
        outPath = arguments.at(3);
    } else if (kind == QLatin1String("ico")) {
        outPath = arguments.at(2);
        for (const QString& text : arguments.mid(3)) {
            const auto size = sizeFrom(text);
            if (!size)
                return usage();
            sizes << *size;
        }
    } else {
        return usage();
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        fail(QStringLiteral("%1 is not a picture that can be drawn").arg(arguments.at(1)));
        return 1;
    }
    QList<QByteArray> pngs;
    for (const int size : sizes) {
        const auto png = pngOf(rendered(renderer, size));
        if (!png) {
            fail(QStringLiteral("cannot encode the %1-pixel image").arg(size));
            return 1;
        }
        pngs << *png;
    }
    const QByteArray bytes = kind == QLatin1String("png") ? pngs.constFirst() : icoOf(pngs, sizes);
    return written(outPath, bytes) ? 0 : 1;
}
