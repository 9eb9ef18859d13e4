#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The real program on an X server with two monitors side by side, as a laptop beside a projector
// shows them through RandR, under a window manager, which alone makes a window full screen on
// X11: the large display opens on the monitor the main window is not on, fills that one with
// F11 and comes back with Escape, and its figures fill it at each size with nothing cut off, as
// its own pixels show. Screenshots of each step land in the build folder.
namespace {

// One X screen split into two RandR monitors, as Qt's xcb platform sees two screens.
const QRect Laptop(0, 0, 1024, 768);
const QRect Projector(1024, 0, 1280, 1024);
const QString MainTitle = QStringLiteral("Dorvane");

QProcessEnvironment onDisplay(const XServer& server)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    return environment;
}

// Runs an X tool on the server; its output, or a null array when it failed.
QByteArray runTool(const XServer& server, const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(onDisplay(server));
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    const QByteArray output = process.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

bool splitIntoMonitors(const XServer& server)
{
    const auto monitor = [](const QRect& place) {
        // The size in millimetres only has to be there: about 96 dots an inch.
        return QStringLiteral("%1/%2x%3/%4+%5+%6")
            .arg(place.width())
            .arg(place.width() * 254 / 960)
            .arg(place.height())
            .arg(place.height() * 254 / 960)
            .arg(place.x())
            .arg(place.y());
    };
    return !runTool(server, QStringLiteral("xrandr"),
                    {QStringLiteral("--setmonitor"), QStringLiteral("laptop"), monitor(Laptop),
                     QStringLiteral("screen")})
                .isNull()
           && !runTool(server, QStringLiteral("xrandr"),
                       {QStringLiteral("--setmonitor"), QStringLiteral("projector"),
                        monitor(Projector), QStringLiteral("none")})
                   .isNull()
           && runTool(server, QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")})
                  .startsWith("Monitors: 2");
}

bool windowManagerRuns(const XServer& server)
{
    return runTool(server, QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains("window id");
}

QStringList windowsShown(const XServer& server, const QString& title)
{
    const QByteArray found = runTool(server, QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The window's own area on the screen, without the window manager's frame.
QRect geometryOf(const XServer& server, const QString& window)
{
    const QString info = QString::fromLatin1(
        runTool(server, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
    const auto field = [&info](const char* name) {
        const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

bool pressKey(const XServer& server, const QString& window, const QString& key)
{
    return !runTool(server, QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
                .isNull()
           && !runTool(server, QStringLiteral("xdotool"), {QStringLiteral("key"), key}).isNull();
}

QString text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The box around the dark pixels of the window as the screen shows it, the figures being the
// only dark thing on its light face; null when it could not be captured.
QRect darkArea(const XServer& server, const QString& window, QSize* size)
{
    const QImage shown
        = QImage::fromData(runTool(server, QStringLiteral("import"),
                                   {QStringLiteral("-window"), window, QStringLiteral("png:-")}));
    *size = shown.size();
    QRect area;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(shown.pixel(x, y)) < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The figures reach across at least half the window's width or height, and stop short of every
// edge; why not, in the reason.
bool figuresFill(const XServer& server, const QString& window, QString* reason)
{
    QSize size;
    const QRect figures = darkArea(server, window, &size);
    *reason = QStringLiteral("figures at %1 in %2x%3")
                  .arg(text(figures))
                  .arg(size.width())
                  .arg(size.height());
    const QRect inside(1, 1, size.width() - 2, size.height() - 2);
    return !figures.isNull() && inside.contains(figures)
           && (figures.width() * 2 >= size.width() || figures.height() * 2 >= size.height());
}

void screenshot(const XServer& server, const QString& name)
{
    QDir().mkpath(QStringLiteral(TAVESKO_SCREENSHOT_DIR));
    runTool(server, QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"),
             QStringLiteral(TAVESKO_SCREENSHOT_DIR "/%1.png").arg(name)});
}

// The real program with its large display opened from its Options menu, the main window on the
// given monitor, each on an X server and under a window manager of its own.
class DisplayOnTwoMonitors {
public:
    DisplayOnTwoMonitors()
        : server(QStringLiteral("%1x%2x24")
                     .arg(Laptop.width() + Projector.width())
                     .arg(std::max(Laptop.height(), Projector.height())))
    {
    }
    ~DisplayOnTwoMonitors()
    {
        program.terminate();
        program.waitForFinished(20000);
        windowManager.terminate();
        windowManager.waitForFinished(5000);
    }
    DisplayOnTwoMonitors(const DisplayOnTwoMonitors&) = delete;
    DisplayOnTwoMonitors& operator=(const DisplayOnTwoMonitors&) = delete;

    // Fails the calling test when any step fails.
    void start(const QRect& mainScreen)
    {
        QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
        QVERIFY2(splitIntoMonitors(server), "xrandr could not split the screen into two monitors");
        QVERIFY(dir.isValid());
        windowManager.setProcessEnvironment(
            server.programEnvironment(dir.filePath(QStringLiteral("wm"))));
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        windowManager.start(QStringLiteral("openbox"), QStringList());
        QVERIFY2(windowManager.waitForStarted(), qPrintable(windowManager.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(server), 20000);

        const QString folder = dir.filePath(QStringLiteral("program"));
        program.setProcessEnvironment(server.programEnvironment(folder));
        program.setWorkingDirectory(folder);
        {
            QFile settings(folder + QStringLiteral("/pelmo.ini"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("English\r\n");
        }
        program.start(QStringLiteral(TAVESKO_EXECUTABLE), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QVERIFY(server.waitForWindow(program, MainTitle));
        main = windowsShown(server, MainTitle).value(0);
        QVERIFY(!main.isEmpty());
        if (!mainScreen.contains(geometryOf(server, main)))
            moveTo(main, mainScreen.topLeft() + QPoint(100, 100));
        QTRY_VERIFY_WITH_TIMEOUT(mainScreen.contains(geometryOf(server, main)), 20000);

        // Options › Large display, from the keyboard.
        QVERIFY(server.typeInto(MainTitle, {QStringLiteral("alt+o"), QStringLiteral("g")}));
        QTRY_COMPARE_WITH_TIMEOUT(windowsShown(server, MainTitle).size(), 2, 20000);
        QStringList shown = windowsShown(server, MainTitle);
        shown.removeAll(main);
        display = shown.value(0);
    }

    void moveTo(const QString& window, const QPoint& place) const
    {
        runTool(server, QStringLiteral("xdotool"),
                {QStringLiteral("windowmove"), QStringLiteral("--sync"), window,
                 QString::number(place.x()), QString::number(place.y())});
    }

    // Ends the program as a logout would; fails the calling test unless it ends normally.
    void end()
    {
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    const XServer server;
    QString main;
    QString display;

private:
    QTemporaryDir dir;
    QProcess windowManager;
    QProcess program;
};

QString rowName()
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

class TestLargeDisplayOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheOtherScreen_data();
    void opensOnTheOtherScreen();
    void figuresFillEachSize_data();
    void figuresFillEachSize();
};

void TestLargeDisplayOnX11::opensOnTheOtherScreen_data()
{
    QTest::addColumn<QRect>("mainScreen");
    QTest::addColumn<QRect>("displayScreen");
    QTest::newRow("main window on the laptop") << Laptop << Projector;
    QTest::newRow("main window on the projector") << Projector << Laptop;
}

void TestLargeDisplayOnX11::opensOnTheOtherScreen()
{
    QFETCH(QRect, mainScreen);
    QFETCH(QRect, displayScreen);
    DisplayOnTwoMonitors shown;
    shown.start(mainScreen);
    if (QTest::currentTestFailed())
        return;
    const XServer& server = shown.server;
    QTRY_VERIFY_WITH_TIMEOUT(displayScreen.contains(geometryOf(server, shown.display)), 20000);
    const QRect opened = geometryOf(server, shown.display);
    QVERIFY2((opened.center() - displayScreen.center()).manhattanLength() <= 2,
             qPrintable(text(opened)));
    QVERIFY(opened.width() >= displayScreen.width() / 3);
    screenshot(server, rowName() + QStringLiteral("-opened"));

    QVERIFY(pressKey(server, shown.display, QStringLiteral("F11")));
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, shown.display), displayScreen, 20000);
    screenshot(server, rowName() + QStringLiteral("-full-screen"));
    QVERIFY(pressKey(server, shown.display, QStringLiteral("Escape")));
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, shown.display), opened, 20000);
    QVERIFY(mainScreen.contains(geometryOf(server, shown.main)));
    screenshot(server, rowName() + QStringLiteral("-back"));
    shown.end();
}

void TestLargeDisplayOnX11::figuresFillEachSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(320, 180);
    QTest::newRow("middle") << QSize(800, 450);
    QTest::newRow("large") << QSize(1200, 675);
    QTest::newRow("tall and narrow") << QSize(300, 900);
}

// At each size the figures reach across the window without a pixel cut off at its edges, and
// again when F11 makes it fill the projector.
void TestLargeDisplayOnX11::figuresFillEachSize()
{
    QFETCH(QSize, size);
    DisplayOnTwoMonitors shown;
    shown.start(Laptop);
    if (QTest::currentTestFailed())
        return;
    const XServer& server = shown.server;
    shown.moveTo(shown.display, Projector.topLeft() + QPoint(20, 40));
    runTool(server, QStringLiteral("xdotool"),
            {QStringLiteral("windowsize"), QStringLiteral("--sync"), shown.display,
             QString::number(size.width()), QString::number(size.height())});
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, shown.display).size(), size, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Projector.contains(geometryOf(server, shown.display)), 20000);
    QString reason;
    QTRY_VERIFY2_WITH_TIMEOUT(figuresFill(server, shown.display, &reason), qPrintable(reason),
                              10000);
    screenshot(server, rowName());

    QVERIFY(pressKey(server, shown.display, QStringLiteral("F11")));
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, shown.display), Projector, 20000);
    QTRY_VERIFY2_WITH_TIMEOUT(figuresFill(server, shown.display, &reason), qPrintable(reason),
                              10000);
    shown.end();
}

QTEST_GUILESS_MAIN(TestLargeDisplayOnX11)
#include "tst_largedisplayonx11.moc"
