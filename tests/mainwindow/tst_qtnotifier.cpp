/*
 * Runs QtNotifier against real QMessageBox windows and against counters in place of its sound and
 * bell. A box blocks its caller until it is closed, so a test first queues a zero timer, which
 * then runs inside the box's event loop, looks at the box and answers it. What was seen is kept in
 * locals and checked after the call has returned. The beep test needs no box and only counts
 * calls.
 */
#include "toolkit/qtnotifier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tavesko;

namespace {

// Holds copies, since the box itself may be gone when they are compared. The two pointers are
// compared only with the owner, which outlives the call.
struct SeenBox {
    QString text;
    QString title;
    // Starts as something other than the expected NoIcon, so that a box never looked at cannot
    // pass for a right one.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttonCount = 0;
    bool modal = false;
    Qt::WindowModality modality = Qt::NonModal;
    const QWidget* parent = nullptr;
    const QWindow* transientParent = nullptr;
    QPoint centre;
};

// Closes the next modal box with Enter once it shows, noting what it looked like.
void closeNextBox(SeenBox& seen)
{
    // The reference is used after this function has returned, so seen must live until the box has
    // been closed.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.modal = box->isModal();
        seen.modality = box->windowModality();
        seen.parent = box->parentWidget();
        seen.transientParent = box->windowHandle()->transientParent();
        seen.centre = box->frameGeometry().center();
        seen.standardButtons = box->standardButtons();
        seen.buttonCount = box->buttons().size();
        // Enter comes last, because the values above have to be read while the box is still open.
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class TestQtNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Set once for the whole run: boxes opened without a title are expected to carry this name.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Tavesko")); }
    void showsModalBoxWithOkOnly_data();
    void showsModalBoxWithOkOnly();
    void confirmIsYesOnlyWhenChosen_data();
    void confirmIsYesOnlyWhenChosen();
    void beepSoundsEveryChannel_data();
    void beepSoundsEveryChannel();
};

void TestQtNotifier::showsModalBoxWithOkOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");
    QTest::newRow("expired, with its blanks") << "            Time expired         "
                                              << "Dorvane warning"
                                              << "Dorvane warning";
    QTest::newRow("no title gives the program's title")
        << "La información del sistema no está disponible en este momento"
        << ""
        << "Tavesko";
}

void TestQtNotifier::showsModalBoxWithOkOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);
    // Off the screen's centre, where a box without an owner would go.
    QWidget owner;
    owner.setGeometry(60, 50, 300, 200);
    owner.show();
    // The box is compared with the owner's window handle and frame, which can be relied on only
    // once the owner is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtNotifier notifier;
    SeenBox seen;
    closeNextBox(seen);
    notifier.messageBox(&owner, text, title);

    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttonCount, 1);
    QVERIFY(seen.modal);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.parent, &owner);
    QCOMPARE(seen.transientParent, owner.windowHandle());
    // The distance is the sum of both axes, so one pixel off in each still passes, which allows
    // for rounding when sizes are halved; two and one would fail.
    QVERIFY2((seen.centre - owner.frameGeometry().center()).manhattanLength() <= 2,
             "the box is not centred on its owner");
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQtNotifier::confirmIsYesOnlyWhenChosen_data()
{
    // A code for how the box is answered: 0 presses Enter, a negative value Esc, and another value
    // clicks the standard button with that number.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");
    // Enter presses the default button: a hurried Enter must not delete anything.
    QTest::newRow("Enter") << 0 << false;
    QTest::newRow("Esc") << -1 << false;
    QTest::newRow("Yes") << int{QMessageBox::Yes} << true;
    QTest::newRow("No") << int{QMessageBox::No} << false;
}

void TestQtNotifier::confirmIsYesOnlyWhenChosen()
{
    QFETCH(int, button);
    QFETCH(bool, answer);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Kept for the check after confirm has returned, when the box can no longer be asked.
        title = box->windowTitle();
        QCOMPARE(box->standardButtons(),
                 QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        if (button == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else if (button < 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(static_cast<QMessageBox::StandardButton>(button))->click();
    });
    QtNotifier notifier;
    // No title is given, so this call also covers the application name as the title of a question.
    QCOMPARE(notifier.confirm(&owner, QStringLiteral("Delete every attempt?"), QString()), answer);
    QCOMPARE(title, QStringLiteral("Tavesko"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQtNotifier::beepSoundsEveryChannel_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<int>("soundsPlayed");

    QTest::newRow("bell and sound") << true << 2;
    QTest::newRow("bell alone, where no sound is given") << false << 0;
}

void TestQtNotifier::beepSoundsEveryChannel()
{
    QFETCH(bool, withSound);
    QFETCH(int, soundsPlayed);
    int bells = 0;
    int sounds = 0;
    // Both branches are spelled as Sound because a lambda and an empty Sound have no common type
    // otherwise. With the empty one, the two beeps must still ring the bell twice.
    QtNotifier notifier(withSound ? QtNotifier::Sound([&] { ++sounds; }) : QtNotifier::Sound(),
                        [&] { ++bells; });
    notifier.beep();
    notifier.beep();
    QCOMPARE(bells, 2);
    QCOMPARE(sounds, soundsPlayed);
}

QTEST_MAIN(TestQtNotifier)
#include "tst_qtnotifier.moc"
