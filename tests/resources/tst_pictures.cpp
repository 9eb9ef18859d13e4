#include "resources/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <utility>

using tavesko::pictureIcon;

namespace {

// Each picture is drawn for the place it is shown in: the buttons show theirs at 33 pixels, the
// icon sits on the 32-pixel grid of icon themes, the About box's place is 41 x 49.
const QList<std::pair<const char*, QSize>> pictures
    = {{"start", {33, 33}}, {"stop", {33, 33}},    {"resume", {33, 33}},
       {"exit", {33, 33}},  {"tavesko", {32, 32}}, {"about", {41, 49}}};

QString drawing(const char* name, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral(":/drawn/%1%2.png").arg(QLatin1String(name), suffix);
}

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    return count;
}

bool edgesAreClear(const QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x)
        if (qAlpha(image.pixel(x, 0)) != 0 || qAlpha(image.pixel(x, bottom)) != 0)
            return false;
    for (int y = 0; y <= bottom; ++y)
        if (qAlpha(image.pixel(0, y)) != 0 || qAlpha(image.pixel(right, y)) != 0)
            return false;
    return true;
}

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The pictures come from the linked resource library alone: this executable never calls
// Q_INIT_RESOURCE, so a library that failed to register itself shows here as missing files.
class PicturesTest : public QObject {
    Q_OBJECT

    static void addScales()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        for (const auto& [name, size] : pictures)
            for (const int scale : {1, 2})
                QTest::addRow("%s@%dx", name, scale) << QString::fromLatin1(name) << size << scale;
    }

private Q_SLOTS:

    // Each drawing is a PNG of exactly its scale's size, with something solid on a tenth of its
    // area at least and nothing cut by the edge.
    void isDrawnWhole_data() { addScales(); }
    void isDrawnWhole()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QImageReader reader(drawing(qPrintable(name), scale));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = argb(reader.read());
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size * scale);
        const int opaque = opaquePixels(image);
        const int area = image.width() * image.height();
        QVERIFY2(opaque * 10 > area, qPrintable(QStringLiteral("%1 of %2").arg(opaque).arg(area)));
        QVERIFY(edgesAreClear(image));
    }

    // The windows show the pictures through the icon at the screen's pixel ratio: each scale
    // must be its own drawing, pixel for pixel, and not the other one scaled and blurred.
    void isWhatTheIconShows_data() { addScales(); }
    void isWhatTheIconShows()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        const QIcon icon = pictureIcon(name);
        QVERIFY(!icon.isNull());
        const QPixmap shown = icon.pixmap(size, scale);
        QCOMPARE(shown.devicePixelRatio(), qreal(scale));
        // Compared as drawn on screen: a pixmap keeps its colours premultiplied by their alpha.
        const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(shown.toImage().convertToFormat(premultiplied),
                 QImage(drawing(qPrintable(name), scale)).convertToFormat(premultiplied));
    }

    // A button that cannot be pressed shows its picture greyed, at the same size.
    void isGreyedWhenDisabled_data() { addScales(); }
    void isGreyedWhenDisabled()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        const QIcon icon = pictureIcon(name);
        const QImage normal = argb(icon.pixmap(size, scale).toImage());
        const QImage greyed = argb(icon.pixmap(size, scale, QIcon::Disabled).toImage());
        QCOMPARE(greyed.size(), normal.size());
        QVERIFY(greyed != normal);
    }

    // The desktop is offered every drawing of the window icon, to pick for its panel and title.
    void offersBothSizes()
    {
        QCOMPARE(pictureIcon(u"tavesko").availableSizes(), QList<QSize>({{32, 32}, {64, 64}}));
        QVERIFY(pictureIcon(u"missing").isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
