#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char FakeTimeLibrary[] = FAKETIME_LIBRARY;

struct Reading {
    double program;
    qint64 wall;
};

// The clock probe under libfaketime, whose wall clock the test sets through a file the library
// reads again at every call; the steady clocks are left alone, as on a real machine.
class FakedWallClock {
public:
    explicit FakedWallClock(const QByteArray& start)
    {
        setWallClock(start);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QLatin1String(FakeTimeLibrary));
        environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), timestampFile());
        environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
        environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        // The library goes first in the list; the sanitizer runtime would rather be first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("verify_asan_link_order=0"));
        m_probe.setProcessEnvironment(environment);
        m_probe.start(QStringLiteral(CLOCK_PROBE), {});
    }
    ~FakedWallClock()
    {
        m_probe.closeWriteChannel();
        m_probe.waitForFinished(60000);
    }

    void setWallClock(const QByteArray& time)
    {
        QFile file(timestampFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(time + '\n');
    }

    std::optional<Reading> read()
    {
        m_probe.write("\n");
        // Only a bound for a probe that never answers; a busy machine may be slow to run it.
        if (!m_probe.waitForReadyRead(60000))
            return std::nullopt;
        const QList<QByteArray> fields = m_probe.readLine().trimmed().split(' ');
        if (fields.size() != 2)
            return std::nullopt;
        return Reading{fields.at(0).toDouble(), fields.at(1).toLongLong()};
    }

private:
    QString timestampFile() const { return m_dir.filePath(QStringLiteral("faketime")); }

    QTemporaryDir m_dir;
    QProcess m_probe;
};

} // namespace

class TestProgramClock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ignoresWallClockChanges_data();
    void ignoresWallClockChanges();
};

void TestProgramClock::ignoresWallClockChanges_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<qint64>("wallChange");
    QTest::newRow("across midnight")
        << QByteArray("@2026-12-18 23:59:58") << QByteArray("@2026-12-19 00:00:03") << qint64(5);
    QTest::newRow("an hour forward, as at daylight saving")
        << QByteArray("@2026-03-29 01:30:00") << QByteArray("@2026-03-29 02:30:00") << qint64(3600);
    QTest::newRow("an hour back") << QByteArray("@2026-10-25 02:30:00")
                                  << QByteArray("@2026-10-25 01:30:00") << qint64(-3600);
    QTest::newRow("a day back, as a network correction")
        << QByteArray("@2026-12-19 12:00:00") << QByteArray("@2026-12-18 12:00:00")
        << qint64(-86400);
}

void TestProgramClock::ignoresWallClockChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(qint64, wallChange);
    QVERIFY2(QFile::exists(QLatin1String(FakeTimeLibrary)), "libfaketime is not installed");

    FakedWallClock machine(before);
    // Started before the first reading and read after the second, so it spans the time between
    // them however long a busy machine takes.
    QElapsedTimer between;
    between.start();
    const std::optional<Reading> first = machine.read();
    QVERIFY(first);
    machine.setWallClock(after);
    const std::optional<Reading> second = machine.read();
    QVERIFY(second);
    const double passed = static_cast<double>(between.nsecsElapsed()) / 1e9;

    // The wall clock did move, so the faking works; the program's clock did not follow it: it
    // moved on by no more than the time that really passed. Wall seconds are whole, hence the 1.
    const qint64 wallMoved = second->wall - first->wall;
    QVERIFY2(
        wallMoved >= wallChange - 1 && wallMoved <= wallChange + 1 + qint64(passed),
        qPrintable(QStringLiteral("wall clock moved %1 s in %2 s").arg(wallMoved).arg(passed)));
    const double programChange = second->program - first->program;
    QVERIFY2(
        programChange >= 0 && programChange <= passed + 1e-6,
        qPrintable(
            QStringLiteral("program clock moved %1 s in %2 s").arg(programChange).arg(passed)));
}

QTEST_GUILESS_MAIN(TestProgramClock)
#include "tst_programclock.moc"
