#include "contest/roundpreset.h"
#include "countdown/clocktext.h"
#include "endedprogram.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestLauncherActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyActionStartsTheProgramFromTheMenu();
    void lengthsAreCommonOnesTheEntryTakes();
    void everyRoundHasItsActionUnderItsName();
    void installedProgramTakesEveryAction_data();
    void installedProgramTakesEveryAction();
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

QTEST_GUILESS_MAIN(TestLauncherActions)
#include "tst_launcheractions.moc"
