// The program's main window, message box and settings on a Wayland compositor: run by
// run-on-weston.sh inside a Weston of its own, with screenshots taken by Weston itself.
#include "fakeclock.h"
#include "help/helpcontents.h"
#include "mainwindow/form1.h"
#include "toolkit/qtnotifier.h"
#include "toolkit/stayontop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

using namespace tavesko;

namespace {

class NoHelp final : public HelpContents {
public:
    void showContents(QWidget*, int) override {}
};

QImage opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

bool samePixel(QRgb a, QRgb b)
{
    return (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
}

// Where the picture stands on the screen, unhidden: its top-left corner of 24 pixels matches
// exactly, and all but a few of its pixels (a caret may blink in between) match as well.
std::optional<QRect> findOnScreen(const QImage& screen, const QImage& picture)
{
    constexpr int Anchor = 24;
    constexpr double MostUnlike = 0.02;
    for (int y = 0; y + picture.height() <= screen.height(); ++y) {
        for (int x = 0; x + picture.width() <= screen.width(); ++x) {
            bool anchored = true;
            for (int dy = 0; anchored && dy < Anchor; ++dy) {
                const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y + dy)) + x;
                const auto* wanted = reinterpret_cast<const QRgb*>(picture.constScanLine(dy));
                for (int dx = 0; anchored && dx < Anchor; ++dx)
                    anchored = samePixel(shown[dx], wanted[dx]);
            }
            if (!anchored)
                continue;
            qint64 unlike = 0;
            for (int dy = 0; dy < picture.height(); ++dy) {
                const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(y + dy)) + x;
                const auto* wanted = reinterpret_cast<const QRgb*>(picture.constScanLine(dy));
                for (int dx = 0; dx < picture.width(); ++dx)
                    unlike += samePixel(shown[dx], wanted[dx]) ? 0 : 1;
            }
            if (static_cast<double>(unlike) < MostUnlike * picture.width() * picture.height())
                return QRect(QPoint(x, y), picture.size());
        }
    }
    return std::nullopt;
}

// Weston's name for a window in its scene graph.
QString sceneName(const QWidget& window)
{
    return QStringLiteral("top-level window '%1'").arg(window.windowTitle());
}

} // namespace

class TestOnWeston : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowCountsDownAndAlarmsOnWeston();
    void alwaysOnTopIsNotOfferedOnWayland();

private:
    // Weston's own picture of its screen, kept under the given name in the screenshot folder.
    QImage screenshot(const QString& name);
    // The compositor's description of what it shows, in stacking order, top first.
    QString sceneGraph();

    QDir m_shots;
};

void TestOnWeston::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_shots.setPath(qEnvironmentVariable("TAVESKO_SCREENSHOTS"));
    QVERIFY2(m_shots.exists(), "TAVESKO_SCREENSHOTS names no folder");
}

// What the program decides from the platform a real Wayland session gives it.
void TestOnWeston::alwaysOnTopIsNotOfferedOnWayland()
{
    QVERIFY(!canStayOnTop(QGuiApplication::platformName()));
}

QImage TestOnWeston::screenshot(const QString& name)
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.setProcessChannelMode(QProcess::ForwardedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    // The compositor answers only while this program goes on drawing.
    if (!QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 60000)) {
        shooter.kill();
        shooter.waitForFinished();
    }
    const QStringList taken = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (shooter.exitCode() != 0 || taken.size() != 1)
        return {};
    const QString kept = m_shots.filePath(name + QStringLiteral(".png"));
    QFile::remove(kept);
    QFile::copy(dir.filePath(taken.first()), kept);
    return opaque(QImage(kept));
}

QString TestOnWeston::sceneGraph()
{
    QProcess debug;
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!QTest::qWaitFor([&] { return debug.state() == QProcess::NotRunning; }, 60000)) {
        debug.kill();
        debug.waitForFinished();
    }
    return QString::fromUtf8(debug.readAllStandardOutput());
}

void TestOnWeston::windowCountsDownAndAlarmsOnWeston()
{
    QTemporaryDir settings;
    const QString settingsPath = settings.filePath(QStringLiteral("pelmo.ini"));
    FakeClock clock;
    QtNotifier notifier;
    NoHelp help;
    Form1 window({.clock = clock,
                  .notifier = notifier,
                  .help = help,
                  .settingsPath = settingsPath,
                  .createAboutBox = nullptr,
                  .requestAttention = [](QWidget* owner) {
                      QApplication::alert(owner);
                  }});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage shown = screenshot(QStringLiteral("weston-1-window"));
    QVERIFY2(!shown.isNull(), "weston-screenshooter took no picture");
    const std::optional<QRect> windowRect = findOnScreen(shown, opaque(window.grab().toImage()));
    QVERIFY2(windowRect, "the window is not on Weston's screen");
    // Placed by Weston, not by the program: a Wayland client cannot set its position.
    qInfo() << "window at" << *windowRect << "on a screen of" << shown.size();
    QVERIFY2(sceneGraph().contains(sceneName(window)), qPrintable(sceneName(window)));

    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* minutes = window.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* seconds = window.findChild<QLabel*>(QStringLiteral("Label4"));
    QTest::keyClick(entry, Qt::Key_Return);
    QVERIFY(!entry->isEnabled());
    clock.advance(1.0);
    QTRY_COMPARE(minutes->text() + seconds->text(), QStringLiteral("0459"));
    const QImage counting = screenshot(QStringLiteral("weston-2-counting"));
    QCOMPARE(findOnScreen(counting, opaque(window.grab().toImage())), windowRect);

    // The alarm: its box is looked at while it is open, then answered with Enter.
    QString boxText;
    std::optional<QRect> boxRect;
    QString scene;
    QString boxName;
    const QWindow* boxOwner = nullptr;
    // Looked for on a timer of its own, as the box's event loop runs inside the tick.
    QTimer lookForBox;
    connect(&lookForBox, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        lookForBox.stop();
        boxText = box->text();
        const QImage alarm = screenshot(QStringLiteral("weston-3-expired"));
        boxRect = findOnScreen(alarm, opaque(box->grab().toImage()));
        qInfo() << "box at" << boxRect.value_or(QRect());
        // What lets a compositor that places dialogs over their window do so.
        boxOwner = box->windowHandle()->transientParent();
        scene = sceneGraph();
        boxName = sceneName(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    lookForBox.start(50);
    clock.advance(299.0);
    QTRY_VERIFY_WITH_TIMEOUT(entry->isEnabled(), 20000);
    QCOMPARE(minutes->text() + seconds->text(), QStringLiteral("0000"));
    QCOMPARE(boxText, window.countdownVariables().MsgExpired.toText());
    QVERIFY2(boxRect, "the time-expired box is not shown whole on Weston's screen");
    QCOMPARE(boxOwner, window.windowHandle());
    // The scene graph lists the views top first.
    const qsizetype boxAt = scene.indexOf(boxName);
    QVERIFY2(boxAt >= 0, qPrintable(boxName));
    QVERIFY2(boxAt < scene.indexOf(sceneName(window)), "the box is not above the window");

    // Without a seat, Weston gives no window the keyboard: the Exit button is pressed instead of
    // the window's Ctrl+X, which needs the window to be the active one.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
    QFile written(settingsPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("English\r\n"));
}

QTEST_MAIN(TestOnWeston)
#include "tst_onweston.moc"
