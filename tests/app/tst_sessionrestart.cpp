/*
 * Checks the command that sessionRestartCommand builds from two lists: the arguments the program
 * was started with, and the restart command Qt proposes. Each row gives both lists and the exact
 * result expected, and the one test function runs once per row. Together the rows require that
 * --user-settings survives a restart exactly once, while a length or round given at the start does
 * not.
 */
#include "startup/sessionrestart.h"

#include <QTest>

using namespace tavesko;

class TestSessionRestart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsTheSettingsPlace_data();
    void keepsTheSettingsPlace();
};

void TestSessionRestart::keepsTheSettingsPlace_data()
{
    // QFETCH finds columns by these names and types, and each row must stream its values in this
    // order.
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<QStringList>("proposed");
    QTest::addColumn<QStringList>("restart");

    const QStringList qtProposal{"/usr/bin/tavesko", "-session", "10abc_1700000000_1"};
    QTest::newRow("the current directory: Qt's command as it is")
        << QStringList{"tavesko"} << qtProposal << qtProposal;
    QTest::newRow("the user's folder is carried over")
        << QStringList{"tavesko", "--user-settings"} << qtProposal
        << qtProposal + QStringList{"--user-settings"};
    // The option counts wherever it stands: here after -style and its value, and before -reverse.
    // It goes to the end of the proposal, and the other options are not copied from the started
    // list.
    QTest::newRow("among Qt's own options")
        << QStringList{"tavesko", "-style", "Fusion", "--user-settings", "-reverse"} << qtProposal
        << qtProposal + QStringList{"--user-settings"};
    // -title takes the next argument as its value, so --user-settings is a window title here and
    // must not be carried over.
    QTest::newRow("a Qt option's value is no option of the program's")
        << QStringList{"tavesko", "-title", "--user-settings"} << qtProposal << qtProposal;
    // The old session id, with 1600000000, is in the started list only; the result keeps the
    // proposal's id, with 1700000000.
    QTest::newRow("a restarted program: the new session, the option once")
        << QStringList{"tavesko", "-session", "10abc_1600000000_1", "--user-settings"} << qtProposal
        << qtProposal + QStringList{"--user-settings"};
    QTest::newRow("the name Qt adds stays")
        << QStringList{"tavesko-dev", "--user-settings"}
        << QStringList{"tavesko-dev", "-session", "10abc_1_2", "-name", "Tavesko"}
        << QStringList{"tavesko-dev", "-session", "10abc_1_2",
                       "-name",       "Tavesko",  "--user-settings"};
    QTest::newRow("a command that already keeps it is not doubled")
        << QStringList{"tavesko", "--user-settings"}
        << QStringList{"tavesko", "--user-settings", "-session", "10abc_1_2"}
        << QStringList{"tavesko", "--user-settings", "-session", "10abc_1_2"};
    // Qt's command repeats the program's own arguments: a restored session would start again.
    QTest::newRow("a length given at the start is not given again")
        << QStringList{"tavesko", "--user-settings", "5:00"}
        << QStringList{"tavesko", "--user-settings", "5:00", "-session", "10abc_1_2"}
        << QStringList{"tavesko", "--user-settings", "-session", "10abc_1_2"};
    // The value goes with its option: dropping --start alone would leave 90 behind as a bare
    // length.
    QTest::newRow("nor a length after --start")
        << QStringList{"tavesko", "--start", "90"}
        << QStringList{"tavesko", "--start", "90", "-session", "10abc_1_2"}
        << QStringList{"tavesko", "-session", "10abc_1_2"};
    QTest::newRow("nor --start=LENGTH")
        << QStringList{"tavesko", "--start=1:30"}
        << QStringList{"tavesko", "--start=1:30", "-session", "10abc_1_2"}
        << QStringList{"tavesko", "-session", "10abc_1_2"};
    QTest::newRow("nor a round") << QStringList{"tavesko", "--user-settings", "--round", "isc"}
                                 << QStringList{"tavesko", "--user-settings", "--round",
                                                "isc",     "-session",        "10abc_1_2"}
                                 << QStringList{"tavesko", "--user-settings", "-session",
                                                "10abc_1_2"};
    // An empty proposal stays empty; appending the option would make a command with no program to
    // run.
    QTest::newRow("no command: nothing to restart")
        << QStringList{"tavesko", "--user-settings"} << QStringList{} << QStringList{};
}

void TestSessionRestart::keepsTheSettingsPlace()
{
    QFETCH(QStringList, started);
    QFETCH(QStringList, proposed);
    QFETCH(QStringList, restart);

    // Lists are compared element by element, so the order of the arguments matters too.
    QCOMPARE(sessionRestartCommand(started, proposed), restart);
}

QTEST_MAIN(TestSessionRestart)
#include "tst_sessionrestart.moc"
