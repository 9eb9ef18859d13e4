#include "writerprocess.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

QStringList asNobody()
{
    if (geteuid() != 0)
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
}

// Under a file size limit a write fails with an error instead of killing the writer: the signal
// is ignored in the child before prlimit runs, and stays ignored through each program it starts.
void ignoreFileSizeSignal(QProcess& process)
{
    process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_IGN); });
}

} // namespace

class TestAttemptLimits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusedWritesLoseNothing_data();
    void refusedWritesLoseNothing();
};

void TestAttemptLimits::initTestCase()
{
    for (const char* tool : {"setpriv", "prlimit"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 (util-linux) is needed").arg(QLatin1String(tool))));
}

void TestAttemptLimits::refusedWritesLoseNothing_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full while writing") << "size-limit";
}

// The writer says it cannot write, without crashing; the attempts stored before are all there.
void TestAttemptLimits::refusedWritesLoseNothing()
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

    Writer refused(path, {QStringLiteral("record"), QStringLiteral("1000")}, prefix,
                   ignoreFileSizeSignal);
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

QTEST_GUILESS_MAIN(TestAttemptLimits)
#include "tst_attemptlimits.moc"
