/*
 * Checks how a request for help is served: by the desktop's viewer when the desktop knows one for
 * the help file, otherwise by the program's own help window. Shell scripts placed first on PATH
 * play the desktop, and they and the tests talk through small files in one temporary folder. A
 * lookup asks for the file's type, then for that type's default application, and opens the file
 * only after both answers. The fake desktop has to be set up before help is asked for, and it
 * changes PATH for the whole process until it is destroyed.
 */
#include "help/desktophelp.h"
#include "help/helpwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>

using namespace tavesko;
using namespace std::chrono_literals;

namespace {

// Stand-ins for the desktop's xdg-mime and xdg-open, first on PATH. xdg-mime notes each
// question, waits while the test holds it, then answers what the test set (no answer set: it
// fails); xdg-open notes what it was asked to open.
class FakeDesktop {
public:
    // Saves PATH before the body changes it. In the xdg-mime script the question is written down
    // before the wait, so a test can see it while the answer is held back. The answer is the file
    // named by the second argument: "query filetype pelmo.hlp" prints the file "filetype", and
    // exits with 4 if there is none. The script sets its own PATH to find its tools whatever it
    // inherits.
    FakeDesktop()
        : m_path(qgetenv("PATH"))
    {
        install("xdg-mime", "#!/bin/sh\n"
                            "PATH=/usr/bin:/bin\n"
                            "here=$(dirname \"$0\")\n"
                            "echo \"$*\" >> \"$here/questions\"\n"
                            "echo $$ >> \"$here/askers\"\n"
                            "while [ -e \"$here/hold\" ]; do sleep 0.01; done\n"
                            "[ -f \"$here/$2\" ] || exit 4\n"
                            "cat \"$here/$2\"\n");
        install("xdg-open", "#!/bin/sh\n"
                            "echo \"$*\" >> \"$(dirname \"$0\")/opened\"\n");
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    // Puts PATH back so that the next test starts from the real one. The folder is removed
    // afterwards, and with it the "hold" file, so a script still waiting comes to an end.
    ~FakeDesktop() { qputenv("PATH", m_path); }
    // Not copyable, since each copy would put PATH back when it went.
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // What xdg-mime answers to "query filetype" and to "query default".
    void answer(const char* question, const QByteArray& line) { write(question, line); }
    // A desktop that knows the help file's type and a viewer for it.
    void knowViewer()
    {
        answer("filetype", "application/x-winhelp\n");
        answer("default", "winhelp-viewer.desktop\n");
    }
    // Only the file's existence counts; the script looks for it every 0.01 s.
    void hold() { write("hold", {}); }
    void release() { QFile::remove(m_dir.filePath(QStringLiteral("hold"))); }
    // Only this folder on PATH: the desktop has no xdg-mime at all.
    void withoutXdgMime()
    {
        // Both steps are needed: with the fake alone removed, a real xdg-mime further along PATH
        // would be found.
        QFile::remove(m_dir.filePath(QStringLiteral("xdg-mime")));
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }

    QStringList questions() const { return lines("questions"); }
    QStringList opened() const { return lines("opened"); }
    // Whether an xdg-mime that was asked is still running.
    bool stillAsking() const
    {
        // Signal 0 is not delivered; kill only reports whether the process exists. A process that
        // has ended but has not been waited for still exists, so this turns false only once it has
        // been collected.
        const QStringList askers = lines("askers");
        return std::any_of(askers.cbegin(), askers.cend(),
                           [](const QString& pid) { return ::kill(pid.toInt(), 0) == 0; });
    }

private:
    void install(const char* name, const QByteArray& script)
    {
        // The script is written first, as the permissions set next leave it readable and
        // executable but no longer writable.
        write(name, script);
        QFile::setPermissions(m_dir.filePath(QLatin1String(name)),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    void write(const char* name, const QByteArray& content)
    {
        // Opening for writing empties the file, so a later answer replaces an earlier one.
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QStringList lines(const char* name) const
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        // No file means the script never wrote one, which counts as no lines.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QByteArray m_path;
};

// A help file of the old format, which this test's desktop may or may not know a viewer for.
QString makeHelpFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("pelmo.hlp"));
    QFile file(path);
    // The length is given because the last byte is zero, which would otherwise end the string
    // before it.
    if (file.open(QIODevice::WriteOnly))
        file.write("?_\x03\x00", 4);
    return path;
}

// The settings file of a start from the application menu.
const SettingsLocation userSettings{SettingsPlace::UserFolder,
                                    QStringLiteral("/home/ana/.config/tavesko/pelmo.ini")};

// The help window is found as a child of its owner; null means none has been shown.
HelpWindow* ownHelp(QWidget& owner)
{
    return owner.findChild<HelpWindow*>();
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsOwnHelpWhenFileCannotBeShown_data();
    void showsOwnHelpWhenFileCannotBeShown();
    void opensFileWithTheDesktopsViewer();
    void ticksGoOnWhileTheViewerIsLookedUp();
    void windowClosedDuringTheLookupIsLeftAlone();
    void reusesOpenHelpWindowOfSameLanguage();
};

// The last column tells how far the lookup got. An unknown type stops it after one question, and a
// missing viewer after two. Without xdg-mime nothing is there to write a question down, so the
// count is 0. In the silent case the first question is noted but not answered, which gives 1.
void TestHelp::showsOwnHelpWhenFileCannotBeShown_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mentions");
    QTest::addColumn<int>("questions");
    QTest::newRow("no help file, English") << "no file" << 1 << "Dorvane help"
                                           << "Begin" << 0;
    QTest::newRow("no help file, Spanish") << "no file" << 0 << "Ayuda de Tavesko"
                                           << "Iniciar" << 0;
    QTest::newRow("type unknown to the desktop") << "no type" << 1 << "Dorvane help"
                                                 << "Resume" << 1;
    QTest::newRow("no viewer for the type") << "no viewer" << 1 << "Dorvane help"
                                            << "Resume" << 2;
    QTest::newRow("no xdg-mime on the desktop") << "no xdg-mime" << 1 << "Dorvane help"
                                                << "Resume" << 0;
    QTest::newRow("no answer in time") << "silent" << 0 << "Ayuda de Tavesko"
                                       << "Iniciar" << 1;
}

void TestHelp::showsOwnHelpWhenFileCannotBeShown()
{
    QFETCH(QString, desktop);
    QFETCH(int, languageFlag);
    QFETCH(QString, title);
    QFETCH(QString, mentions);
    QFETCH(int, questions);
    QTemporaryDir dir;
    const QString helpFile = desktop == QLatin1String("no file")
                                 ? dir.filePath(QStringLiteral("pelmo.hlp"))
                                 : makeHelpFile(dir);
    FakeDesktop fake;
    if (desktop != QLatin1String("no type"))
        fake.answer("filetype", "application/x-winhelp\n");
    if (desktop == QLatin1String("no viewer"))
        fake.answer("default", "");
    else
        fake.answer("default", "winhelp-viewer.desktop\n");
    if (desktop == QLatin1String("no xdg-mime"))
        fake.withoutXdgMime();
    if (desktop == QLatin1String("silent"))
        fake.hold();

    QWidget owner;
    // The short limit of 100 ms makes the silent row turn to the program's own help soon.
    DesktopHelp help(helpFile, userSettings, 100ms);
    help.showContents(&owner, languageFlag);

    QTRY_VERIFY(ownHelp(owner));
    QVERIFY(ownHelp(owner)->isVisible());
    QCOMPARE(ownHelp(owner)->windowTitle(), title);
    const QString shown = ownHelp(owner)->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY(shown.contains(mentions));
    QVERIFY(shown.contains(userSettings.path));
    QCOMPARE(fake.questions().size(), questions);
    // Falling back must not also hand the file to xdg-open.
    QCOMPARE(fake.opened(), QStringList{});
}

void TestHelp::opensFileWithTheDesktopsViewer()
{
    QTemporaryDir dir;
    const QString helpFile = makeHelpFile(dir);
    FakeDesktop fake;
    fake.knowViewer();
    const QString previous = QDir::currentPath();
    // The help file is given by a relative name, and the current folder is set back before the
    // event loop runs. The questions must still carry the full path, so the name has to be
    // resolved by the time showContents returns.
    QDir::setCurrent(dir.path());

    QWidget owner;
    DesktopHelp help(QStringLiteral("pelmo.hlp"), userSettings);
    help.showContents(&owner, 1);
    QDir::setCurrent(previous);

    QTRY_COMPARE(fake.opened(), QStringList{helpFile});
    QCOMPARE(fake.questions(),
             QStringList({"query filetype " + helpFile, "query default application/x-winhelp"}));
    QVERIFY(!ownHelp(owner));
}

void TestHelp::ticksGoOnWhileTheViewerIsLookedUp()
{
    QTemporaryDir dir;
    const QString helpFile = makeHelpFile(dir);
    FakeDesktop fake;
    fake.knowViewer();
    fake.hold();

    QWidget owner;
    DesktopHelp help(helpFile, userSettings);
    help.showContents(&owner, 1);
    // From here the lookup is surely under way, and held.
    QTRY_COMPARE(fake.questions().size(), 1);

    // The desktop has not answered yet, and the window's timer still fires, as a countdown's
    // ticks would.
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    // Ten ticks at 10 ms take about 100 ms with the question still open. Had showContents waited
    // for the answer, this point would not have been reached while the script was held.
    QTRY_VERIFY(ticks >= 10);
    QCOMPARE(fake.questions().size(), 1);
    QCOMPARE(fake.opened(), QStringList{});
    QVERIFY(!ownHelp(owner));

    fake.release();
    QTRY_COMPARE(fake.opened(), QStringList{helpFile});
    QVERIFY(!ownHelp(owner));
}

void TestHelp::windowClosedDuringTheLookupIsLeftAlone()
{
    QTemporaryDir dir;
    const QString helpFile = makeHelpFile(dir);
    FakeDesktop fake;
    fake.hold();

    // Kept by pointer so that the window can be destroyed while the help object lives on.
    auto owner = std::make_unique<QWidget>();
    DesktopHelp help(helpFile, userSettings);
    help.showContents(owner.get(), 1);
    QTRY_COMPARE(fake.questions().size(), 1);
    QVERIFY(fake.stillAsking());

    // The question in flight ends with the window, and nothing is left to answer to it.
    owner.reset();
    // Checked at once, with no event loop in between: destroying the owner must itself end the
    // process and wait for it.
    QVERIFY(!fake.stillAsking());
}

// Asking again in the same language returns the same window; another language gets a new one in
// its place.
void TestHelp::reusesOpenHelpWindowOfSameLanguage()
{
    QWidget owner;
    HelpWindow* first = HelpWindow::showFor(&owner, 1, userSettings);
    QCOMPARE(HelpWindow::showFor(&owner, 1, userSettings), first);
    HelpWindow* spanish = HelpWindow::showFor(&owner, 0, userSettings);
    QCOMPARE(spanish->windowTitle(), QStringLiteral("Ayuda de Tavesko"));
    // Retried, since the replaced window may go only once the event loop runs.
    QTRY_COMPARE(owner.findChildren<HelpWindow*>().size(), 1);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
