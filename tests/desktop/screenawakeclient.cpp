// The program's way of keeping the screen awake, as the program gets it, driven by the steps
// given on the command line and then ended as the program ends:
//   hold, release   the calls themselves; each prints how long it took, in seconds
//   granted         waits, at most 5 s, until the screen saver has granted the inhibit
//
// Usage: screenawakeclient STEP...
#include "desktop/platform/freedesktopscreenawake.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::unique_ptr<tavesko::ScreenAwake> awake = tavesko::makeScreenAwake(
        QStringLiteral("Tavesko client"), QStringLiteral("Counting down"));
    for (const QString& step : app.arguments().mid(1)) {
        QElapsedTimer timer;
        timer.start();
        if (step == QLatin1String("hold")) {
            awake->hold();
        } else if (step == QLatin1String("release")) {
            awake->release();
        } else if (step == QLatin1String("granted")) {
            const auto* freedesktop = dynamic_cast<tavesko::FreedesktopScreenAwake*>(awake.get());
            const QDeadlineTimer deadline(5000);
            while (freedesktop && !freedesktop->isInhibiting() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (!freedesktop || !freedesktop->isInhibiting()) {
                std::fprintf(stderr, "screenawakeclient: the inhibit was never granted\n");
                return 3;
            }
        } else {
            std::fprintf(stderr, "screenawakeclient: unknown step %s\n", qPrintable(step));
            return 2;
        }
        std::printf("%s %.6f\n", qPrintable(step), static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::fflush(stdout);
    return 0;
}
