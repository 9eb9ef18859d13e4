/*
 * Plays one scenario twice, with the main window on either monitor. Each run starts an X server,
 * splits it, waits for the window manager and then starts the program; each step needs the one
 * before. From there the test works through command-line X tools: runTool reports a failure as a
 * null array, and the helpers built on it turn output into window ids and rectangles. Windows
 * react in their own time, so the test polls these helpers.
 */
#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The real program on an X server with two monitors side by side, as a laptop beside a projector
// shows them through RandR, under a window manager, which alone makes a window full screen on
// X11: the large display opens on the monitor the main window is not on, fills that one with
// F11 and comes back with Escape. Screenshots of each step land in the build folder.
namespace {

// One X screen split into two RandR monitors, as Qt's xcb platform sees two screens.
const QRect Laptop(0, 0, 1024, 768);
// Starts at x 1024, where the laptop ends, so the two touch without overlapping; the strip below
// the laptop, from y 768 to 1023, belongs to neither.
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
    // A tool that succeeds in silence may leave a null array, which callers would take for
    // failure, so it becomes an empty one that is not null.
    return output.isNull() ? QByteArray("") : output;
}

bool splitIntoMonitors(const XServer& server)
{
    // For the projector this gives 1280/338x1024/270+1024+0: 1280 * 254 / 960 is 338 in whole
    // numbers.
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
    // The output named screen goes to the laptop and the projector gets none. The final listing
    // makes sure that the server really counts two monitors.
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

// xprop also succeeds when the property is not there, so the answer is read from its text and not
// from its exit code.
bool windowManagerRuns(const XServer& server)
{
    return runTool(server, QStringLiteral("xprop"),
                   {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains("window id");
}

// The ids of the visible windows with exactly this title; empty when there are none or the tool
// failed. The title goes into a regular expression unescaped, so it must hold no special
// characters.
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
    // A line that is not found reads as 0, so a failed xwininfo gives a null rectangle; no QRect
    // contains that one, and polling goes on.
    const auto field = [&info](const char* name) {
        const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return line.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// The key goes to whichever window has the focus, so the focus has to arrive first; --sync waits
// for it.
bool pressKey(const XServer& server, const QString& window, const QString& key)
{
    return !runTool(server, QStringLiteral("xdotool"),
                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
                .isNull()
           && !runTool(server, QStringLiteral("xdotool"), {QStringLiteral("key"), key}).isNull();
}

void screenshot(const XServer& server, const QString& name)
{
    QDir().mkpath(QStringLiteral(TAVESKO_SCREENSHOT_DIR));
    runTool(server, QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"),
             QStringLiteral(TAVESKO_SCREENSHOT_DIR "/%1.png").arg(name)});
}

} // namespace

class TestSecondScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheOtherScreen_data();
    void opensOnTheOtherScreen();
};

void TestSecondScreen::opensOnTheOtherScreen_data()
{
    QTest::addColumn<QRect>("mainScreen");
    QTest::addColumn<QRect>("displayScreen");
    QTest::newRow("main window on the laptop") << Laptop << Projector;
    QTest::newRow("main window on the projector") << Projector << Laptop;
}

void TestSecondScreen::opensOnTheOtherScreen()
{
    QFETCH(QRect, mainScreen);
    QFETCH(QRect, displayScreen);
    const XServer server(QStringLiteral("%1x%2x24")
                             .arg(Laptop.width() + Projector.width())
                             .arg(std::max(Laptop.height(), Projector.height())));
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    QVERIFY2(splitIntoMonitors(server), "xrandr could not split the screen into two monitors");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Declared after the server and the folder, so that a check failing midway kills this process
    // before either of them goes away.
    QProcess windowManager;
    windowManager.setProcessEnvironment(
        server.programEnvironment(dir.filePath(QStringLiteral("wm"))));
    windowManager.setStandardOutputFile(QProcess::nullDevice());
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(QStringLiteral("openbox"), QStringList());
    QVERIFY2(windowManager.waitForStarted(), qPrintable(windowManager.errorString()));
    // A started process may not manage windows yet, and the program's window must not open before
    // it does.
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(server), 20000);

    const QString folder = dir.filePath(QStringLiteral("program"));
    QProcess program;
    program.setProcessEnvironment(server.programEnvironment(folder));
    program.setWorkingDirectory(folder);
    {
        // The inner block closes the file, so its text is written out before the program starts.
        // QFile creates no folders, so this one has to exist by now.
        QFile settings(folder + QStringLiteral("/pelmo.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("English\r\n");
    }
    program.start(QStringLiteral(TAVESKO_EXECUTABLE), QStringList());
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(server.waitForWindow(program, MainTitle));
    const QString main = windowsShown(server, MainTitle).value(0);
    QVERIFY(!main.isEmpty());
    // Moved only if not already wholly inside: to 1124,100 for the projector. The tool's result is
    // ignored because the wait below checks the place.
    if (!mainScreen.contains(geometryOf(server, main))) {
        const QPoint place = mainScreen.topLeft() + QPoint(100, 100);
        runTool(server, QStringLiteral("xdotool"),
                {QStringLiteral("windowmove"), QStringLiteral("--sync"), main,
                 QString::number(place.x()), QString::number(place.y())});
    }
    QTRY_VERIFY_WITH_TIMEOUT(mainScreen.contains(geometryOf(server, main)), 20000);

    // Options › Large display, from the keyboard.
    QVERIFY(server.typeInto(MainTitle, {QStringLiteral("alt+o"), QStringLiteral("g")}));
    // Both windows carry the same title, so the count tells that the second is there, and the id
    // kept in main tells which one it is.
    QTRY_COMPARE_WITH_TIMEOUT(windowsShown(server, MainTitle).size(), 2, 20000);
    QStringList shown = windowsShown(server, MainTitle);
    shown.removeAll(main);
    const QString display = shown.value(0);
    QTRY_VERIFY_WITH_TIMEOUT(displayScreen.contains(geometryOf(server, display)), 20000);
    const QRect opened = geometryOf(server, display);
    // Centres are rounded to whole pixels, so two pixels in all are allowed; the projector's
    // centre comes out as 1663,511.
    QVERIFY2((opened.center() - displayScreen.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(opened.x())
                            .arg(opened.y())
                            .arg(opened.width())
                            .arg(opened.height())));
    QVERIFY(opened.width() >= displayScreen.width() / 3);
    const QString row
        = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    screenshot(server, row + QStringLiteral("-opened"));

    QVERIFY(pressKey(server, display, QStringLiteral("F11")));
    // The area without the frame has to equal the monitor exactly, so a window merely maximised
    // under a title bar would fail.
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, display), displayScreen, 20000);
    screenshot(server, row + QStringLiteral("-full-screen"));
    QVERIFY(pressKey(server, display, QStringLiteral("Escape")));
    QTRY_COMPARE_WITH_TIMEOUT(geometryOf(server, display), opened, 20000);
    QVERIFY(mainScreen.contains(geometryOf(server, main)));
    screenshot(server, row + QStringLiteral("-back"));

    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    // On X11 systems terminate sends SIGTERM, and dying of a signal counts as a crash exit, so the
    // program has to end by itself with 0.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    windowManager.terminate();
    windowManager.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestSecondScreen)
#include "tst_secondscreen.moc"
