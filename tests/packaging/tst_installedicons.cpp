#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The icon files as a package installs them, and the Windows icon, all made from one SVG at build
// time. The staging directory and the .ico file come from the build (see CMakeLists.txt).
namespace {

const QString AppId = QStringLiteral("io.github.tavesko.Tavesko");
const QList<int> ThemeSizes = {16, 24, 32, 48, 64, 128, 256};

QString hicolor(const QString& size, const QString& extension)
{
    return QStringLiteral(TAVESKO_STAGE_DIR "/usr/share/icons/hicolor/%1/apps/%2.%3")
        .arg(size, AppId, extension);
}

QString themePng(int size)
{
    return hicolor(QStringLiteral("%1x%1").arg(size), QStringLiteral("png"));
}

QImage drawnFromScalable(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(hicolor(QStringLiteral("scalable"), QStringLiteral("svg"))).render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class InstalledIconsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scalableIconIsValid()
    {
        const QSvgRenderer renderer(hicolor(QStringLiteral("scalable"), QStringLiteral("svg")));
        QVERIFY(renderer.isValid());
    }

    void themePngHasItsFolderSize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : ThemeSizes)
            QTest::addRow("%dx%d", size, size) << size;
    }
    void themePngHasItsFolderSize()
    {
        QFETCH(int, size);
        QImage png(themePng(size));
        QVERIFY2(!png.isNull(), qPrintable(themePng(size)));
        QCOMPARE(png.size(), QSize(size, size));

        // A picture on a clear ground, as the task bar and menus draw it on their own colour.
        QVERIFY(png.hasAlphaChannel());
        png.convertTo(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(png.pixel(size - 1, size - 1)), 0);
        // The same picture as the scalable icon beside it, not a stale or other one.
        QCOMPARE(png, drawnFromScalable(size));
    }

    void windowsIconHoldsEveryThemeSize()
    {
        QImageReader reader(QStringLiteral(TAVESKO_ICO_FILE), "ico");
        QCOMPARE(reader.imageCount(), int(ThemeSizes.size()));
        for (int i = 0; i < ThemeSizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            // Each image whole and in its place: a wrong offset or length in the directory shows
            // as a broken or shifted image.
            QCOMPARE(image,
                     QImage(themePng(ThemeSizes.at(i))).convertToFormat(QImage::Format_ARGB32));
        }
    }
};

QTEST_GUILESS_MAIN(InstalledIconsTest)
#include "tst_installedicons.moc"
