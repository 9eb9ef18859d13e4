/*
 * Checks where the log file is placed for different values of XDG_DATA_HOME, by setting the
 * environment and comparing the resulting path.
 */
#include "attemptlog/attemptlogfolder.h"

#include <QTest>

using namespace tavesko;

class TestAttemptLogPlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheDataFolder_data();
    void followsTheDataFolder();
};

void TestAttemptLogPlace::followsTheDataFolder_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("path");
    // Without a usable XDG_DATA_HOME the path falls back to .local/share under HOME.
    QTest::newRow("XDG_DATA_HOME not set")
        << QByteArray() << "/home/solver/.local/share/tavesko/attempts.sqlite";
    QTest::newRow("XDG_DATA_HOME set")
        << QByteArray("/srv/data") << "/srv/data/tavesko/attempts.sqlite";
    QTest::newRow("relative XDG_DATA_HOME: ignored")
        << QByteArray("data") << "/home/solver/.local/share/tavesko/attempts.sqlite";
}

// Whatever the current directory: the log never follows it, unlike pelmo.ini.
void TestAttemptLogPlace::followsTheDataFolder()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, path);
    // A fixed home makes the expected paths the same for whoever runs the test.
    qputenv("HOME", "/home/solver");
    // An empty value in the table means the variable is removed, not set to nothing.
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);

    QCOMPARE(attemptLogPath(), path);
}

QTEST_GUILESS_MAIN(TestAttemptLogPlace)
#include "tst_attemptlogplace.moc"
