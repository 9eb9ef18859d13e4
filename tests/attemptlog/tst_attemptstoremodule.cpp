/*
 * Checks that the factory from a store module opens stores on a real log, and that a module which
 * fails to load gives a null store, one expected warning and no log file.
 */
#include "attemptlog/attemptstoremodule.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

class TestAttemptStoreModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moduleMakesWorkingStores();
    void moduleThatCannotBeLoadedMakesNoStore_data();
    void moduleThatCannotBeLoadedMakesNoStore();
};

// The module the program loads, as built: its entry found by name, and its store a real log.
void TestAttemptStoreModule::moduleMakesWorkingStores()
{
    QTemporaryDir dir;
    const AttemptStoreFactory makeStore = attemptStoresFromModule(QStringLiteral(STORE_MODULE));
    // Each pass destroys its store at the end, so the second pass must find what the first one
    // wrote: the size is 1, then 2. The test does not create the tavesko folder itself.
    for (int run = 0; run < 2; ++run) {
        const std::unique_ptr<AttemptStore> store
            = makeStore(dir.filePath(QStringLiteral("tavesko/attempts.sqlite")));
        QVERIFY(store);
        Attempt attempt;
        attempt.began = QDateTime::currentDateTime();
        attempt.lengthSeconds = 60.0;
        QVERIFY(store->insert(attempt));
        QCOMPARE(store->attempts().size(), run + 1);
        QVERIFY(store->status().writable);
    }
}

void TestAttemptStoreModule::moduleThatCannotBeLoadedMakesNoStore_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("no such file") << "missing.so";
    QTest::newRow("a file that is no library") << "text.so";
    // A library that loads, but is not a store module.
    QTest::newRow("a library without the entry") << QStringLiteral(OTHER_LIBRARY);
}

void TestAttemptStoreModule::moduleThatCannotBeLoadedMakesNoStore()
{
    QFETCH(QString, module);
    QTemporaryDir dir;
    {
        // The inner block closes the file, so its text is written out before the module is tried.
        QFile text(dir.filePath(QStringLiteral("text.so")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a library\n");
    }
    const QString modulePath = QFileInfo(module).isAbsolute() ? module : dir.filePath(module);
    // Must come before the call: QTest fails the test if the announced warning does not arrive.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^tavesko: the attempt log's module "
                                                           "cannot be loaded: .+")));
    // The factory is called without a check, so it must be callable even for a bad module.
    QVERIFY(!attemptStoresFromModule(modulePath)(dir.filePath(QStringLiteral("attempts.sqlite"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("attempts.sqlite"))));
}

QTEST_GUILESS_MAIN(TestAttemptStoreModule)
#include "tst_attemptstoremodule.moc"
