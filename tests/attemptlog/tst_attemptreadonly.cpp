#include "logfile.h"
#include "sqlitestore/sqliteattemptstore.h"
#include "unwritablefolder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tavesko;

namespace {

const QString LogName = QStringLiteral("attempts.sqlite");

// Three attempts, the last with a note, committed by a store that has closed the log since.
void writeClosedLog(const QString& path)
{
    SqliteAttemptStore store(path);
    for (int used = 1; used <= 3; ++used)
        store.insert(attemptOf(300, used, AttemptResult::InTime));
    store.setNote(3, QStringLiteral("mate in 2"));
}

// The same, copied while its store still had it open, as a crash leaves it: the commits are still
// in the journal beside it, not yet in the file itself.
bool writeLogWithJournal(const QString& path)
{
    const QTemporaryDir live;
    const QString livePath = QDir(live.path()).filePath(LogName);
    SqliteAttemptStore store(livePath);
    for (int used = 1; used <= 3; ++used)
        store.insert(attemptOf(300, used, AttemptResult::InTime));
    store.setNote(3, QStringLiteral("mate in 2"));
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (!QFile::copy(livePath + suffix, path + suffix))
            return false;
    }
    return true;
}

// A sound log whose table pages are then overwritten, as a failing disk might leave it.
void writeCorruptLog(const QString& path)
{
    writeClosedLog(path);
    spoilTablePages(path);
}

bool writeLog(const QString& kind, const QString& path)
{
    if (kind == QLatin1String("closed"))
        writeClosedLog(path);
    else if (kind == QLatin1String("journal"))
        return writeLogWithJournal(path);
    else if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("These are my chess notes, not a database.\n").repeated(200));
    else if (kind == QLatin1String("corrupt"))
        writeCorruptLog(path);
    else if (kind == QLatin1String("newer"))
        writeNewerLayout(path);
    else if (kind.startsWith(QLatin1String("layout")))
        writeEarlierLayout(path, kind.mid(6).toInt());
    return true;
}

QStringList rowsOf(AttemptStore& store)
{
    QStringList rows;
    for (const Attempt& attempt : store.attempts())
        rows << QStringLiteral("%1 %2 [%3]")
                    .arg(attempt.id)
                    .arg(attempt.usedSeconds)
                    .arg(attempt.note);
    return rows;
}

} // namespace

class TestAttemptReadOnly : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void logIsReadAndLeftAsItIs_data();
    void logIsReadAndLeftAsItIs();
};

void TestAttemptReadOnly::logIsReadAndLeftAsItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("readable");
    const QStringList three{"3 3 [mate in 2]", "2 2 []", "1 1 []"};
    QTest::newRow("a log with attempts") << "closed" << three << true;
    QTest::newRow("a log a crash left with its journal") << "journal" << three << true;
    QTest::newRow("no log yet") << "none" << QStringList() << true;
    QTest::newRow("a file that is no database") << "text" << QStringList() << false;
    QTest::newRow("a log with spoilt pages") << "corrupt" << QStringList() << false;
    QTest::newRow("a log of a newer version")
        << "newer" << QStringList{"2 20 []", "1 10.5 [first]"} << true;
    // As that version left them: no attempt is closed where nothing can be written.
    const QStringList earlier{"3 75.25 []", "2 42 []", "1 120.5 [Problem 4]"};
    QTest::newRow("a log of the first layout")
        << "layout1" << QStringList{"3 75.25 []", "2 42 []", "1 120.5 []"} << true;
    QTest::newRow("a log of the second layout") << "layout2" << earlier << true;
    QTest::newRow("a log of the third layout") << "layout3" << earlier << true;
}

// What can be read is shown; every change is refused; nothing in the folder is made, moved or
// changed, an unreadable file included.
void TestAttemptReadOnly::logIsReadAndLeftAsItIs()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath(LogName);
    QVERIFY(writeLog(kind, path));
    const QMap<QString, QByteArray> before = folderContent(dir.path());
    const UnwritableFolder folder(dir.path());
    QVERIFY(folder.refusesNewFiles());

    SqliteAttemptStore store(path);
    QVERIFY(!store.open());
    QCOMPARE(rowsOf(store), rows);
    Attempt changed = attemptOf(300, 9, AttemptResult::OverTime);
    changed.id = 1;
    QCOMPARE(store.insert(changed), std::nullopt);
    QVERIFY(!store.update(changed));
    QVERIFY(!store.setNote(1, QStringLiteral("note")));
    QVERIFY(!store.remove({1}));
    QVERIFY(!store.clear());
    QVERIFY(!store.setProblem(1, Problem{}));
    Round round;
    round.id = 1;
    QCOMPARE(store.insertRound(round), std::nullopt);
    QVERIFY(!store.updateRound(round));
    QVERIFY(!store.removeRounds({1}));
    QCOMPARE(rowsOf(store), rows);
    QCOMPARE(store.rounds().size(), kind == QLatin1String("newer") ? 1 : 0);

    QCOMPARE(store.status(),
             (AttemptLogStatus{.readable = readable, .movedAsideTo = {}, .writable = false}));
    QCOMPARE(folderContent(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestAttemptReadOnly)
#include "tst_attemptreadonly.moc"
