#include "help/desktophelp.h"
#include "help/helpwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <windows.h>

#include <tlhelp32.h>

using namespace tavesko;
using namespace std::chrono_literals;

namespace {

// Whether a Windows Help viewer is running: the program would have started it.
bool helpViewerRunning()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        found = _wcsicmp(entry.szExeFile, L"winhlp32.exe") == 0;
    CloseHandle(snapshot);
    return found;
}

} // namespace

// Windows 10 and later have no Windows Help viewer: whether or not the help file is there, Help
// shows the program's own window and never hands the file to the stand-in that only says so.
// Wine does ship a viewer, so under Wine, set to Windows 10, the file being shown there instead
// fails this test.
class TestWindowsHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsOwnHelp_data();
    void showsOwnHelp();
};

void TestWindowsHelp::showsOwnHelp_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("no help file, English") << false << 1 << "Dorvane help"
                                           << "Begin";
    QTest::newRow("no help file, Spanish") << false << 0 << "Ayuda de Tavesko"
                                           << "Iniciar";
    QTest::newRow("help file, no viewer") << true << 1 << "Dorvane help"
                                          << "Resume";
}

void TestWindowsHelp::showsOwnHelp()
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
        file.write("?_\x03\x00", 4);
    }
    QVERIFY(!helpViewerRunning());
    QWidget owner;
    const SettingsLocation settings{
        SettingsPlace::UserFolder,
        QStringLiteral("C:/Users/Ana/AppData/Roaming/Tavesko/pelmo.ini")};
    DesktopHelp help(helpFile, settings, 100ms);
    help.showContents(&owner, languageFlag);

    QTRY_VERIFY(owner.findChild<HelpWindow*>());
    auto* window = owner.findChild<HelpWindow*>();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->findChild<QTextBrowser*>()->toPlainText().contains(mentions));
    QVERIFY(!helpViewerRunning());
}

QTEST_MAIN(TestWindowsHelp)
#include "tst_windowshelp.moc"
