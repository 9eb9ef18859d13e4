#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>

#include <utility>

namespace {

// Each picture is drawn for the place it is shown in: the buttons show theirs at 33 pixels, the
// icon sits on the 32-pixel grid of icon themes, the About box's place is 41 x 49.
const QList<std::pair<const char*, QSize>> pictures
    = {{"start", {33, 33}}, {"stop", {33, 33}},    {"resume", {33, 33}},
       {"exit", {33, 33}},  {"tavesko", {32, 32}}, {"about", {41, 49}}};

QString resourcePath(const char* name)
{
    return QStringLiteral(":/tavesko/%1.svg").arg(QLatin1String(name));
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

} // namespace

// The pictures come from the linked resource library alone: this executable never calls
// Q_INIT_RESOURCE, so a library that failed to register itself shows here as missing files.
class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isValidSvgDrawnForItsPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, size] : pictures)
            QTest::newRow(name) << resourcePath(name) << size;
    }
    void isValidSvgDrawnForItsPlace()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        // A picture drawn on a grid of another size is scaled by a fraction and blurs.
        QCOMPARE(renderer.defaultSize(), size);
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), size));
    }

    void rendersAtOneAndTwoTimes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        for (const auto& [name, size] : pictures)
            for (const qreal scale : {1.0, 2.0})
                QTest::addRow("%s@%gx", name, scale) << resourcePath(name) << size << scale;
    }
    void rendersAtOneAndTwoTimes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);

        // The way the windows show them: through QIcon, at the display's pixel ratio.
        const QIcon icon(path);
        QVERIFY(!icon.isNull());
        const QImage image
            = icon.pixmap(size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), size * scale);

        // Something solid covers a tenth of the area at least, and nothing is cut by the edge.
        const int opaque = opaquePixels(image);
        const int area = image.width() * image.height();
        QVERIFY2(opaque * 10 > area, qPrintable(QStringLiteral("%1 of %2").arg(opaque).arg(area)));
        QVERIFY(edgesAreClear(image));
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
