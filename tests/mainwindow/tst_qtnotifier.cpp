#include "toolkit/qtnotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace tavesko;

namespace {

struct SeenBox {
    QString text;
    QString title;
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
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

class TestQtNotifier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Tavesko")); }
    void showsModalBoxWithOkOnly_data();
    void showsModalBoxWithOkOnly();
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
    QVERIFY2((seen.centre - owner.frameGeometry().center()).manhattanLength() <= 2,
             "the box is not centred on its owner");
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
    QtNotifier notifier(withSound ? QtNotifier::Sound([&] { ++sounds; }) : QtNotifier::Sound(),
                        [&] { ++bells; });
    notifier.beep();
    notifier.beep();
    QCOMPARE(bells, 2);
    QCOMPARE(sounds, soundsPlayed);
}

QTEST_MAIN(TestQtNotifier)
#include "tst_qtnotifier.moc"
