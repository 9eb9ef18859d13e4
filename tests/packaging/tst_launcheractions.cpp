#include "contest/roundpreset.h"
#include "countdown/clocktext.h"
#include "endedprogram.h"
#include "xserver.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>
#include <sys/wait.h>

// The actions the installed desktop entry offers on a right-click: a few common lengths and every
// contest round the program knows, each in both languages and each a start of the program that
// keeps its settings where the menu's own start keeps them.
namespace {

using Group = QMap<QString, QString>;

// The installed desktop entry's groups by their names, each group's keys with their values.
QMap<QString, Group> installedEntry()
{
    QFile entry(QStringLiteral(TAVESKO_STAGE_DIR)
                + QStringLiteral("/usr/share/applications/io.github.tavesko.Tavesko.desktop"));
    QMap<QString, Group> groups;
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    QString group;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')))
            group = line.mid(1, line.size() - 2);
        else if (equals > 0)
            groups[group].insert(line.left(equals), line.mid(equals + 1));
    }
    return groups;
}

// The actions in the order the entry lists them, each as its group.
QList<Group> actions()
{
    const QMap<QString, Group> groups = installedEntry();
    QList<Group> result;
    const QStringList names = groups.value(QStringLiteral("Desktop Entry"))
                                  .value(QStringLiteral("Actions"))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names)
        result << groups.value(QStringLiteral("Desktop Action ") + name);
    return result;
}

// What follows the options every start from the menu has, or nothing for another command.
QStringList ownArguments(const Group& action)
{
    const QStringList command = QProcess::splitCommand(action.value(QStringLiteral("Exec")));
    const QStringList menuStart{QStringLiteral("tavesko"), QStringLiteral("--user-settings")};
    if (command.mid(0, 2) != menuStart)
        return {};
    return command.mid(2);
}

QList<Group> actionsWith(const QString& option)
{
    QList<Group> result;
    for (const Group& action : actions()) {
        if (ownArguments(action).value(0) == option)
            result << action;
    }
    return result;
}

// A round's name as a menu shows it: the preset's name up to its list of problems.
QString shortName(QStringView name)
{
    return name.left(name.indexOf(QLatin1Char(':'))).toString();
}

const QString EntryId = QStringLiteral("io.github.tavesko.Tavesko.desktop");

// What each action must start: the countdown of a length, or a preset's round.
struct ExpectedStart {
    QString action;
    double lengthSeconds;
    QString preset;
};

QList<ExpectedStart> expectedStarts()
{
    QList<ExpectedStart> starts{{QStringLiteral("minutes-1"), 60, {}},
                                {QStringLiteral("minutes-3"), 180, {}},
                                {QStringLiteral("minutes-5"), 300, {}},
                                {QStringLiteral("minutes-10"), 600, {}},
                                {QStringLiteral("minutes-20"), 1200, {}}};
    for (const tavesko::RoundPreset& preset : tavesko::roundPresets())
        starts.append({QStringLiteral("round-") + preset.key.toString(),
                       double(preset.lengthSeconds), preset.key.toString()});
    return starts;
}

// The environment a desktop session gives its launcher: the staged install's programs on PATH
// and its entries in XDG_DATA_DIRS, as /usr has them once the package is installed.
QProcessEnvironment desktopEnvironment(QProcessEnvironment environment)
{
    const QString stage = QStringLiteral(TAVESKO_STAGE_DIR);
    environment.insert(QStringLiteral("PATH"), stage + QStringLiteral("/usr/bin:")
                                                   + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), stage + QStringLiteral("/usr/share"));
    return environment;
}

// Runs GLib's launcher (tests/packaging/launch-action.py) and returns what it printed; fails the
// calling test when it could not run or did not succeed.
QByteArray launcher(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.start(QStringLiteral(TAVESKO_DEBIAN_PYTHON),
                 QStringList{QStringLiteral(TAVESKO_LAUNCH_ACTION)} + arguments);
    const bool ended = launch.waitForFinished(30000);
    const QByteArray errors = launch.readAllStandardError();
    if (!ended || launch.exitStatus() != QProcess::NormalExit || launch.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("GLib's launcher failed: ") + launch.errorString()
                                + QLatin1Char(' ') + QString::fromLocal8Bit(errors)),
                     __FILE__, __LINE__);
        return {};
    }
    return launch.readAllStandardOutput();
}

// Waits for a program this process is the reaper of to end; its wait status, or -1 if it did not.
int waitForEnd(pid_t pid)
{
    const QDeadlineTimer deadline(20000);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (deadline.hasExpired())
            return -1;
        QTest::qWait(20);
    }
    return status;
}

} // namespace

class TestLauncherActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyActionStartsTheProgramFromTheMenu();
    void lengthsAreCommonOnesTheEntryTakes();
    void everyRoundHasItsActionUnderItsName();
    void installedProgramTakesEveryAction_data();
    void installedProgramTakesEveryAction();
    void desktopOffersEveryAction();
    void desktopStartsEachAction_data();
    void desktopStartsEachAction();
};

void TestLauncherActions::everyActionStartsTheProgramFromTheMenu()
{
    const QList<Group> all = actions();
    QVERIFY(!all.isEmpty());
    for (const Group& action : all) {
        const QStringList arguments = ownArguments(action);
        QVERIFY2(arguments.size() == 2, qPrintable(action.value(QStringLiteral("Exec"))));
        QVERIFY(!action.value(QStringLiteral("Name")).isEmpty());
        QVERIFY(!action.value(QStringLiteral("Name[es]")).isEmpty());
        QVERIFY(action.value(QStringLiteral("Name")) != action.value(QStringLiteral("Name[es]")));
    }
    QCOMPARE(actionsWith(QStringLiteral("--start")).size()
                 + actionsWith(QStringLiteral("--round")).size(),
             all.size());
}

void TestLauncherActions::lengthsAreCommonOnesTheEntryTakes()
{
    QList<double> seconds;
    for (const Group& action : actionsWith(QStringLiteral("--start"))) {
        const std::optional<double> length = tavesko::clockTextToSeconds(ownArguments(action)[1]);
        QVERIFY2(length, qPrintable(action.value(QStringLiteral("Exec"))));
        seconds << *length;
        const QString minutes = QString::number(*length / 60);
        QVERIFY(action.value(QStringLiteral("Name")).contains(minutes));
        QVERIFY(action.value(QStringLiteral("Name[es]")).contains(minutes));
    }
    QCOMPARE(seconds, (QList<double>{60, 180, 300, 600, 1200}));
}

void TestLauncherActions::everyRoundHasItsActionUnderItsName()
{
    const QList<Group> rounds = actionsWith(QStringLiteral("--round"));
    const auto presets = tavesko::roundPresets();
    QCOMPARE(rounds.size(), qsizetype(presets.size()));
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        const tavesko::RoundPreset& preset = presets[std::size_t(i)];
        QCOMPARE(ownArguments(rounds[i])[1], preset.key.toString());
        QCOMPARE(rounds[i].value(QStringLiteral("Name")), shortName(preset.english));
        QCOMPARE(rounds[i].value(QStringLiteral("Name[es]")), shortName(preset.spanish));
    }
}

void TestLauncherActions::installedProgramTakesEveryAction_data()
{
    QTest::addColumn<QString>("exec");
    for (const Group& action : actions())
        QTest::newRow(qPrintable(action.value(QStringLiteral("Name"))))
            << action.value(QStringLiteral("Exec"));
}

// Each action's command started as the desktop starts it, in a home of the test's own: the
// program takes its arguments, opens its window and ends normally.
void TestLauncherActions::installedProgramTakesEveryAction()
{
    QFETCH(QString, exec);
    QStringList arguments = QProcess::splitCommand(exec);
    QCOMPARE(arguments.takeFirst(), QStringLiteral("tavesko"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QProcessEnvironment environment = withOwnUserFolders(dir.path());
    endedprogram::runAndEnd(QStringLiteral(TAVESKO_STAGE_DIR) + QStringLiteral("/usr/bin/tavesko"),
                            arguments, environment.value(QStringLiteral("HOME")), environment);
}

// GLib, which desktops launch entries through, reads the installed entry's actions as listed.
void TestLauncherActions::desktopOffersEveryAction()
{
    QTemporaryDir dir;
    const QByteArray listed
        = launcher({EntryId}, desktopEnvironment(withOwnUserFolders(dir.path())));
    QStringList expected;
    for (const ExpectedStart& start : expectedStarts())
        expected << start.action;
    QCOMPARE(QString::fromUtf8(listed).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

void TestLauncherActions::desktopStartsEachAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("preset");
    for (const ExpectedStart& start : expectedStarts())
        QTest::newRow(qPrintable(start.action))
            << start.action << start.lengthSeconds << start.preset;
}

// Each action launched as a desktop's right-click launches it, with the window on an X server:
// the program that GLib starts runs the countdown of the action's length, or its round, which its
// attempt log keeps, and ends normally at a request to end. The launched program is this test's
// to reap: GLib leaves it to the nearest reaper once its launcher has gone.
void TestLauncherActions::desktopStartsEachAction()
{
    QFETCH(QString, action);
    QFETCH(double, length);
    QFETCH(QString, preset);
    QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    const XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not start");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("output.txt"));
    const QByteArray printed = launcher({EntryId, action, output},
                                        desktopEnvironment(server.programEnvironment(dir.path())));
    if (QTest::currentTestFailed())
        return;
    const auto pid = static_cast<pid_t>(printed.trimmed().toLongLong());
    QVERIFY2(pid > 0, printed.constData());
    QTRY_VERIFY_WITH_TIMEOUT(endedprogram::catchesSignal(pid, SIGTERM), 20000);
    ::kill(pid, SIGTERM);
    const int status = waitForEnd(pid);
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QStringLiteral("wait status %1: %2")
                            .arg(status)
                            .arg(QString::fromLocal8Bit(written.readAll()))));

    const QString logPath = dir.filePath(QStringLiteral("data/tavesko/attempts.sqlite"));
    QVERIFY(QFile::exists(logPath));
    {
        QSqlDatabase log = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), logPath);
        log.setDatabaseName(logPath);
        QVERIFY(log.open());
        QSqlQuery attempts(QStringLiteral("SELECT length_seconds FROM attempts"), log);
        QVERIFY(attempts.next());
        QCOMPARE(attempts.value(0).toDouble(), length);
        QVERIFY(!attempts.next());
        QSqlQuery rounds(QStringLiteral("SELECT preset FROM rounds"), log);
        QCOMPARE(rounds.next() ? rounds.value(0).toString() : QString(), preset);
        QVERIFY(!rounds.next());
    }
    QSqlDatabase::removeDatabase(logPath);
    // The menu's own start: the settings in the user's configuration folder.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("config/tavesko/pelmo.ini"))));
}

QTEST_GUILESS_MAIN(TestLauncherActions)
#include "tst_launcheractions.moc"
