// The About box: its texts and their fit, its geometry, its frame, the keys that close it, its
// end through OK, and the System Information button.
#include "recordingnotifier.h"
#include "sysinfofakes.h"

#include "about/frmabout.h"
#include "about/frmaboutlayout.h"
#include "sysinfo/memoryregistry.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace tavesko;

namespace {

// Compared as a whole with the notifier's log, so any change in the wording fails the test that
// expects it.
const QString Unavailable
    = "message La información del sistema no está disponible en este momento | Tavesko";

// An About box owned by a main window stand-in, on an injected registry and program start.
class AboutFixture {
public:
    // Members are built in the order of their declaration, not of this list: the registry, files
    // and starter stand before the launcher that takes them, and the box comes last. Keep that
    // order when adding a member.
    AboutFixture()
        : launcher(registry, files, starter)
        , box(new FrmAbout(notifier, launcher, &owner))
    {
    }

    // Searches the box's children at any depth. The result is null for an unknown name, for a
    // child of another type and once the box is destroyed.
    template <typename T = QWidget>
    T* find(const char* name)
    {
        return box ? box->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // Uses the label without a null check, so the box has to be alive and the name has to belong
    // to a QLabel.
    QString text(const char* name) { return find<QLabel>(name)->text(); }

    // Declared first and so destroyed last: it deletes a box that is still open, at a time when
    // the notifier and the launcher are already gone. The box's destructor therefore can't use
    // them.
    QWidget owner;
    RecordingNotifier notifier;
    MemoryRegistry registry;
    RecordingFiles files;
    RecordingStarter starter;
    SystemInfoLauncher launcher;
    // Doesn't own the box. It turns null when the box is deleted, which is how the tests see that
    // the box has ended.
    QPointer<FrmAbout> box;
};

} // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadSetsTitleAndVersion();
    void pictureAndIconAreTheProgramsOwn();
    // Qt Test calls the function ending in _data first, then runs the test of the same name once
    // for each row it added.
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void frameIsAFixedOwnedDialog();
    void linesAreGreyOverWhite();
    void keysPressAceptar_data();
    void keysPressAceptar();
    void okDestroysTheBoxOnly();
    void sysInfoButtonStartsTheNamedProgram();
    void sysInfoButtonWithNothingToStartSaysSo();
};

void TestFrmAbout::loadSetsTitleAndVersion()
{
    AboutFixture f;
    // The texts are checked on a box that was never shown, so they have to be set by construction
    // alone.
    QVERIFY(!f.box->isVisible());
    QCOMPARE(f.box->objectName(), "frmAbout");
    QCOMPARE(f.box->windowTitle(), "Acerca de Tavesko");
    QCOMPARE(f.text("lblVersion"), "Versión 1.0.0");
    QCOMPARE(f.text("lblTitle"), "Tavesko");
    QCOMPARE(f.text("lblDescription"), "Tavesko de cuenta atrás útil para el control de tiempo "
                                       "al resolver problemas de ajedrez o similares");
    QVERIFY(f.text("lblDisclaimer").startsWith("© 2026 Los desarrolladores de Tavesko."));
    QVERIFY(f.text("lblDisclaimer").contains("libre distribución"));
    QCOMPARE(f.find<QPushButton>("cmdOK")->text(), "Aceptar");
    // The ampersand is part of the text that Qt returns; on screen it marks the shortcut letter
    // instead.
    QCOMPARE(f.find<QPushButton>("cmdSysInfo")->text(), "&Info. del sistema...");

    const QFont title = f.find<QLabel>("lblTitle")->font();
    QVERIFY(title.bold());
    // pointSizeF returns -1 for a font sized in pixels, so this also demands a size given in
    // points.
    QVERIFY(std::abs(title.pointSizeF() - 8.25) < 0.01);
    QVERIFY(!f.find<QLabel>("lblVersion")->font().bold());
}

void TestFrmAbout::pictureAndIconAreTheProgramsOwn()
{
    AboutFixture f;
    const QLabel* picture = f.find<QLabel>("Picture1");
    QVERIFY(!picture->pixmap().isNull());
    // Compares in device-independent units: a pixmap of 64 by 64 pixels with a ratio of 2 counts
    // as 32 by 32. The picture fills its label exactly, with no part cut off and no margin.
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), picture->size());
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    QVERIFY(!f.box->windowIcon().pixmap(32).isNull());
}

void TestFrmAbout::textsFitTheirLabels_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"})
        QTest::newRow(name) << QString(name);
}

void TestFrmAbout::textsFitTheirLabels()
{
    QFETCH(QString, name);
    AboutFixture f;
    const auto* label = f.find<QLabel>(name.toLatin1().constData());
    QVERIFY(label->wordWrap());
    // heightForWidth gives the height the wrapped text takes at the label's present width. A
    // longer text or a wider font can add a line and fail here, with both heights in the message.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QString("needs %1 px, has %2")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
}

// Every row of the design table names one control of the box, which stands where the row says.
void TestFrmAbout::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The rows come from the layout table itself, so a control added there is tested without a
    // change here.
    for (const TwipsRect& rect : FrmAboutLayout)
        QTest::newRow(rect.name) << QString::fromLatin1(rect.name) << rect.toPixels();
}

void TestFrmAbout::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    AboutFixture f;
    // Collects all matches instead of the first, so a second control with the same name fails too.
    // The parent check then makes sure that the geometry is relative to the box and not to some
    // inner container.
    const QList<QWidget*> controls = f.box->findChildren<QWidget*>(name);
    QCOMPARE(controls.size(), 1);
    QCOMPARE(controls.front()->parentWidget(), f.box.data());
    QCOMPARE(controls.front()->geometry(), pixels);
}

void TestFrmAbout::frameIsAFixedOwnedDialog()
{
    AboutFixture f;
    QCOMPARE(f.box->size(), QSize(396, 237));
    // Equal minimum and maximum sizes leave the user no room to resize the box, whatever frame the
    // platform draws.
    QCOMPARE(f.box->minimumSize(), f.box->maximumSize());
    QCOMPARE(f.box->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = f.box->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    // A dialog owned by the main window gets no task-bar entry of its own.
    QCOMPARE(f.box->parentWidget(), &f.owner);
    // A widget with a parent is normally drawn inside it; the dialog type is what keeps this one a
    // window of its own.
    QVERIFY(f.box->isWindow());
    QVERIFY(!f.box->isModal());
}

void TestFrmAbout::linesAreGreyOverWhite()
{
    AboutFixture f;
    f.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.box));
    // The image is read with widget coordinates, which match its pixels at a device pixel ratio of
    // 1.
    const QImage image = f.box->grab().toImage();
    const QRect grey = f.find("Line1_1")->geometry();
    const QRect white = f.find("Line1_0")->geometry();
    QCOMPARE(grey.height(), 1);
    QCOMPARE(white.height(), 2);
    QCOMPARE(image.pixelColor(grey.center()), QColor(128, 128, 128));
    // The white line is two pixels high, so its top and bottom rows are sampled separately; a grey
    // line overlapping either would show.
    QCOMPARE(image.pixelColor(white.left(), white.top()), QColor(Qt::white));
    QCOMPARE(image.pixelColor(white.left(), white.bottom()), QColor(Qt::white));
    // QRect's bottom is top + height - 1. A grey line at y = 100 with height 1 has its bottom at
    // 100, so the white one has to start at 101 and cover 101 and 102.
    QVERIFY(white.top() == grey.bottom() + 1);
}

void TestFrmAbout::keysPressAceptar_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter") << int(Qt::Key_Return) << "cmdOK";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "cmdOK";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "cmdOK";
    // Esc has to act as Aceptar even when the other button has the focus; the empty list of
    // started programs shows that it didn't press that one.
    QTest::newRow("Esc with the focus on Info. del sistema") << int(Qt::Key_Escape) << "cmdSysInfo";
}

void TestFrmAbout::keysPressAceptar()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    AboutFixture f;
    f.box->show();
    // The focus is only dependable in an active window, so being exposed isn't enough here.
    QVERIFY(QTest::qWaitForWindowActive(f.box));
    QCOMPARE(f.box->focusWidget(), f.find("cmdOK"));
    f.find(focus.toLatin1().constData())->setFocus();

    // The key goes to the box itself, not to the focused button.
    QTest::keyClick(f.box, Qt::Key(key));

    // The deletion may wait for the event loop, so this keeps processing events until the pointer
    // is null or the time is up.
    QTRY_VERIFY(f.box.isNull());
    QCOMPARE(f.notifier.log, QStringList{});
    QCOMPARE(f.starter.started, std::vector<std::string>{});
}

void TestFrmAbout::okDestroysTheBoxOnly()
{
    AboutFixture f;
    f.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.box));
    QTest::mouseClick(f.find<QPushButton>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(f.box.isNull());
    QVERIFY(f.owner.findChildren<FrmAbout*>().isEmpty());

    // The next one loads afresh.
    QPointer<FrmAbout> next = new FrmAbout(f.notifier, f.launcher, &f.owner);
    QCOMPARE(next->windowTitle(), "Acerca de Tavesko");
    // Closing the window without OK has to destroy the box as well.
    next->close();
    QTRY_VERIFY(next.isNull());
}

void TestFrmAbout::sysInfoButtonStartsTheNamedProgram()
{
    AboutFixture f;
    // Set after the launcher was built, so the test passes only if the path is looked up later
    // than that, at the click.
    f.registry.setText("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                       "C:\\Archivos\\msinfo32.exe");
    f.box->show();
    QTest::mouseClick(f.find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(f.starter.started, std::vector<std::string>{"C:\\Archivos\\msinfo32.exe"});
    QCOMPARE(f.notifier.log, QStringList{});
    // The pointer is tested first because a box closed by the click would leave it null.
    QVERIFY(f.box && f.box->isVisible());
}

void TestFrmAbout::sysInfoButtonWithNothingToStartSaysSo()
{
    AboutFixture f;
    f.box->show();
    QTest::mouseClick(f.find<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(f.notifier.log, QStringList{Unavailable});
    // The message has to belong to the box, not to the main window behind it.
    QCOMPARE(f.notifier.owners, QList<const QWidget*>{f.box.data()});
    QCOMPARE(f.starter.started, std::vector<std::string>{});
    QVERIFY(f.box && f.box->isVisible());
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
