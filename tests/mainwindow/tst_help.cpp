/*
 * Checks that asking for help ends in a visible HelpWindow, found as a child of the owner widget,
 * when the help file is absent or cannot be opened. The language flag picks its texts: 1 gives
 * English, 0 Spanish. The last test calls HelpWindow::showFor directly to see when an open window
 * is reused and when it is replaced.
 */
#include "mainwindow/help/desktophelp.h"
#include "mainwindow/help/helpwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace tavesko;

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsOwnHelpWhenFileCannotBeShown_data();
    void showsOwnHelpWhenFileCannotBeShown();
    void reusesOpenHelpWindowOfSameLanguage();
};

void TestHelp::showsOwnHelpWhenFileCannotBeShown_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("no help file, English") << false << 1 << "Dorvane help"
                                           << "Begin";
    QTest::newRow("no help file, Spanish") << false << 0 << "Ayuda de Tavesko"
                                           << "Iniciar";
    // Nothing on this machine opens the old help format.
    QTest::newRow("help file without a viewer") << true << 1 << "Dorvane help"
                                                << "Resume";
}

void TestHelp::showsOwnHelpWhenFileCannotBeShown()
{
    QFETCH(bool, fileExists);
    QFETCH(int, languageFlag);
    QFETCH(QString, title);
    QFETCH(QString, mentions);
    QTemporaryDir dir;
    const QString helpFile = dir.filePath(QStringLiteral("pelmo.hlp"));
    if (fileExists) {
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is passed because the last byte is zero, and a plain string write would stop
        // after three bytes. The file closes with this block, before the help is asked for.
        file.write("?_\x03\x00", 4);
    }
    QWidget owner;
    DesktopHelp help(helpFile);
    help.showContents(&owner, languageFlag);

    auto* window = owner.findChild<HelpWindow*>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->findChild<QTextBrowser*>()->toPlainText().contains(mentions));
}

void TestHelp::reusesOpenHelpWindowOfSameLanguage()
{
    QWidget owner;
    HelpWindow* first = HelpWindow::showFor(&owner, 1);
    QCOMPARE(HelpWindow::showFor(&owner, 1), first);
    HelpWindow* spanish = HelpWindow::showFor(&owner, 0);
    QCOMPARE(spanish->windowTitle(), QStringLiteral("Ayuda de Tavesko"));
    // The English window may go only when the event loop runs, so the count is retried until one
    // is left.
    QTRY_COMPARE(owner.findChildren<HelpWindow*>().size(), 1);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
