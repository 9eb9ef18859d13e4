// Plays the program's beep at the moments given on the command line, in milliseconds after start,
// and prints on which steady clock reading (CLOCK_MONOTONIC, in seconds) each play() began and
// how long it took, for the recording of the sound to be checked against.
#include "desktop/beepsound.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tavesko::BeepSound beep;
    int last = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        bool ok = false;
        const int at = argument.toInt(&ok);
        if (!ok || at < 0) {
            std::fprintf(stderr, "beepplayer: not a time in milliseconds: %s\n",
                         qPrintable(argument));
            return 2;
        }
        last = std::max(last, at);
        QTimer::singleShot(at, Qt::PreciseTimer, &app, [&beep] {
            const double began = steadySeconds();
            beep.play();
            std::printf("play %.6f %.6f\n", began, steadySeconds() - began);
            std::fflush(stdout);
        });
    }
    // Long enough for the last beep to sound out.
    QTimer::singleShot(last + 800, &app, &QCoreApplication::quit);
    return app.exec();
}
