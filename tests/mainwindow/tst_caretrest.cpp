/*
 * Checks how CaretRest stops the caret's blinking once a line edit is left alone, and gives it
 * back on use or when the edit is destroyed. The blink is the application-wide cursor flash time,
 * so init() puts it to 1000 ms before each test, and 0 means resting. With a rest delay of 0 ms
 * the tests wait only for the event loop.
 */
#include "mainwindow/caretrest.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;
using tavesko::CaretRest;

class TestCaretRest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(1000); }
    void restsThenWakesOnUse_data();
    void restsThenWakesOnUse();
    void endingRestoresTheBlink();
};

void TestCaretRest::restsThenWakesOnUse_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("typing") << "key";
    QTest::newRow("clicking") << "click";
    QTest::newRow("focusing") << "focus";
}

void TestCaretRest::restsThenWakesOnUse()
{
    QFETCH(QString, use);
    QLineEdit entry;
    auto* rest = new CaretRest(&entry, 0ms);
    QTRY_VERIFY(rest->isResting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);

    if (use == QLatin1String("key")) {
        QTest::keyClick(&entry, Qt::Key_5);
    } else if (use == QLatin1String("click")) {
        QTest::mouseClick(&entry, Qt::LeftButton);
    } else {
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(&entry, &focus);
    }
    // Checked before the event loop turns again: with a 0 ms delay, processing events could let it
    // rest once more.
    QVERIFY(!rest->isResting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
    // Left alone again, it rests again.
    QTRY_VERIFY(rest->isResting());
}

void TestCaretRest::endingRestoresTheBlink()
{
    {
        QLineEdit entry;
        auto* rest = new CaretRest(&entry, 0ms);
        QTRY_VERIFY(rest->isResting());
    }
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
}

QTEST_MAIN(TestCaretRest)
#include "tst_caretrest.moc"
