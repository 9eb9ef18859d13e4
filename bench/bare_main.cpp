// The bare window on its own, as the baseline of the start-up, memory, idle and ticking figures.
// It prints the moment its first frame was flushed, which checks the probe's outside view of
// the same moment. With --lag SECONDS [--spread-phases] it runs countdowns as soon as it is shown
// and prints the lag of its figures, as the program's harness does.
#include "barewindow.h"
#include "figurelag.h"
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <chrono>
#include <cstdio>

using namespace tavesko::bench;

namespace {

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double option(const QStringList& arguments, const QString& name, double fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toDouble() : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const double lagSeconds = option(arguments, QStringLiteral("--lag"), 0);
    const bool spread = arguments.contains(QStringLiteral("--spread-phases"));

    BareWindow window(&steadySeconds);
    FigureLag lag(
        &steadySeconds,
        [&window](int minutes, int seconds) { return window.endTime() - (minutes * 60 + seconds); },
        window.minutesFigure(), window.secondsFigure());
    window.show();
    afterFirstFrame(&window, [&] {
        std::printf("first-frame-ns %lld\n", monotonicNanoseconds());
        std::fflush(stdout);
        if (lagSeconds > 0)
            runLagSessions(
                lag, [&window](double length) { window.startCountdown(length); }, lagSeconds,
                spread);
    });
    return app.exec();
}
