/*
 * Checks the large display as a window on its own, with no countdown behind it: the tests feed it
 * minutes, seconds and a problem line, then measure the text in the font the figures label ended
 * up with. Others send it keys and watch its full screen state or the signals it emits. The last
 * checks firstPlace() as plain arithmetic on rectangles, without a window.
 */
#include "largedisplay/figurefit.h"
#include "largedisplay/firstplace.h"
#include "largedisplay/largedisplay.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace tavesko;

Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// The style hint gives Qt a sans serif to fall back on where the named family is not installed.
QFont face()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QLabel* figures(LargeDisplay& display)
{
    return display.findChild<QLabel*>(QStringLiteral("figures"));
}

// Measures the text in the label's current font, since the label's own width would not tell
// whether the text is cut off.
qreal textWidth(const QLabel* label)
{
    return QFontMetricsF(label->font()).horizontalAdvance(label->text());
}

} // namespace

class TestLargeDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresFillEverySize_data();
    void figuresFillEverySize();
    void sizeFollowsTheShapeNotTheTick();
    void problemLineLeavesTheFiguresRoom();
    void fullScreenAndBack();
    void keysAskForTheButtons_data();
    void keysAskForTheButtons();
    void firstPlaceBesideTheMainScreen_data();
    void firstPlaceBesideTheMainScreen();
};

void TestLargeDisplay::figuresFillEverySize_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("two figures") << "05"
                                 << "00";
    QTest::newRow("three minutes figures") << "123"
                                           << "45";
    // The sign makes this six characters, as many as "123:45", so the fit has to allow for more
    // than digits.
    QTest::newRow("past zero") << "+00"
                               << "07";
}

// The figures reach across most of the window at each size, never past it, and grow with it; a
// tall narrow window is bound by its width, a wide low one by its height.
void TestLargeDisplay::figuresFillEverySize()
{
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    LargeDisplay display(face(), nullptr, nullptr);
    display.showMinutes(minutes);
    display.showSeconds(seconds);
    display.show();
    // Starting at 0 also refuses a font sized in points, whose pixelSize() is -1.
    int lastSize = 0;
    for (const QSize size : {QSize(320, 180), QSize(800, 450), QSize(1920, 1080)}) {
        display.resize(size);
        QCOMPARE(display.size(), size);
        const QLabel* shown = figures(display);
        QCOMPARE(shown->text(), minutes + QLatin1Char(':') + seconds);
        const qreal width = textWidth(shown);
        QVERIFY2(width <= size.width(), qPrintable(QString::number(width)));
        // The lower bound keeps a tiny font from passing: in a window 320 pixels wide the text
        // must measure between 192 and 320.
        QVERIFY2(width >= size.width() * 0.6, qPrintable(QString::number(width)));
        QVERIFY(QFontMetricsF(shown->font()).height() <= size.height());
        QVERIFY(shown->font().pixelSize() > lastSize);
        lastSize = shown->font().pixelSize();
    }
    // Only upper bounds are checked for these shapes, as the tighter side leaves much of the other
    // empty: at 2000 by 200 the font may be at most 200 pixels high, too small to span the width.
    for (const QSize size : {QSize(300, 900), QSize(2000, 200)}) {
        display.resize(size);
        QVERIFY(textWidth(figures(display)) <= size.width());
        QVERIFY(QFontMetricsF(figures(display)->font()).height() <= size.height());
    }
}

// Ticks that keep the figures' shape keep their size: the figures do not jump as digits change.
void TestLargeDisplay::sizeFollowsTheShapeNotTheTick()
{
    LargeDisplay display(face(), nullptr, nullptr);
    display.resize(800, 450);
    display.show();
    display.showMinutes(QStringLiteral("11"));
    display.showSeconds(QStringLiteral("11"));
    // The reference for two figures, a colon and two figures. "08:48" has the same shape and must
    // give the same size; "100:48" has a figure more in the same width and must shrink.
    const int size = figures(display)->font().pixelSize();
    display.showMinutes(QStringLiteral("08"));
    display.showSeconds(QStringLiteral("48"));
    QCOMPARE(figures(display)->font().pixelSize(), size);
    display.showMinutes(QStringLiteral("100"));
    QVERIFY(figures(display)->font().pixelSize() < size);
    QVERIFY(textWidth(figures(display)) <= display.width());
}

void TestLargeDisplay::problemLineLeavesTheFiguresRoom()
{
    LargeDisplay display(face(), nullptr, nullptr);
    display.resize(400, 400);
    display.show();
    display.showProblem(QStringLiteral("Round 3 – P2"));
    auto* problem = display.findChild<QLabel*>(QStringLiteral("problem"));
    QVERIFY(problem->isVisible());
    QVERIFY(figures(display)->geometry().top() >= problem->geometry().bottom());
    QVERIFY(QFontMetricsF(problem->font()).horizontalAdvance(problem->text()) <= display.width());
    // An empty text hides the line, and the figures must then get the whole window back.
    display.showProblem(QString());
    QVERIFY(!problem->isVisible());
    QCOMPARE(figures(display)->geometry(), display.rect());
}

void TestLargeDisplay::fullScreenAndBack()
{
    LargeDisplay display(face(), nullptr, nullptr);
    display.resize(400, 225);
    display.open();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // Read only once the window is exposed, so that this is the settled place Escape has to bring
    // back.
    const QRect before = display.geometry();
    QTest::keyClick(&display, Qt::Key_F11);
    // The new state and the new size can arrive later, through window system events, and not
    // together, so each is polled for.
    QTRY_VERIFY(display.isFullScreen());
    QTRY_COMPARE(display.size(), display.screen()->size());
    QVERIFY(textWidth(figures(display)) <= display.width());
    QVERIFY(figures(display)->font().pixelSize() > 100);
    QTest::keyClick(&display, Qt::Key_Escape);
    QTRY_VERIFY(!display.isFullScreen());
    QTRY_COMPARE(display.geometry(), before);
    // Escape in a window is nothing more.
    QTest::keyClick(&display, Qt::Key_Escape);
    QVERIFY(display.isVisible());
    QVERIFY(!display.isFullScreen());
    QTest::keyClick(&display, Qt::Key_F11);
    QTRY_VERIFY(display.isFullScreen());
    QTest::keyClick(&display, Qt::Key_F11);
    QTRY_VERIFY(!display.isFullScreen());
}

void TestLargeDisplay::keysAskForTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("asked");
    QTest::newRow("Enter") << int(Qt::Key_Return) << "start";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "start";
    QTest::newRow("Space") << int(Qt::Key_Space) << "stop";
    QTest::newRow("R") << int(Qt::Key_R) << "resume";
    QTest::newRow("another key") << int(Qt::Key_S) << "";
}

void TestLargeDisplay::keysAskForTheButtons()
{
    QFETCH(int, key);
    QFETCH(QString, asked);
    LargeDisplay display(face(), nullptr, nullptr);
    // Requests are joined with spaces, so a key that asked for two things would give a text such
    // as "start stop" and fail, while a key that asks for nothing gives the empty text.
    QStringList requests;
    connect(&display, &LargeDisplay::startPressed, [&] { requests << QStringLiteral("start"); });
    connect(&display, &LargeDisplay::stopPressed, [&] { requests << QStringLiteral("stop"); });
    connect(&display, &LargeDisplay::resumePressed, [&] { requests << QStringLiteral("resume"); });
    display.open();
    QTest::keyClick(&display, Qt::Key(key));
    QCOMPARE(requests.join(QLatin1Char(' ')), asked);
}

void TestLargeDisplay::firstPlaceBesideTheMainScreen_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("mainScreen");
    QTest::addColumn<QRect>("place");
    const QRect laptop(0, 0, 1366, 768);
    const QRect projector(1366, 0, 1920, 1080);
    // The expected place is half the screen's size, in its middle: for 1366 by 768 that is 683 by
    // 384, at (1366 - 683) / 2 = 341, rounded down, and (768 - 384) / 2 = 192.
    QTest::newRow("one screen") << QList<QRect>{laptop} << laptop << QRect(341, 192, 683, 384);
    // The projector begins at x 1366, so its middle half begins at 1366 + (1920 - 960) / 2 = 1846.
    QTest::newRow("main on the first")
        << QList<QRect>{laptop, projector} << laptop << QRect(1846, 270, 960, 540);
    QTest::newRow("main on the second")
        << QList<QRect>{laptop, projector} << projector << QRect(341, 192, 683, 384);
}

void TestLargeDisplay::firstPlaceBesideTheMainScreen()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, mainScreen);
    QFETCH(QRect, place);
    QCOMPARE(firstPlace(screens, mainScreen), place);
}

QTEST_MAIN(TestLargeDisplay)
#include "tst_largedisplay.moc"
