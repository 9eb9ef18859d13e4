#include "form1fixture.h"
#include "heapinuse.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>

namespace {

constexpr qint64 TickMs = 100;
// The real timer comes late by a varying few milliseconds and now and then misses a tick when
// the machine is busy: the countdown reads the clock, so neither may show in the figures.
constexpr qint64 LatestTickMs = 29;
constexpr qint64 TicksBetweenMisses = 997;
// Start and Resume come 37 ms after a tick's slot, as a click would. With ticks up to 29 ms late,
// the time left at a tick then always lies 8 to 37 ms past a tenth of a second, never within
// rounding noise of a figure's boundary, where the ideal and the window could disagree by the
// last bit of a double instead of by a fault. The boundaries themselves are the unit tests' job.
constexpr qint64 ClickOffsetMs = 37;
constexpr qint64 TicksPerHour = 36'000;
constexpr qint64 FirstMinuteTicks = 600;
constexpr qint64 AllowedGrowth = 64 * 1024;
constexpr double ClockOrigin = 1000.0;
constexpr int FaultsKept = 10;

struct Session {
    int lengthSeconds;
    // Tick of the session at which Stop and then at once Resume are pressed, or 0.
    int pauseAtTick;
    // Tick at which Stop ends the session for good, or 0 to run to the alarm.
    int abandonAtTick;
};

// A day of use, round and round. The first minute goes through every path once (a pause, an
// alarm and its box, a restart, three-digit minutes), so that what the window allocates once is
// mostly allocated before memory is first read. Only the glyph cache still grows later, by some
// 16 KiB, when the two-hour countdown draws digits the three-digit minutes have not shown yet.
constexpr std::array Sessions{Session{20, 100, 0}, Session{6000, 900, 1500}, Session{300, 0, 0},
                              Session{59, 0, 0},   Session{3600, 18000, 0},  Session{1, 0, 0},
                              Session{90, 0, 0},   Session{7200, 0, 0}};

QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The whole seconds the figures show for the milliseconds left, in integers and none of the
// window's code: whole minutes, then the rest rounded, where 59.5 s and more still read 59
// until the minute has passed.
qint64 shownSeconds(qint64 leftMs)
{
    return leftMs / 60'000 * 60 + std::min<qint64>((leftMs % 60'000 + 500) / 1000, 59);
}

QString idealFigures(qint64 leftMs)
{
    const qint64 shown = shownSeconds(leftMs);
    return twoDigits(shown / 60) + QLatin1Char(' ') + twoDigits(shown % 60);
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Drives the window through the sessions tick by tick on the fixture's clock, comparing the
// figures with the ideal after every tick.
class Soak {
public:
    Soak(Form1Fixture& fixture, qint64 ticks)
        : m_fixture(fixture)
        , m_totalTicks(ticks)
        , m_timer(fixture.timer())
        , m_entry(fixture.entry())
        , m_start(fixture.button("Command1"))
        , m_stop(fixture.button("Command2"))
        , m_resume(fixture.button("Command4"))
        , m_minutes(fixture.find<QLabel>(QStringLiteral("Label3")))
        , m_seconds(fixture.find<QLabel>(QStringLiteral("Label4")))
    {
        m_seconds->installEventFilter(&m_paints);
        m_heapHourly.reserve(ticks / TicksPerHour + 1);
    }

    void run()
    {
        for (std::size_t i = 0; m_ticks < m_totalTicks && !m_broken; ++i)
            runSession(Sessions[i % Sessions.size()]);
        m_heapAtEnd = static_cast<qint64>(heapInUse());
        m_residentAtEnd = residentBytes();
    }

    qint64 ticks() const { return m_ticks; }
    int alarms() const { return m_alarms; }
    int paints() const { return m_paints.paints; }
    qint64 figuresOff() const { return m_figuresOff; }
    qint64 faultCount() const { return m_faultCount; }
    // The first few faults, enough to see what went wrong.
    const QStringList& faults() const { return m_faults; }
    qint64 heapGrowth() const { return m_heapAtEnd - m_heapAfterMinute; }

    QByteArray summary() const
    {
        QJsonArray hourly;
        for (const qint64 bytes : m_heapHourly)
            hourly.append(static_cast<double>(bytes));
        return QJsonDocument(
                   QJsonObject{
                       {QStringLiteral("ticks"), static_cast<double>(m_ticks)},
                       {QStringLiteral("simulated_seconds"), static_cast<double>(m_tickMs) / 1000},
                       {QStringLiteral("figures_off"), static_cast<double>(m_figuresOff)},
                       {QStringLiteral("alarms"), m_alarms},
                       {QStringLiteral("paints"), m_paints.paints},
                       {QStringLiteral("heap_after_minute"),
                        static_cast<double>(m_heapAfterMinute)},
                       {QStringLiteral("heap_at_end"), static_cast<double>(m_heapAtEnd)},
                       {QStringLiteral("resident_after_minute"),
                        static_cast<double>(m_residentAfterMinute)},
                       {QStringLiteral("resident_at_end"), static_cast<double>(m_residentAtEnd)},
                       {QStringLiteral("heap_hourly"), hourly}})
            .toJson(QJsonDocument::Compact);
    }

private:
    void runSession(const Session& session)
    {
        // The fixture's recorders would otherwise grow with every session.
        m_fixture.notifier.log.clear();
        m_fixture.screenAwake.log.clear();
        // The timer is off between sessions: the event loop can run without real ticks.
        QCoreApplication::processEvents();
        // The real box runs an event loop of its own while it is open.
        m_fixture.notifier.whileOpen = [] {
            QCoreApplication::processEvents();
        };
        expect(m_entry->isEnabled(), QStringLiteral("the entry is open for a new length"));
        m_entry->setText(QString::number(session.lengthSeconds));
        qint64 leftAtAnchor = session.lengthSeconds * qint64{1000};
        qint64 anchorMs = click(m_start);
        expect(m_timer->isActive() && !m_entry->isEnabled(), QStringLiteral("Start runs"));
        compareFigures(idealFigures(leftAtAnchor), QStringLiteral("at Start"));

        for (int n = 1; m_ticks < m_totalTicks && !m_broken; ++n) {
            tick();
            const qint64 leftMs = leftAtAnchor - (m_tickMs - anchorMs);
            compareFigures(idealFigures(leftMs), QStringLiteral("after a tick"));
            // Both figures read 00 from the first tick with less than half a second left.
            if (leftMs < 500) {
                expectAlarm();
                return;
            }
            expect(m_timer->isActive() && messagesShown() == 0,
                   QStringLiteral("the countdown runs on without a message"));
            if (n == session.pauseAtTick) {
                click(m_stop);
                expect(!m_timer->isActive(), QStringLiteral("Stop halts the ticks"));
                leftAtAnchor = shownSeconds(leftMs) * 1000;
                anchorMs = click(m_resume);
                expect(m_timer->isActive(), QStringLiteral("Resume runs"));
            }
            if (n == session.abandonAtTick) {
                click(m_stop);
                return;
            }
        }
    }

    void expectAlarm()
    {
        expect(!m_timer->isActive(), QStringLiteral("the alarm stops the ticks"));
        expect(m_entry->isEnabled(), QStringLiteral("the entry opens once the box is closed"));
        expect(messagesShown() == 1, QStringLiteral("one time-expired box"));
        ++m_alarms;
    }

    qsizetype messagesShown() const
    {
        return std::count_if(
            m_fixture.notifier.log.cbegin(), m_fixture.notifier.log.cend(),
            [](const QString& entry) { return entry.startsWith(QLatin1String("message")); });
    }

    // Clicks come between ticks; returns the simulated time of the click.
    qint64 click(QPushButton* button)
    {
        const qint64 at = m_slotMs + ClickOffsetMs;
        setClock(at);
        button->click();
        return at;
    }

    void tick()
    {
        if (!m_timer->isActive()) {
            fault(QStringLiteral("Timer1 is off while the countdown should run"));
            m_broken = true;
            return;
        }
        m_slotMs += m_ticks % TicksBetweenMisses == TicksBetweenMisses - 1 ? 2 * TickMs : TickMs;
        m_tickMs = m_slotMs + m_ticks * 7919 % (LatestTickMs + 1);
        setClock(m_tickMs);
        QTimerEvent event(m_timer->timerId());
        QCoreApplication::sendEvent(m_timer, &event);
        // Draws the figures as the event loop would, without letting real timers in.
        QCoreApplication::sendPostedEvents();
        ++m_ticks;
        if (m_ticks == FirstMinuteTicks) {
            m_heapAfterMinute = static_cast<qint64>(heapInUse());
            m_residentAfterMinute = residentBytes();
        }
        if (m_ticks % TicksPerHour == 0)
            m_heapHourly << static_cast<qint64>(heapInUse());
    }

    void setClock(qint64 ms) { m_fixture.clock.set(ClockOrigin + static_cast<double>(ms) / 1000); }

    void compareFigures(const QString& ideal, const QString& when)
    {
        const QString shown = m_minutes->text() + QLatin1Char(' ') + m_seconds->text();
        if (shown == ideal)
            return;
        ++m_figuresOff;
        fault(QStringLiteral("%1 at simulated %2 s: shown \"%3\", ideal \"%4\"")
                  .arg(when)
                  .arg(static_cast<double>(m_tickMs) / 1000, 0, 'f', 3)
                  .arg(shown, ideal));
    }

    void expect(bool holds, const QString& what)
    {
        if (!holds)
            fault(QStringLiteral("at simulated %1 s: not so that %2")
                      .arg(static_cast<double>(m_tickMs) / 1000, 0, 'f', 3)
                      .arg(what));
    }

    void fault(const QString& text)
    {
        if (++m_faultCount <= FaultsKept)
            m_faults << text;
    }

    Form1Fixture& m_fixture;
    const qint64 m_totalTicks;
    QTimer* m_timer;
    QLineEdit* m_entry;
    QPushButton* m_start;
    QPushButton* m_stop;
    QPushButton* m_resume;
    QLabel* m_minutes;
    QLabel* m_seconds;
    PaintCounter m_paints;

    // The moment the timer was due, and the moment it came.
    qint64 m_slotMs = 0;
    qint64 m_tickMs = 0;
    qint64 m_ticks = 0;
    qint64 m_figuresOff = 0;
    int m_alarms = 0;
    bool m_broken = false;
    qint64 m_faultCount = 0;
    QStringList m_faults;
    qint64 m_heapAfterMinute = 0;
    qint64 m_heapAtEnd = 0;
    qint64 m_residentAfterMinute = 0;
    qint64 m_residentAtEnd = 0;
    QList<qint64> m_heapHourly;
};

} // namespace

class TstSoak final : public QObject {
    Q_OBJECT

public:
    explicit TstSoak(double hours)
        : m_hours(hours)
    {
    }

private Q_SLOTS:
    void idealFiguresFollowTheClockFace_data();
    void idealFiguresFollowTheClockFace();
    void figuresStayIdealAndMemoryStaysFlat();

private:
    double m_hours;
};

// The ideal is the soak's yardstick: it must itself read as a clock face does.
void TstSoak::idealFiguresFollowTheClockFace_data()
{
    QTest::addColumn<qint64>("leftMs");
    QTest::addColumn<QString>("figures");
    QTest::newRow("a whole hour") << qint64{3'600'000} << "60 00";
    QTest::newRow("just under five minutes") << qint64{299'937} << "04 59";
    QTest::newRow("59.5 s of a minute still read 59") << qint64{119'600} << "01 59";
    QTest::newRow("just over two minutes") << qint64{120'200} << "02 00";
    QTest::newRow("rounds up below the half") << qint64{61'637} << "01 02";
    QTest::newRow("three-digit minutes") << qint64{6'000'000} << "100 00";
    QTest::newRow("under half a second") << qint64{437} << "00 00";
}

void TstSoak::idealFiguresFollowTheClockFace()
{
    QFETCH(qint64, leftMs);
    QFETCH(QString, figures);
    QCOMPARE(idealFigures(leftMs), figures);
}

void TstSoak::figuresStayIdealAndMemoryStaysFlat()
{
    const qint64 ticks = static_cast<qint64>(m_hours * TicksPerHour);
    QVERIFY2(ticks > FirstMinuteTicks, "the soak needs more than a simulated minute");
    Form1Fixture fixture;
    fixture.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));

    Soak soak(fixture, ticks);
    soak.run();
    qInfo().noquote() << "SOAK" << soak.summary();

    QVERIFY2(soak.faultCount() == 0, qPrintable(soak.faults().join(QLatin1Char('\n'))));
    QCOMPARE(soak.figuresOff(), qint64{0});
    QCOMPARE(soak.ticks(), ticks);
    QVERIFY2(soak.alarms() > 0, "no countdown ran to its alarm");
    // The seconds figure changes every simulated second: it must have been drawn as often.
    QVERIFY2(soak.paints() >= ticks / 10 * 9 / 10, "the figures were not drawn");
    QVERIFY2(std::abs(soak.heapGrowth()) <= AllowedGrowth,
             qPrintable(QStringLiteral("the heap moved by %1 bytes").arg(soak.heapGrowth())));
}

// The soak's length comes from the command line, so that CI and the benchmarks share it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    double hours = 2;
    const qsizetype at = arguments.indexOf(QStringLiteral("--simulated-hours"));
    if (at > 0 && at + 1 < arguments.size()) {
        hours = arguments.at(at + 1).toDouble();
        arguments.remove(at, 2);
    }
    TstSoak test(hours);
    return QTest::qExec(&test, arguments);
}

#include "tst_soak.moc"
