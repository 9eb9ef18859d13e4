// Runs a countdown in the real window on a fake clock, recorded into a log file, and then waits to
// be killed, so that a test can see what the log keeps of an attempt the program never closed:
//   countdownrunner <file> <length> <seconds of ticks>
// prints "ran" once the changes up to the last tick are committed.
#include "attemptlog/attemptlog.h"
#include "fakeclock.h"
#include "help/helpcontents.h"
#include "mainwindow/form1.h"
#include "recordingnotifier.h"
#include "sqlitestore/sqliteattemptstore.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <cmath>
#include <cstdio>

using namespace tavesko;

namespace {

class NoHelp final : public HelpContents {
public:
    void showContents(QWidget*, int) override {}
};

// Fires the window's tick timer once, after the clock has moved on by a tenth of a second.
void tick(Form1& window, FakeClock& clock)
{
    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    clock.advance(0.1);
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    FakeClock clock;
    RecordingNotifier notifier;
    NoHelp help;
    AttemptLog log(arguments[1], &makeSqliteAttemptStore);
    Form1 window({.clock = clock,
                  .notifier = notifier,
                  .help = help,
                  .settingsPath = QDir::current().filePath(QStringLiteral("pelmo.ini")),
                  .createAboutBox = {},
                  .requestAttention = {},
                  .attemptLog = &log});
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(arguments[2]);
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    for (long ticks = std::lround(arguments[3].toDouble() * 10); ticks > 0; --ticks)
        tick(window, clock);

    // The log's thread works in order: its answer comes after every change handed over before.
    QSignalSpy loaded(&log, &AttemptLog::attemptsLoaded);
    log.requestAttempts();
    if (!loaded.wait(20000))
        return 1;
    std::puts("ran");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
