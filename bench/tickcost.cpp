// Drives a window's 100 ms timer by hand on a simulated clock, so that callgrind can count the
// instructions one tick costs, the repaint it asks for included:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*measuredTicks*'
//            tavesko_bench_tickcost tavesko|bare [--ticks N] [--no-paint]
// "tavesko" is the program's window, "bare" the bare window setting its two figures as plainly
// as Qt allows. Run offscreen.
#include "barewindow.h"
#include "benchservices.h"

#include "countdown/clock.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimerEvent>
#include <cstdio>

using namespace tavesko;
using namespace tavesko::bench;

namespace {

class SteppedClock final : public Clock {
public:
    double ClockSeconds() const override { return now; }
    double now = 1000.0;
};

struct Drive {
    QTimer* timer;
    SteppedClock* clock;
    bool paint;
};

void tick(const Drive& drive)
{
    drive.clock->now += 0.1;
    QTimerEvent event(drive.timer->timerId());
    QCoreApplication::sendEvent(drive.timer, &event);
    if (drive.paint)
        QCoreApplication::sendPostedEvents();
}

// Kept out of line: callgrind counts exactly what runs inside it.
[[gnu::noinline]] void measuredTicks(const Drive& drive, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        tick(drive);
}

void showAndSettle(QWidget& window)
{
    window.show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

int run(const Drive& drive, int ticks)
{
    if (!drive.timer || !drive.timer->isActive()) {
        std::fputs("tavesko_bench_tickcost: the countdown did not start\n", stderr);
        return 1;
    }
    // A minute of ticks first, so that every cache the figures need is warm.
    for (int i = 0; i < 600; ++i)
        tick(drive);
    measuredTicks(drive, ticks);
    std::printf("ticks %d\n", ticks);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--ticks"));
    const int ticks = at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 3000;
    const bool paint = !arguments.contains(QStringLiteral("--no-paint"));
    SteppedClock clock;

    if (arguments.contains(QStringLiteral("bare"))) {
        BareWindow window([&clock] { return clock.now; });
        showAndSettle(window);
        window.startCountdown(3600);
        return run({window.tickTimer(), &clock, paint}, ticks);
    }
    BenchServices services;
    Form1 window(services.forClock(clock));
    showAndSettle(window);
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!entry || !start) {
        std::fputs("tavesko_bench_tickcost: the window lacks the entry or Start\n", stderr);
        return 1;
    }
    entry->setText(QStringLiteral("3600"));
    start->click();
    return run({window.findChild<QTimer*>(QStringLiteral("Timer1")), &clock, paint}, ticks);
}
