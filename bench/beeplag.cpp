// The program's window with its real beep: once the first frame is shown, presses Start, then
// Stop and Resume in turn, a second apart, and prints the steady clock reading (CLOCK_MONOTONIC,
// in nanoseconds) of each press, for a recording of the sound to be set against.
//   tavesko_bench_beeplag [--presses N]
// The first press plays the first beep of the process, which loads the sound library.
#include "benchservices.h"
#include "firstframe.h"

#include "countdown/programclock.h"
#include "desktop/beepsound.h"
#include "mainwindow/form1.h"
#include "toolkit/qtnotifier.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

using namespace tavesko;
using namespace tavesko::bench;

namespace {

constexpr int PressGapMilliseconds = 1000;

int option(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int presses = option(QCoreApplication::arguments(), QStringLiteral("--presses"), 5);

    const ProgramClock clock;
    BeepSound sound;
    QtNotifier notifier(nullptr, [&sound] { sound.play(); });
    NoHelp help;
    Form1 window({.clock = clock,
                  .notifier = notifier,
                  .help = help,
                  .settingsPath = QDir::temp().filePath(QStringLiteral("tavesko-bench.ini")),
                  .createAboutBox = {},
                  .requestAttention = {}});
    QList<QPushButton*> buttons;
    for (const char* name : {"Command1", "Command2", "Command4"})
        buttons << window.findChild<QPushButton*>(QLatin1String(name));
    if (buttons.contains(nullptr)) {
        std::fputs("tavesko_bench_beeplag: the window lacks Start, Stop or Resume\n", stderr);
        return 1;
    }

    window.show();
    afterFirstFrame(&window, [&] {
        for (int i = 0; i < presses; ++i) {
            // Start, then Stop and Resume by turns.
            QPushButton* button = i == 0 ? buttons[0] : buttons[i % 2 == 1 ? 1 : 2];
            QTimer::singleShot((i + 1) * PressGapMilliseconds, Qt::PreciseTimer, button, [button] {
                std::printf("press %lld\n", monotonicNanoseconds());
                std::fflush(stdout);
                button->click();
            });
        }
        QTimer::singleShot((presses + 1) * PressGapMilliseconds, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
