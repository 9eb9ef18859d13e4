/*
 * Checks that the language setting is read, turned into a flag and written back, using real files
 * and named pipes in a temporary folder. Reads run on a second thread under a time limit. The
 * failing writes go through runWriter, which starts a separate program so that its rights and file
 * size limit can be cut without touching the test process; the other writes are called directly.
 * After a write the cases look at both the settings path and the folder's listing.
 */
#include "language/languagesettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tavesko;

namespace {

class SettingsDir {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("pelmo.ini")); }
    void write(const QByteArray& content) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray content() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden names are listed as well, so a temporary file left behind under a name with a leading
    // dot still breaks the comparison.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString dir() const { return m_dir.path(); }

    // A named pipe at the settings path, or at another name that the settings path links to.
    void makePipe(bool linked) const
    {
        const QString pipe = linked ? m_dir.filePath(QStringLiteral("pipe")) : path();
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (linked)
            QVERIFY(QFile::link(pipe, path()));
    }
    // stat follows links, so this holds for a pipe at the path and for a link to one. It turns
    // false if a regular file has taken the place of either.
    bool isPipe() const
    {
        struct stat status {};
        return stat(QFile::encodeName(path()).constData(), &status) == 0
               && S_ISFIFO(status.st_mode);
    }

private:
    QTemporaryDir m_dir;
};

// Keeps a named pipe open for writing with the given text in it, so that a reader opens it and
// reads the text instead of waiting for a writer; a reader still waiting for more sees the end
// once this closes.
class PipeWriter {
public:
    // On Linux, opening a pipe for both reading and writing succeeds at once with no reader
    // present, where opening it for writing alone would block or, with O_NONBLOCK, fail.
    PipeWriter(const QString& pipe, const QByteArray& content)
        : m_fd(open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK))
    {
        if (m_fd >= 0)
            m_written = write(m_fd, content.constData(), size_t(content.size())) == content.size();
    }
    ~PipeWriter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;
    bool ready() const { return m_written; }

private:
    int m_fd;
    bool m_written = false;
};

// The writer in its own process, as an unprivileged user when the tests run as root (root
// ignores a directory's write protection), optionally under a file size limit.
int runWriter(const QString& path, int languageFlag, const QStringList& limits = {})
{
    // The limits come first so that they wrap what follows: as root with a size limit the command
    // is prlimit --fsize=4, then setpriv with its options, then the writer with path and flag.
    QStringList command = limits;
    if (geteuid() == 0)
        command << QStringLiteral("setpriv") << QStringLiteral("--reuid=65534")
                << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups");
    command << QStringLiteral(SETTINGS_WRITER) << path << QString::number(languageFlag);
    QProcess process;
    // The arguments are taken by reference, so start sees the list without the program name,
    // whichever of the two is evaluated first.
    process.start(command.takeFirst(), command);
    if (!process.waitForFinished(10000))
        return -1;
    // A command that does not start, runs past ten seconds or crashes gives -1, which keeps it
    // apart from the writer's own codes 0, 1 and 2.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class TestLanguageSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsFirstThreeCharacters_data();
    void readsFirstThreeCharacters();
    void writesOneLineExactly_data();
    void writesOneLineExactly();
    void failedWriteKeepsOldSetting_data();
    void failedWriteKeepsOldSetting();
    void namedPipeIsLeftAlone_data();
    void namedPipeIsLeftAlone();
};

void TestLanguageSettings::readsFirstThreeCharacters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("languageFlag");
    QTest::newRow("Espanyol") << "file" << QByteArray("Espanyol\r\n") << "Esp" << 0;
    QTest::newRow("English") << "file" << QByteArray("English\r\n") << "Eng" << 1;
    QTest::newRow("Esperanto") << "file" << QByteArray("Esperanto") << "Esp" << 0;
    QTest::newRow("exactly Esp") << "file" << QByteArray("Esp") << "Esp" << 0;
    QTest::newRow("Es") << "file" << QByteArray("Es") << "Es" << 1;
    QTest::newRow("empty") << "file" << QByteArray() << "" << 1;
    QTest::newRow("other word") << "file" << QByteArray("Deutsch\r\n") << "Deu" << 1;
    QTest::newRow("lower case esp") << "file" << QByteArray("espanyol") << "esp" << 1;
    // The length is given because the first byte is zero, where a plain string constructor would
    // stop. Each byte is expected back as the Latin-1 character of the same value.
    QTest::newRow("binary garbage")
        << "file" << QByteArray("\x00\xff\x10", 3) << QString::fromLatin1("\x00\xff\x10", 3) << 1;
    QTest::newRow("missing") << "missing" << QByteArray() << "" << 1;
    QTest::newRow("directory of that name") << "directory" << QByteArray() << "" << 1;
    // The pipe holds text that would give Esp and 0 if it were read, so an empty tag and 1 show
    // that its content was not used.
    QTest::newRow("named pipe, Esp in it") << "pipe" << QByteArray("Esp") << "" << 1;
    QTest::newRow("link to a named pipe, Esp in it")
        << "linked pipe" << QByteArray("Esp") << "" << 1;
}

void TestLanguageSettings::readsFirstThreeCharacters()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, tag);
    QFETCH(int, languageFlag);
    SettingsDir dir;
    if (kind == QLatin1String("file"))
        dir.write(content);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(dir.path()));
    std::optional<PipeWriter> writer;
    if (kind.endsWith(QLatin1String("pipe"))) {
        dir.makePipe(kind.startsWith(QLatin1String("linked")));
        writer.emplace(dir.path(), content);
        QVERIFY(writer->ready());
    }

    // On a thread of its own, so that a read stuck on the pipe fails the case instead of hanging.
    auto reading = std::async(std::launch::async, [&dir] { return readLanguageTag(dir.path()); });
    const bool answered = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Closing the write end ends a read that is still waiting, so get() can return. The check of
    // answered has to come later: returning early would destroy the future before the writer, and
    // a future from std::async blocks until its thread is done.
    writer.reset();
    const QString read = reading.get();
    QVERIFY2(answered, "the read waited on the named pipe");
    QCOMPARE(read, tag);
    QCOMPARE(languageFlagFor(read), languageFlag);
}

void TestLanguageSettings::writesOneLineExactly_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("languageFlag");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("English, no file before") << QByteArray() << 1 << QByteArray("English\r\n");
    QTest::newRow("Spanish, no file before") << QByteArray() << 0 << QByteArray("Espanyol\r\n");
    QTest::newRow("any other flag is Spanish") << QByteArray() << 7 << QByteArray("Espanyol\r\n");
    // The old text is 33 bytes and the new one 9, so writing over it without cutting the file
    // would leave 24 old bytes behind.
    QTest::newRow("longer file replaced whole")
        << QByteArray("Espanyol\r\nand a great deal more\r\n") << 1 << QByteArray("English\r\n");
    QTest::newRow("same content again")
        << QByteArray("English\r\n") << 1 << QByteArray("English\r\n");
}

void TestLanguageSettings::writesOneLineExactly()
{
    QFETCH(QByteArray, before);
    QFETCH(int, languageFlag);
    QFETCH(QByteArray, after);
    SettingsDir dir;
    if (!before.isEmpty())
        dir.write(before);
    QVERIFY(writeLanguageSetting(dir.path(), languageFlag));
    QCOMPARE(dir.content(), after);
    QCOMPARE(dir.entries(), QStringList{"pelmo.ini"});
}

void TestLanguageSettings::failedWriteKeepsOldSetting_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only directory") << "read-only";
    QTest::newRow("write cut short, as on a full disk") << "size-limit";
}

void TestLanguageSettings::failedWriteKeepsOldSetting()
{
    QFETCH(QString, obstacle);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty(),
             "setpriv (util-linux) is needed to drop root's rights");
    SettingsDir dir;
    dir.write("Espanyol\r\n");
    // Read and enter rights for owner and others, but no write. The others' bits matter when the
    // tests run as root, since the writer then runs as user 65534; otherwise the owner's bits
    // apply.
    QFile::setPermissions(dir.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Here the folder has to be writable, so that the size limit is what stops the write: English
    // with its line end is 9 bytes and the limit is 4.
    if (obstacle == QLatin1String("size-limit"))
        QFile::setPermissions(dir.dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                             | QFileDevice::WriteOther | QFileDevice::ExeOther);

    const QStringList limits
        = obstacle == QLatin1String("size-limit")
              ? QStringList{QStringLiteral("prlimit"), QStringLiteral("--fsize=4")}
              : QStringList{};
    const int result = runWriter(dir.path(), 1, limits);
    // The rights are given back before the checks, because a failed check returns at once and the
    // temporary folder could then not be cleared.
    QFile::setPermissions(dir.dir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(result, 1);
    QCOMPARE(dir.content(), QByteArray("Espanyol\r\n"));
    QCOMPARE(dir.entries(), QStringList{"pelmo.ini"});
}

void TestLanguageSettings::namedPipeIsLeftAlone_data()
{
    QTest::addColumn<bool>("linked");
    QTest::newRow("named pipe") << false;
    QTest::newRow("link to a named pipe") << true;
}

void TestLanguageSettings::namedPipeIsLeftAlone()
{
    QFETCH(bool, linked);
    SettingsDir dir;
    dir.makePipe(linked);
    const QStringList before = dir.entries();

    QVERIFY(!writeLanguageSetting(dir.path(), 1));
    QVERIFY(dir.isPipe());
    QCOMPARE(dir.entries(), before);
}

QTEST_GUILESS_MAIN(TestLanguageSettings)
#include "tst_languagesettings.moc"
