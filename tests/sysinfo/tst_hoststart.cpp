// The stand-in registry and the real program start on this system: the desktop's program found
// on PATH is started, arguments reach it exactly as written with no shell in between, and with
// nothing to start the unavailable message shows.
#include "sysinfofakes.h"

#include "hostsystem/hostsystem.h"
#include "sysinfo/memoryregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tavesko;

namespace {

const QString Unavailable
    = "La información del sistema no está disponible en este momento | Tavesko";

// Converts from UTF-8 so that QCOMPARE can compare the messages, and print them, as Qt strings.
QStringList shownBy(const RecordingMessages& messages)
{
    QStringList shown;
    for (const std::string& message : messages.shown)
        shown << QString::fromStdString(message);
    return shown;
}

// Starts through this system's own file test and start, with PATH in the registry holding the
// command; returns the messages shown.
QStringList startWithPath(const QString& command)
{
    MemoryRegistry store;
    // PATH is the name of a registry value here, not the environment variable.
    store.setText("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", command.toStdString());
    // Both are declared before the launcher that is given them, so they are destroyed after it.
    const auto files = makeHostFileProbe();
    const auto starter = makeHostStarter();
    SystemInfoLauncher launcher(store, *files, *starter);
    RecordingMessages messages;
    launcher.StartSysInfo(messages);
    return shownBy(messages);
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnvironment {
public:
    // The initializers read the old state before the body overwrites it. Whether the variable was
    // set is kept apart, because `qgetenv` gives an empty array both for an unset variable and for
    // an empty one.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // A copy would put the old value back a second time, possibly after another object had set a
    // new one.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A directory whose path has a blank in it, holding the record file and the programs put on
// PATH; the recording program writes where the test looks.
class StartFixture {
public:
    // `m_record` needs `recordPath()`, which needs the directory, so `m_dir` has to stay declared
    // before it. QTemporaryDir replaces the final Xs to make the name unique and removes the
    // directory at the end, after the variable has been put back.
    StartFixture()
        : m_dir(QDir::temp().filePath("tavesko start XXXXXX"))
        , m_record("TAVESKO_RECORD_FILE", QFile::encodeName(recordPath()))
    {
        // Only `bin` is made here. The record file is left missing, so that its appearance shows
        // that a program ran.
        QDir(m_dir.path()).mkdir("bin");
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString binDir() const { return path("bin"); }
    QString recordPath() const { return path("record"); }

    // The recording program, installed under the name of a system information program.
    QString install(const QString& name) const
    {
        const QString target = QDir(binDir()).filePath(name);
        // `QFile::copy` does not overwrite, so installing the same name twice also ends here with
        // an empty path.
        if (!QFile::copy(RECORDER_PATH, target))
            return {};
        // Set explicitly, so that the copy can be executed whatever permissions came with the
        // source.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return target;
    }

    // What the started program was given, its own path first; empty until it has run.
    QStringList recorded() const
    {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments;
        for (const QByteArray& argument : file.readAll().split('\0'))
            arguments << QString::fromUtf8(argument);
        // The record is read as arguments that each end in a NUL, so "a\0b\0" splits into "a", "b"
        // and an empty piece, which is dropped here. An empty file also splits into one empty
        // piece, so there is always something to remove, and an argument that is itself empty is
        // kept.
        arguments.removeLast();
        return arguments;
    }

    bool hasRecord() const { return QFile::exists(recordPath()); }

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_record;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in `_data` supplies rows,
// and the slot it is named after runs once for each of them.
class TestHostStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void desktopProgramOnPathIsStarted_data();
    void desktopProgramOnPathIsStarted();
    void programInstalledAfterStartIsFound();
    void argumentsArriveAsWrittenWithoutAShell();
    void nothingInstalledShowsUnavailable_data();
    void nothingInstalledShowsUnavailable();
    void commandThatCannotStartShowsUnavailable_data();
    void commandThatCannotStartShowsUnavailable();
    void fileProbeAcceptsOnlyOrdinaryFiles();
};

void TestHostStart::desktopProgramOnPathIsStarted_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QStringList>("arguments");

    // A second program is installed beside the expected one, so the row shows a preference and not
    // just the only possible choice.
    QTest::newRow("KDE") << QByteArray("KDE") << QStringList{"hardinfo", "kinfocenter"}
                         << "kinfocenter" << QStringList{};
    // The name ubuntu brings no program of its own, so the next name in the list decides.
    QTest::newRow("GNOME, with its panel")
        << QByteArray("ubuntu:GNOME") << QStringList{"gnome-control-center", "hardinfo"}
        << "gnome-control-center" << QStringList{"info-overview"};
    // With kinfocenter not installed, the search goes on to a program that belongs to no desktop
    // named here.
    QTest::newRow("desktop's program missing")
        << QByteArray("KDE") << QStringList{"hardinfo"} << "hardinfo" << QStringList{};
    QTest::newRow("no desktop") << QByteArray() << QStringList{"xfce4-about"} << "xfce4-about"
                                << QStringList{};
}

void TestHostStart::desktopProgramOnPathIsStarted()
{
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    QFETCH(QStringList, arguments);

    StartFixture fixture;
    for (const QString& name : installed)
        QVERIFY(!fixture.install(name).isEmpty());
    // PATH holds nothing but this directory, so programs installed on the machine that runs the
    // test cannot be chosen. Declared after the fixture, the variable is put back before the
    // directory is removed.
    const ScopedEnvironment path("PATH", QFile::encodeName(fixture.binDir()));
    const ScopedEnvironment current("XDG_CURRENT_DESKTOP", desktop);

    HostSystemInfo host;
    RecordingMessages messages;
    host.launcher().StartSysInfo(messages);

    // No message means that the start was reported as successful; the record checked next shows
    // that the program really ran.
    QCOMPARE(shownBy(messages), QStringList{});
    // The started program is a process of its own and may write its record after `StartSysInfo`
    // has returned, so the test polls for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.hasRecord(), 20000);
    QCOMPARE(fixture.recorded(), QStringList{QDir(fixture.binDir()).filePath(started)} + arguments);
}

// PATH is searched when system information is asked for, not when the program starts: a
// program installed in between is found.
void TestHostStart::programInstalledAfterStartIsFound()
{
    StartFixture fixture;
    const ScopedEnvironment path("PATH", QFile::encodeName(fixture.binDir()));
    const ScopedEnvironment current("XDG_CURRENT_DESKTOP", "KDE");
    HostSystemInfo host;
    QVERIFY(!fixture.install("kinfocenter").isEmpty());

    RecordingMessages messages;
    host.launcher().StartSysInfo(messages);

    QCOMPARE(shownBy(messages), QStringList{});
    QTRY_VERIFY_WITH_TIMEOUT(fixture.hasRecord(), 20000);
    QCOMPARE(fixture.recorded(), QStringList{QDir(fixture.binDir()).filePath("kinfocenter")});
}

void TestHostStart::argumentsArriveAsWrittenWithoutAShell()
{
    StartFixture fixture;
    const QString program = fixture.install("recorder");
    // A shell would run `touch` and create "ran", and would create "out" for the redirection. The
    // checks at the end that neither exists rely on this.
    const QString trap = QStringLiteral("$(touch %1); echo `touch %1` | cat > %2 *")
                             .arg(fixture.path("ran"), fixture.path("out"));
    // Inside quotes, three quotes in a row give one literal quote, so `"say """hi""""` arrives as
    // `say "hi"`, the last quote closing the argument. The apostrophe, `~`, `$HOME` and the
    // backslashes have no special meaning and must come through unchanged.
    const QString command = QStringLiteral("\"%1\" \"dos palabras\" \"%2\" it's ~ $HOME \"say "
                                           "\"\"\"hi\"\"\"\" C:\\Tools\\x.exe")
                                .arg(program, trap);
    QCOMPARE(startWithPath(command), QStringList{});
    QTRY_VERIFY_WITH_TIMEOUT(fixture.hasRecord(), 20000);
    QCOMPARE(fixture.recorded(), (QStringList{program, "dos palabras", trap, "it's", "~", "$HOME",
                                              "say \"hi\"", "C:\\Tools\\x.exe"}));
    QVERIFY(!QFile::exists(fixture.path("ran")));
    QVERIFY(!QFile::exists(fixture.path("out")));
}

void TestHostStart::nothingInstalledShowsUnavailable_data()
{
    QTest::addColumn<QByteArray>("desktop");
    QTest::newRow("KDE") << QByteArray("KDE");
    QTest::newRow("GNOME") << QByteArray("GNOME");
    QTest::newRow("no desktop") << QByteArray();
}

void TestHostStart::nothingInstalledShowsUnavailable()
{
    QFETCH(QByteArray, desktop);
    StartFixture fixture;
    // Only programs that are not system information programs.
    QVERIFY(!fixture.install("kinfo").isEmpty());
    // One name is the beginning of a known program's name and the other is a known name with an
    // ending added, so a search that matched only part of a name would fail here.
    QVERIFY(!fixture.install("hardinfo.sh").isEmpty());
    const ScopedEnvironment path("PATH", QFile::encodeName(fixture.binDir()));
    const ScopedEnvironment current("XDG_CURRENT_DESKTOP", desktop);

    HostSystemInfo host;
    RecordingMessages messages;
    host.launcher().StartSysInfo(messages);

    QCOMPARE(shownBy(messages), QStringList{Unavailable});
    QVERIFY(!fixture.hasRecord());
}

void TestHostStart::commandThatCannotStartShowsUnavailable_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("no such program") << "/nonexistent/tavesko/msinfo32 /report";
    // The path exists, so a test for mere existence would pass, but a directory cannot be run.
    QTest::newRow("a directory") << QDir::tempPath();
    // Splitting blanks into words leaves no program name to start.
    QTest::newRow("only blanks") << "   ";
    QTest::newRow("a file that is not a program") << QString(__FILE__);
}

void TestHostStart::commandThatCannotStartShowsUnavailable()
{
    QFETCH(QString, command);
    QCOMPARE(startWithPath(command), QStringList{Unavailable});
}

void TestHostStart::fileProbeAcceptsOnlyOrdinaryFiles()
{
    StartFixture fixture;
    const QString program = fixture.install("MSINFO32.EXE");
    // The directory is named like a program, so only its kind can tell it from a file.
    QDir(fixture.path("")).mkdir("MSINFO32.DIR");
    QVERIFY(QFile::link(program, fixture.path("linked")));
    const auto files = makeHostFileProbe();

    QVERIFY(files->isOrdinaryFile(program.toStdString()));
    // A link counts as what it points to.
    QVERIFY(files->isOrdinaryFile(fixture.path("linked").toStdString()));
    QVERIFY(!files->isOrdinaryFile(fixture.path("MSINFO32.DIR").toStdString()));
    QVERIFY(!files->isOrdinaryFile(fixture.path("missing").toStdString()));
    // The star is taken as a literal file name, although the directory has entries that a pattern
    // would match.
    QVERIFY(!files->isOrdinaryFile(fixture.path("*").toStdString()));
    // It exists but is a device, so existence alone is not enough.
    QVERIFY(!files->isOrdinaryFile("/dev/null"));
}

// Creates a QCoreApplication and no GUI application, so the test runs without a display. The
// include below is needed because the class with `Q_OBJECT` is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestHostStart)
#include "tst_hoststart.moc"
