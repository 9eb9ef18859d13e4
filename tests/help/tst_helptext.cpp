/*
 * Checks that the help window's text tells where the language choice is kept, in both languages
 * and for both places the settings file can be. Each row gives a place and a path, opens the
 * window and looks in its plain text for the sentence that must appear and for words that belong
 * only to the other place.
 */
#include "help/helpwindow.h"

#include <QTest>
#include <QTextBrowser>

using namespace tavesko;

// Lets the enum travel through the test table's columns; it has to stand outside any namespace and
// before its first use there.
Q_DECLARE_METATYPE(tavesko::SettingsPlace)

namespace {

// A settings file's path as the program has it, and as the help must show it: in the system's
// own separators.
struct FilePath {
    QString given;
    QString shown;
};
#if defined(Q_OS_WIN)
const FilePath startFolderFile{"C:/Users/Ana/Problems/pelmo.ini",
                               "C:\\Users\\Ana\\Problems\\pelmo.ini"};
const FilePath userFolderFile{"C:/Users/Ana/AppData/Roaming/Tavesko/pelmo.ini",
                              "C:\\Users\\Ana\\AppData\\Roaming\\Tavesko\\pelmo.ini"};
#else
// Here both forms are the same, so only the Windows pair can show that separators are converted.
const FilePath startFolderFile{"/home/ana/problems/pelmo.ini", "/home/ana/problems/pelmo.ini"};
const FilePath userFolderFile{"/home/ana/.config/tavesko/pelmo.ini",
                              "/home/ana/.config/tavesko/pelmo.ini"};
#endif

} // namespace

// The program's own help tells where the language is kept: in the folder the program was
// started from, or with --user-settings in the user's own settings folder, and the file's real
// path, as the help window shows it.
class TestHelpText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesTheSettingsFile_data();
    void namesTheSettingsFile();
};

// "says" is built from the shown form of the path, while the window is given the other form.
// "otherPlace" catches a text that names both places: "started from" must be missing from the
// --user-settings text, which says "started with".
void TestHelpText::namesTheSettingsFile_data()
{
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<SettingsPlace>("place");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("otherPlace");
    const auto byHand = SettingsPlace::CurrentDirectory;
    const auto fromMenu = SettingsPlace::UserFolder;
    QTest::newRow("English, started by hand")
        << 1 << byHand << startFolderFile.given
        << "the choice is remembered in the file pelmo.ini of the folder the program was started "
           "from: "
               + startFolderFile.shown + "."
        << "--user-settings";
    QTest::newRow("English, started with --user-settings")
        << 1 << fromMenu << userFolderFile.given
        << "the choice is remembered in the file pelmo.ini of your own settings folder, since the "
           "program was started with --user-settings, as the application menu starts it: "
               + userFolderFile.shown + "."
        << "started from";
    QTest::newRow("Spanish, started by hand")
        << 0 << byHand << startFolderFile.given
        << "la elección se guarda en el archivo pelmo.ini de la carpeta desde la que se inició el "
           "programa: "
               + startFolderFile.shown + "."
        << "--user-settings";
    QTest::newRow("Spanish, started with --user-settings")
        << 0 << fromMenu << userFolderFile.given
        << "la elección se guarda en el archivo pelmo.ini de su carpeta de configuración, ya que "
           "el "
           "programa se inició con --user-settings, como lo inicia el menú de aplicaciones: "
               + userFolderFile.shown + "."
        << "desde la que";
#if !defined(Q_OS_WIN)
    // Windows allows no < or > in a file name.
    QTest::newRow("a folder named with the marks of a web page, shown as it is named")
        << 1 << byHand << "/home/ana/<b>R&amp;D<b>/pelmo.ini"
        << "started from: /home/ana/<b>R&amp;D<b>/pelmo.ini."
        << "--user-settings";
#endif
}

// The row with marks in the folder name fails if the path is put into the page unescaped: the
// marks would vanish as formatting and "&amp;" would be shown as "&", so the expected text would
// not be found.
void TestHelpText::namesTheSettingsFile()
{
    QFETCH(int, languageFlag);
    QFETCH(SettingsPlace, place);
    QFETCH(QString, path);
    QFETCH(QString, says);
    QFETCH(QString, otherPlace);
    // Owns the help window, which goes with it at the end of the row.
    QWidget owner;
    HelpWindow* window = HelpWindow::showFor(&owner, languageFlag, {place, path});

    // Turns line breaks and runs of spaces into single spaces, so the expected sentence matches
    // however the page lays it out. A path with two spaces in a row would be changed too.
    const QString shown = window->findChild<QTextBrowser*>()->toPlainText().simplified();
    // On failure the whole text is printed, since the sentence alone would not show what differed.
    QVERIFY2(shown.contains(says), qPrintable(shown));
    QVERIFY2(!shown.contains(otherPlace), qPrintable(shown));
}

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
