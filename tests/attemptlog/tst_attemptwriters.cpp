#include "attemptlog/attemptstore.h"
#include "logfile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace tavesko;

namespace {

// The attempts a writer reported as committed: "id seconds used" for each.
QStringList recordedBy(const QByteArray& output)
{
    QStringList recorded;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("recorded "))
            recorded << QString::fromLatin1(line.mid(9));
    }
    return recorded;
}

QStringList storedIn(const QString& path)
{
    AttemptStore store(path);
    QStringList stored;
    for (const Attempt& attempt : store.attempts())
        stored.prepend(QStringLiteral("%1 %2").arg(attempt.id).arg(attempt.usedSeconds, 0, 'f', 1));
    return stored;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A writer process; as an unprivileged user when asked, since root ignores a folder's write
// protection; under the given resource limits.
class Writer {
public:
    Writer(const QString& path, const QStringList& arguments, const QStringList& prefix = {})
    {
        QStringList command = prefix;
        command << QStringLiteral(ATTEMPT_WRITER) << path << arguments;
        m_process.start(command.takeFirst(), command);
        m_process.waitForStarted();
    }
    ~Writer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The exit code, or -1 if it did not end by itself within a minute.
    int finish()
    {
        if (!m_process.waitForFinished(60000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        m_output += m_process.readAllStandardOutput();
        return m_process.exitCode();
    }
    // Reads until the output holds the given number of lines or the process has ended.
    void waitForLines(int lines)
    {
        while (m_output.count('\n') < lines && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(1000);
            m_output += m_process.readAllStandardOutput();
        }
    }
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
        m_output += m_process.readAllStandardOutput();
    }
    const QByteArray& output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

QStringList asNobody()
{
    if (geteuid() != 0)
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
}

bool integrityHolds(const QString& path)
{
    LogFile file(path);
    return file.value(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok");
}

} // namespace

class TestAttemptWriters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusedWritesLoseNothing_data();
    void refusedWritesLoseNothing();
    void twoWritersLoseNothing();
    void killedWriterLosesNothingCommitted_data();
    void killedWriterLosesNothingCommitted();
    void attemptIsInterruptedOnceItsProgramDied();
};

void TestAttemptWriters::initTestCase()
{
    for (const char* tool : {"setpriv", "prlimit"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 (util-linux) is needed").arg(QLatin1String(tool))));
}

void TestAttemptWriters::refusedWritesLoseNothing_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full while writing") << "size-limit";
}

// The writer says it cannot write, without crashing; the attempts stored before are all there.
void TestAttemptWriters::refusedWritesLoseNothing()
{
    QFETCH(QString, obstacle);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    {
        Writer earlier(path, {QStringLiteral("record"), QStringLiteral("3")});
        QCOMPARE(earlier.finish(), 0);
    }
    const QStringList before = storedIn(path);
    QCOMPARE(before.size(), 3);
    const bool readOnly = obstacle == QLatin1String("read-only");
    const QFile::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    const QFile::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteOther;
    const QFile::Permissions enterable = QFileDevice::ExeOwner | QFileDevice::ExeOther;
    // Read-only: a folder the writer may read but not write. Size limit: one it may write, but no
    // file may grow much past what the log holds now, so that its journal soon fails like a full
    // disk.
    QFile::setPermissions(dir.path(),
                          readOnly ? readable | enterable : readable | writable | enterable);
    QFile::setPermissions(path, readOnly ? readable : readable | writable);
    QStringList prefix;
    if (!readOnly)
        prefix << QStringLiteral("prlimit")
               << QStringLiteral("--fsize=%1").arg(QFileInfo(path).size() + 40000);
    prefix << asNobody();

    Writer refused(path, {QStringLiteral("record"), QStringLiteral("1000")}, prefix);
    const int exitCode = refused.finish();
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY2(exitCode == 1, refused.output().constData());
    QVERIFY(refused.output().endsWith("writable 0\n"));
    QVERIFY(integrityHolds(path));
    const QStringList committed = before + recordedBy(refused.output());
    const QStringList stored = storedIn(path);
    // An attempt whose beginning was written before its Stop was refused may stand last.
    QCOMPARE(stored.mid(0, committed.size()), committed);
    QVERIFY(stored.size() <= committed.size() + 1);
}

void TestAttemptWriters::twoWritersLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    const QStringList arguments{QStringLiteral("record"), QStringLiteral("200")};
    Writer first(path, arguments);
    Writer second(path, arguments);

    QCOMPARE(first.finish(), 0);
    QCOMPARE(second.finish(), 0);

    const QStringList recorded = recordedBy(first.output()) + recordedBy(second.output());
    QCOMPARE(recorded.size(), 400);
    QCOMPARE(sorted(storedIn(path)), sorted(recorded));
}

void TestAttemptWriters::killedWriterLosesNothingCommitted_data()
{
    QTest::addColumn<int>("committed");
    QTest::newRow("after the first attempt") << 1;
    QTest::newRow("after 40 attempts") << 40;
    QTest::newRow("after 400 attempts") << 400;
}

void TestAttemptWriters::killedWriterLosesNothingCommitted()
{
    QFETCH(int, committed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer writer(path, {QStringLiteral("record"), QStringLiteral("-1")});
    writer.waitForLines(committed);
    writer.kill();

    const QStringList recorded = recordedBy(writer.output());
    QVERIFY(recorded.size() >= committed);
    QVERIFY(integrityHolds(path));
    AttemptStore store(path);
    QVERIFY(store.open());
    QCOMPARE(store.status(), AttemptLogStatus());
    const QStringList stored = storedIn(path);
    // The attempt being written at the kill may or may not have made it; none before it is lost.
    QCOMPARE(stored.mid(0, recorded.size()), recorded);
    QVERIFY(stored.size() <= recorded.size() + 1);
}

// A second copy of the program leaves the first one's running attempt open; once that copy has
// died, the next start closes the attempt as interrupted, with the time used last saved.
void TestAttemptWriters::attemptIsInterruptedOnceItsProgramDied()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("attempts.sqlite"));
    Writer writer(path, {QStringLiteral("open")});
    writer.waitForLines(1);
    QVERIFY(writer.output().startsWith("open "));
    {
        AttemptStore second(path);
        const QList<Attempt> attempts = second.attempts();
        QCOMPARE(attempts.size(), 1);
        QCOMPARE(attempts[0].result, AttemptResult::Open);
    }
    writer.kill();

    AttemptStore next(path);
    const QList<Attempt> attempts = next.attempts();
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(attempts[0].result, AttemptResult::Interrupted);
    QCOMPARE(attempts[0].usedSeconds, 3.0);
    // The dead run's lock file is gone; only the open store's own is left.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1);
}

QTEST_GUILESS_MAIN(TestAttemptWriters)
#include "tst_attemptwriters.moc"
