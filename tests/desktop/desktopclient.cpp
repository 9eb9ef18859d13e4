// The program's desktop notice, task-bar progress and screen kept awake, as the program gets them,
// driven by the steps given on the command line and then ended as the program ends:
//   progress=FRACTION, hide     the task-bar progress
//   notify, withdraw            the notice, titled "Warning" and saying "Expired"
//   shown                       waits, at most 20 s, until the notice is showing
//   hold, release               keeps the screen awake, and lets it blank again
//   held                        waits, at most 20 s, until the screen saver has granted it
//   pause                       prints "paused", then waits for a line on standard input
// Each step but "shown", "held" and "pause" prints how long it took, in seconds.
//
// Usage: desktopclient STEP...
#include "desktop/expirynotice.h"
#include "desktop/platform/freedesktopexpirynotice.h"
#include "desktop/platform/freedesktopscreenawake.h"
#include "desktop/screenawake.h"
#include "desktop/taskbarprogress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

// Only bounds a desktop that never answers: a busy machine may take long to.
bool waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

bool waitUntilShown(const tavesko::ExpiryNotice& notice)
{
    const auto* freedesktop = dynamic_cast<const tavesko::FreedesktopExpiryNotice*>(&notice);
    return freedesktop && waitUntil([&] { return freedesktop->isShowing(); });
}

bool waitUntilHeld(const tavesko::ScreenAwake& awake)
{
    const auto* freedesktop = dynamic_cast<const tavesko::FreedesktopScreenAwake*>(&awake);
    return freedesktop && waitUntil([&] { return freedesktop->isInhibiting(); });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString desktopEntry = QStringLiteral("io.github.tavesko.Tavesko");
    const auto notice = tavesko::makeExpiryNotice(QStringLiteral("Tavesko client"), desktopEntry);
    const auto progress = tavesko::makeTaskbarProgress(desktopEntry);
    const auto awake = tavesko::makeScreenAwake(QStringLiteral("Tavesko client"),
                                                QStringLiteral("Counting down"));
    for (const QString& step : app.arguments().mid(1)) {
        QElapsedTimer timer;
        timer.start();
        if (step.startsWith(QLatin1String("progress="))) {
            progress->show(step.mid(9).toDouble());
        } else if (step == QLatin1String("hide")) {
            progress->hide();
        } else if (step == QLatin1String("notify")) {
            notice->show(QStringLiteral("Warning"), QStringLiteral("Expired"));
        } else if (step == QLatin1String("withdraw")) {
            notice->withdraw();
        } else if (step == QLatin1String("shown")) {
            if (!waitUntilShown(*notice)) {
                std::fprintf(stderr, "desktopclient: the notice was never shown\n");
                return 3;
            }
            continue;
        } else if (step == QLatin1String("hold")) {
            awake->hold();
        } else if (step == QLatin1String("release")) {
            awake->release();
        } else if (step == QLatin1String("held")) {
            if (!waitUntilHeld(*awake)) {
                std::fprintf(stderr, "desktopclient: the screen saver never granted it\n");
                return 3;
            }
            continue;
        } else if (step == QLatin1String("pause")) {
            std::printf("paused\n");
            std::fflush(stdout);
            char line[16];
            [[maybe_unused]] const char* read = std::fgets(line, sizeof line, stdin);
            continue;
        } else {
            std::fprintf(stderr, "desktopclient: unknown step %s\n", qPrintable(step));
            return 2;
        }
        std::printf("%s %.6f\n", qPrintable(step), static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::fflush(stdout);
    return 0;
}
