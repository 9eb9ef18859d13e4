// The program's real window on the real clock and the real 100 ms timer: starts a countdown with
// the Start button as soon as the window is shown and prints, as JSON, how late each new figure
// was painted after the moment the countdown's end time made it due.
//   tavesko_bench_displaylag --lag SECONDS [--phase-ms N]
// A whole-second length puts the figures' boundaries on the ticks; --phase-ms moves them N ms
// off, which is the case of a length typed with a fraction.
#include "benchservices.h"
#include "figurelag.h"
#include "firstframe.h"

#include "countdown/programclock.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cstdio>

using namespace tavesko;
using namespace tavesko::bench;

namespace {

double option(const QStringList& arguments, const QString& name, double fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toDouble() : fallback;
}

// The time left up to which the window shows minutes:seconds: the seconds are rounded, and 59
// also stands for the half second that would round up to 60.
double upperLeft(int minutes, int seconds)
{
    return seconds == 59 ? (minutes + 1) * 60.0 : minutes * 60 + seconds + 0.5;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The length below is written with a decimal point.
    QLocale::setDefault(QLocale::c());
    const QStringList arguments = QCoreApplication::arguments();
    const double lagSeconds = option(arguments, QStringLiteral("--lag"), 60);
    const bool spread = arguments.contains(QStringLiteral("--spread-phases"));

    const ProgramClock clock;
    BenchServices services;
    Form1 window(services.forClock(clock));
    auto* minutes = window.findChild<QLabel*>(QStringLiteral("Label3"));
    auto* seconds = window.findChild<QLabel*>(QStringLiteral("Label4"));
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* start = window.findChild<QPushButton*>(QStringLiteral("Command1"));
    if (!minutes || !seconds || !entry || !start) {
        std::fputs("tavesko_bench_displaylag: the window lacks a figure, the entry or Start\n",
                   stderr);
        return 1;
    }
    FigureLag lag([&clock] { return clock.ClockSeconds(); },
                  [&window](int shownMinutes, int shownSeconds) {
                      const double end = window.countdownVariables().EndTime.toNumber().value_or(0);
                      return end - upperLeft(shownMinutes, shownSeconds);
                  },
                  minutes, seconds);

    window.show();
    afterFirstFrame(&window, [&] {
        runLagSessions(
            lag,
            [entry, start](double length) {
                entry->setText(QString::number(length, 'f', 4));
                start->click();
            },
            lagSeconds, spread);
    });
    return app.exec();
}
