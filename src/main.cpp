/*
 * Starts the program: it answers or refuses the command line, builds the services the main window
 * needs, and runs the event loop until the window reports its end. Command-line answers and the
 * display check come before QApplication, so they need no window system. The services are locals
 * of main, lent to the window by reference or pointer, so they must be declared before it and
 * outlive it. The window calls back into some of them while it is still being constructed.
 */
#include "about/frmabout.h"
#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptlogfolder.h"
#include "attemptstores.h"
#include "countdown/programclock.h"
#include "desktop/expirynotice.h"
#include "desktop/programbeep.h"
#include "desktop/screenawake.h"
#include "desktop/taskbarprogress.h"
#include "help/desktophelp.h"
#include "help/helpfile.h"
#include "hostsystem/hostsystem.h"
#include "language/qttranslations.h"
#include "language/settingsplace.h"
#include "mainwindow/form1.h"
#include "roundwindow/rounddialogs.h"
#include "startup/commandline.h"
#include "startup/sessionrestart.h"
#include "termination.h"
#include "toolkit/qtnotifier.h"
#include "toolkit/stayontop.h"
#include "version.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSessionManager>
#include <QSettings>
#include <cstdio>

namespace {

// Read straight from argv because the command line is needed before there is a QApplication to
// ask.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Looks only at whether the variables are set, not at whether a display answers.
bool hasDisplay()
{
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// Flashes the task-bar entry until the user turns to the window.
void askForAttention(QWidget* window)
{
    QApplication::alert(window);
}

// The platform's own save dialog, starting in the user's home folder.
QString chooseExportFile(QWidget* owner, const QString& title, const QString& suggestedName,
                         const QString& fileType)
{
    // An empty string comes back when the user cancels. A suggested name such as "log.csv" is
    // offered inside the home folder.
    return QFileDialog::getSaveFileName(owner, title, QDir::home().filePath(suggestedName),
                                        fileType);
}

// The platform's own open dialog, starting in the user's home folder.
QString chooseSetFile(QWidget* owner, const QString& title, const QString& fileType)
{
    return QFileDialog::getOpenFileName(owner, title, QDir::homePath(), fileType);
}

// A session manager that saves the session gets a restart command that keeps the settings place.
void keepSettingsPlaceOnRestart(const QApplication& app, const QStringList& arguments)
{
    // The list is captured by value, since the signal comes during the event loop, long after this
    // function has returned.
    QObject::connect(&app, &QGuiApplication::saveStateRequest,
                     [arguments](QSessionManager& manager) {
                         manager.setRestartCommand(
                             tavesko::sessionRestartCommand(arguments, manager.restartCommand()));
                     });
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before all other work; the window is tied to these requests further down, once it
    // exists.
    tavesko::catchTerminationRequests();
    const QStringList arguments = argumentsOf(argc, argv);
    const auto commandLine = tavesko::readCommandLine(arguments);
    // An answer ends the program here, before the display check, so it also works in a session
    // without one.
    if (const auto* answer = std::get_if<tavesko::CommandLineAnswer>(&commandLine)) {
        // Exit code 0 prints to standard output, any other code to standard error, which keeps
        // failures out of piped output.
        std::fputs(answer->text.toLocal8Bit().constData(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }
    // QApplication would abort the process if it could not reach a display, so this ends with a
    // message and code 1 first. Arguments that choose a display themselves are let through.
    if (!hasDisplay() && !tavesko::choosesDisplay(arguments)) {
        std::fputs("tavesko: no display to show the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }

    // Takes argc by reference and removes the options Qt itself understands, so the full list had
    // to be copied earlier.
    QApplication app(argc, argv);
    // Set before the services below, which read the name back through applicationName.
    QApplication::setApplicationName(QLatin1String(tavesko::ProgramTitle));
    QApplication::setApplicationVersion(QLatin1String(tavesko::ProgramVersion));
    // Lets Wayland desktops match the window to its desktop entry and icon.
    const QString desktopEntry = QStringLiteral("io.github.tavesko.Tavesko");
    QGuiApplication::setDesktopFileName(desktopEntry);
    keepSettingsPlaceOnRestart(app, arguments);

    const tavesko::ProgramClock clock;
    const auto sound = tavesko::makeProgramBeep();
    // The lambda holds a reference to sound, so sound must stay declared above the notifier.
    tavesko::QtNotifier notifier([&sound] { sound->play(); });
    const auto warningTone = tavesko::makeWarningTone();
    // The options live in the system's own per-user store, apart from pelmo.ini.
    QSettings options(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavesko"),
                      QStringLiteral("tavesko"));
    const auto screenAwake = tavesko::makeScreenAwake(QApplication::applicationName(),
                                                      QStringLiteral("A countdown is running"));
    const auto expiryNotice
        = tavesko::makeExpiryNotice(QApplication::applicationName(), desktopEntry);
    const auto taskbarProgress = tavesko::makeTaskbarProgress(desktopEntry);
    // Answers have already returned, so the request is what remains; std::get would throw
    // otherwise.
    const auto request = std::get<tavesko::WindowRequest>(commandLine);
    const auto place = request.place;
    // The path is worked out once, so that the help and the window use the same settings file.
    const tavesko::SettingsLocation settings{place, tavesko::settingsFilePath(place)};
    tavesko::DesktopHelp help{QLatin1String(tavesko::HelpFileName), settings};
    tavesko::HostSystemInfo systemInfo;
    // Form1 calls this from its constructor, through load, so what it captures by reference must
    // already exist. The owner becomes the box's parent.
    const auto createAboutBox = [&](QWidget* owner) -> QWidget* {
        return new tavesko::FrmAbout(notifier, systemInfo.launcher(), owner);
    };
    // Declared before the window, so that the attempt's close at the end is written before it goes.
    tavesko::AttemptLog attemptLog(tavesko::attemptLogPath(), tavesko::programAttemptStores());
    // Also used during the window's construction, when the first language is applied.
    tavesko::QtTranslations qtTranslations;
    tavesko::QtRoundDialogs roundDialogs;
    // Declared last, so it is destroyed first, while everything lent to it is still alive. The
    // named fields must keep the order in which Form1Services declares them.
    tavesko::Form1 window(
        {.clock = clock,
         .notifier = notifier,
         .help = help,
         .settingsPath = settings.path,
         .createAboutBox = createAboutBox,
         .requestAttention = &askForAttention,
         .toolkitLanguage
         = [&qtTranslations](int LanguageFlag) { qtTranslations.apply(LanguageFlag); },
         .screenAwake = screenAwake.get(),
         .expiryNotice = expiryNotice.get(),
         .taskbarProgress = taskbarProgress.get(),
         .attemptLog = &attemptLog,
         .warningTone = warningTone.get(),
         .optionsStore = &options,
         .canStayOnTop = tavesko::canStayOnTop(QGuiApplication::platformName()),
         .chooseExportFile = &chooseExportFile,
         .roundDialogs = &roundDialogs,
         .chooseSetFile = &chooseSetFile});
    // The window emits programEnded at the end of its closeEvent, after the settings are written
    // and the running attempt is closed.
    QObject::connect(&window, &tavesko::Form1::programEnded, &app, &QApplication::quit);
    tavesko::closeOnTerminationRequest(window);
    window.show();
    // Either value is enough. The round key is tried first; the length, say 300, goes into the
    // entry only if the key names no preset. With both empty the window just waits for Start.
    if (!request.length.isEmpty() || !request.roundKey.isEmpty())
        window.startFromCommandLine(request.length, request.roundKey);
    return app.exec();
}
