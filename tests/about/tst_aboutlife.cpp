// The About box in the main window: created hidden at load, shown without blocking, the same
// box on a second About, destroyed by OK and made again by the next About, closed with the main
// window however it closes (each way out also writes the language), and Spanish whatever the
// main window's language.
#include "form1fixture.h"
#include "sysinfofakes.h"

#include "about/frmabout.h"
#include "sysinfo/memoryregistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace tavesko;

namespace {

// A main window whose About box is the real one, on an injected registry and program start, or
// the fixture's plain stand-in, which shows the main window's own part of the life cycle.
class AboutLifeFixture {
public:
    explicit AboutLifeFixture(bool realBox = true, const QByteArray* settings = nullptr)
        : form(settings)
        , launcher(registry, files, starter)
    {
        Form1Services services = form.services();
        if (realBox)
            services.createAboutBox = [this](QWidget* owner) -> QWidget* {
                ++form.aboutBoxesCreated;
                return new FrmAbout(form.notifier, launcher, owner);
            };
        window = std::make_unique<Form1>(services);
    }

    QWidget* about() const { return window->aboutBox(); }
    int created() const { return form.aboutBoxesCreated; }
    void trigger(const char* action)
    {
        window->findChild<QAction*>(QString::fromUtf8(action))->trigger();
    }
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    Form1Fixture form;
    MemoryRegistry registry;
    RecordingFiles files;
    RecordingStarter starter;
    SystemInfoLauncher launcher;
    std::unique_ptr<Form1> window;
};

} // namespace

class TestAboutLife : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aboutShowsTheSameBoxUntilItCloses_data();
    void aboutShowsTheSameBoxUntilItCloses();
    void escClosesItAndTheMainWindowGoesOn();
    void exitClosesEverythingAndWritesTheLanguage_data();
    void exitClosesEverythingAndWritesTheLanguage();
    void staysSpanishInEnglish();
};

void TestAboutLife::aboutShowsTheSameBoxUntilItCloses_data()
{
    QTest::addColumn<bool>("realBox");
    QTest::newRow("the real box, closed by OK") << true;
    QTest::newRow("a stand-in box, destroyed") << false;
}

void TestAboutLife::aboutShowsTheSameBoxUntilItCloses()
{
    QFETCH(bool, realBox);
    AboutLifeFixture f(realBox);
    QCOMPARE(f.created(), 1);
    QPointer<QWidget> first = f.about();
    QVERIFY(first && !first->isVisible());
    QCOMPARE(first->parentWidget(), f.window.get());

    f.showActive();
    f.trigger("mnuAcerdadeItem");
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    f.trigger("mnuAcerdadeItem");
    QCOMPARE(f.about(), first.data());
    QCOMPARE(f.created(), 1);

    if (realBox)
        first->findChild<QPushButton*>("cmdOK")->click();
    else
        delete first.data();
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.about(), nullptr);

    f.trigger("mnuAcerdadeItem");
    QCOMPARE(f.created(), 2);
    QVERIFY(f.about() && f.about()->isVisible());
    if (realBox)
        QCOMPARE(f.about()->windowTitle(), "Acerca de Tavesko");
}

void TestAboutLife::escClosesItAndTheMainWindowGoesOn()
{
    AboutLifeFixture f;
    f.showActive();
    f.trigger("mnuAcerdadeItem");
    QPointer<QWidget> about = f.about();
    QApplication::setActiveWindow(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(about.isNull());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.form.notifier.log, QStringList{});
}

// Every way out, with the About box shown or hidden, real or a stand-in, and either language:
// the program ends once, the window and the box are gone, and the language is written. The file
// read at load begins with "Esp", so a window left as it loaded writes Spanish.
void TestAboutLife::exitClosesEverythingAndWritesTheLanguage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("realBox");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("written");
    const QByteArray english("English\r\n");
    const QByteArray spanish("Espanyol\r\n");
    const QString toEnglish = QStringLiteral("mnuEnglishItem");
    const QString toSpanish = QStringLiteral("mnuEspañolItem");
    QTest::newRow("Exit button, English") << "Command3" << false << true << toEnglish << english;
    QTest::newRow("Exit menu, Spanish") << "mnuSalirItem" << false << true << toSpanish << spanish;
    QTest::newRow("window system close, English")
        << "close" << false << true << toEnglish << english;
    QTest::newRow("window system close, Spanish")
        << "close" << false << true << toSpanish << spanish;
    for (const bool shown : {true, false}) {
        const char* state = shown ? "shown" : "hidden";
        QTest::addRow("real box %s, Exit button", state)
            << "Command3" << true << shown << QString() << spanish;
        QTest::addRow("real box %s, Exit menu", state)
            << "mnuSalirItem" << true << shown << QString() << spanish;
        QTest::addRow("real box %s, window system close", state)
            << "close" << true << shown << QString() << spanish;
    }
}

void TestAboutLife::exitClosesEverythingAndWritesTheLanguage()
{
    QFETCH(QString, command);
    QFETCH(bool, realBox);
    QFETCH(bool, shown);
    QFETCH(QString, language);
    QFETCH(QByteArray, written);
    const QByteArray unreadable("Esperanto and more");
    AboutLifeFixture f(realBox, &unreadable);
    f.showActive();
    if (!language.isEmpty())
        f.trigger(language.toUtf8().constData());
    if (shown)
        f.trigger("mnuAcerdadeItem");
    QPointer<QWidget> about = f.about();
    QVERIFY(about);
    QCOMPARE(about->isVisible(), shown);
    QSignalSpy ended(f.window.get(), &Form1::programEnded);

    if (command == "Command3")
        f.window->findChild<QPushButton*>(command)->click();
    else if (command == "mnuSalirItem")
        f.trigger("mnuSalirItem");
    else
        f.window->close();

    QTRY_VERIFY(about.isNull());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.form.settings(), written);
}

void TestAboutLife::staysSpanishInEnglish()
{
    AboutLifeFixture f;
    f.showActive();
    f.trigger("mnuEnglishItem");
    f.trigger("mnuAcerdadeItem");
    QCOMPARE(f.about()->windowTitle(), "Acerca de Tavesko");
    QCOMPARE(f.about()->findChild<QLabel*>("lblVersion")->text(), "Versión 1.0.0");
    QCOMPARE(f.about()->findChild<QPushButton*>("cmdOK")->text(), "Aceptar");

    f.about()->findChild<QPushButton*>("cmdSysInfo")->click();
    QCOMPARE(f.form.notifier.log,
             QStringList{"message La información del sistema no está disponible en este "
                         "momento | Tavesko"});
}

QTEST_MAIN(TestAboutLife)
#include "tst_aboutlife.moc"
