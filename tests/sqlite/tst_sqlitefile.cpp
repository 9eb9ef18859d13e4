#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One named connection to a database file, removed again when it goes out of scope.
class Connection {
public:
    Connection(const QString& name, const QString& file)
        : m_name(name)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        m_opened = db.open();
        m_error = db.lastError().text();
    }
    ~Connection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool opened() const { return m_opened; }
    QString error() const { return m_error; }

    bool run(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        return execute(query, statement);
    }

    // The statement's first value, or an invalid QVariant with the error kept.
    QVariant value(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!execute(query, statement) || !query.next())
            return {};
        return query.value(0);
    }

private:
    bool execute(QSqlQuery& query, const QString& statement)
    {
        if (query.exec(statement))
            return true;
        m_error = query.lastError().text();
        return false;
    }

    QString m_name;
    bool m_opened = false;
    QString m_error;
};

} // namespace

class SqliteFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepsRowsInWalMode_data();
    void keepsRowsInWalMode();
    void readerKeepsItsSnapshotWhileAnotherConnectionCommits();

private:
    QTemporaryDir m_dir;
};

void SqliteFileTest::initTestCase()
{
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")),
             qPrintable(QSqlDatabase::drivers().join(QLatin1Char(' ')).prepend(u"drivers: ")));
    QVERIFY(m_dir.isValid());
}

void SqliteFileTest::keepsRowsInWalMode_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain folder") << QStringLiteral("plain");
    QTest::newRow("blanks in the name") << QStringLiteral("Application Data/Tavesko");
    // A user's data folder under a name such as José's, which the file system takes as UTF-16.
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Jos\u00e9/A\u00f1os \u20ac");
}

// Written, closed and opened again, as at the next start of the program, in the journal mode
// that lets a reader and a writer work at once.
void SqliteFileTest::keepsRowsInWalMode()
{
    QFETCH(QString, folder);
    const QString path = m_dir.filePath(folder);
    QVERIFY(QDir().mkpath(path));
    const QString file = path + QStringLiteral("/log.sqlite");
    {
        Connection writer(QStringLiteral("writer"), file);
        QVERIFY2(writer.opened(), qPrintable(writer.error()));
        QCOMPARE(writer.value(QStringLiteral("PRAGMA journal_mode=WAL")).toString(),
                 QStringLiteral("wal"));
        QVERIFY2(writer.run(QStringLiteral("CREATE TABLE t (note TEXT)")),
                 qPrintable(writer.error()));
        QVERIFY2(writer.run(QStringLiteral("INSERT INTO t VALUES ('Jos\u00e9 \u2260 42')")),
                 qPrintable(writer.error()));
    }
    QVERIFY(QFileInfo::exists(file));
    Connection reader(QStringLiteral("reader"), file);
    QVERIFY2(reader.opened(), qPrintable(reader.error()));
    QCOMPARE(reader.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(reader.value(QStringLiteral("SELECT note FROM t")).toString(),
             QStringLiteral("Jos\u00e9 \u2260 42"));
}

// In WAL mode a commit does not wait for readers, which needs the shared-memory index beside the
// file to work (on Windows, a file mapping): with a rollback journal the commit would be refused
// as busy while the reader's transaction is open.
void SqliteFileTest::readerKeepsItsSnapshotWhileAnotherConnectionCommits()
{
    const QString file = m_dir.filePath(QStringLiteral("shared.sqlite"));
    Connection writer(QStringLiteral("writer"), file);
    Connection reader(QStringLiteral("reader"), file);
    QVERIFY2(writer.opened() && reader.opened(), qPrintable(writer.error() + reader.error()));
    QCOMPARE(writer.value(QStringLiteral("PRAGMA journal_mode=WAL")).toString(),
             QStringLiteral("wal"));
    QVERIFY(writer.run(QStringLiteral("CREATE TABLE t (n INTEGER)")));
    QVERIFY(writer.run(QStringLiteral("INSERT INTO t VALUES (1)")));

    QVERIFY(reader.run(QStringLiteral("BEGIN")));
    QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
    QVERIFY2(writer.run(QStringLiteral("INSERT INTO t VALUES (2)")), qPrintable(writer.error()));
    QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
    QVERIFY(reader.run(QStringLiteral("COMMIT")));
    QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);
}

QTEST_GUILESS_MAIN(SqliteFileTest)
#include "tst_sqlitefile.moc"
