// Plays the program's beep at the moments given on the command line, in milliseconds after start,
// and prints on which steady clock reading (CLOCK_MONOTONIC, in seconds) each play() began and
// how long it took, for a recording of the sound to be checked against.
//
// Usage: beepplayer --quit-at=MS MS...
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

int milliseconds(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? value : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    tavesko::BeepSound beep;
    int quitAt = -1;
    for (const QString& argument : app.arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--quit-at="))) {
            quitAt = milliseconds(argument.mid(10));
            continue;
        }
        const int at = milliseconds(argument);
        if (at < 0) {
            std::fprintf(stderr, "beepplayer: not a time in milliseconds: %s\n",
                         qPrintable(argument));
            return 2;
        }
        QTimer::singleShot(at, Qt::PreciseTimer, &app, [&beep] {
            const double began = steadySeconds();
            beep.play();
            std::printf("play %.6f %.6f\n", began, steadySeconds() - began);
            std::fflush(stdout);
        });
    }
    if (quitAt < 0) {
        std::fprintf(stderr, "usage: beepplayer --quit-at=MS MS...\n");
        return 2;
    }
    QTimer::singleShot(quitAt, &app, &QCoreApplication::quit);
    return app.exec();
}
