#pragma once

#include "contest/problem.h"
#include "countdown/countdownclock.h"
#include "countdown/countdowndisplay.h"
#include "language/interfacetexts.h"
#include "options/programoptions.h"
#include "session/countdownsession.h"
#include "setwindow/rememberedset.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;

namespace tavesko {

class AttemptLog;
class AttemptLogWindow;
class Beeper;
class Clock;
class ExpiryNotice;
class FittedLabel;
class LargeDisplay;
class HelpContents;
class Notifier;
class RoundDialogs;
class SetLoader;
class ScreenAwake;
class TaskbarProgress;

// What the main window needs from outside, so that tests can replace each part.
struct Form1Services {
    const Clock& clock;
    Notifier& notifier;
    HelpContents& help;
    // The settings file's full path: in the current directory, or with --user-settings in the
    // user's own configuration folder.
    QString settingsPath;
    // Creates the About box, hidden, owned by the given window.
    std::function<QWidget*(QWidget* owner)> createAboutBox;
    // Asks the desktop to draw the user's eye to a window (task-bar flash).
    std::function<void(QWidget* window)> requestAttention;
    // Puts the toolkit's own texts (its buttons, the entry's context menu) into the language of
    // the given LanguageFlag; may be empty.
    std::function<void(int LanguageFlag)> toolkitLanguage = nullptr;
    // Kept held while a countdown runs, so that the screen does not blank; may be null.
    ScreenAwake* screenAwake = nullptr;
    // Tells the desktop that time is up when the user is looking elsewhere; may be null.
    ExpiryNotice* expiryNotice = nullptr;
    // Shows on the task bar how much of a running countdown is left; may be null.
    TaskbarProgress* taskbarProgress = nullptr;
    // Keeps every attempt: each countdown from its Start to the next Start or the end; may be null.
    AttemptLog* attemptLog = nullptr;
    // The tone ten seconds before the end, unlike the beep; may be null.
    Beeper* warningTone = nullptr;
    // Where the Options menu's choices are remembered; null keeps them for this run only.
    QSettings* optionsStore = nullptr;
    // False where the window system does not let a window keep itself above the others.
    bool canStayOnTop = true;
    // The platform's file dialog for the log's export: the file chosen, or empty if cancelled.
    std::function<QString(QWidget* owner, const QString& title, const QString& suggestedName,
                          const QString& fileType)>
        chooseExportFile = {};
    // The solving round's dialog and score sheet; null leaves rounds off.
    RoundDialogs* roundDialogs = nullptr;
    // The platform's file dialog for a set's file to open: the file chosen, or empty if
    // cancelled.
    std::function<QString(QWidget* owner, const QString& title, const QString& fileType)>
        chooseSetFile = {};
};

// The main window: shows the countdown, routes every command, remembers the language.
class Form1 final : public QMainWindow, private CountdownDisplay {
    Q_OBJECT

public:
    explicit Form1(Form1Services services, QWidget* parent = nullptr);
    ~Form1() override;

    // Applies the texts of the language that LanguageFlag selects.
    void language();

    // Writes the chosen language to the settings file; a failed write leaves the previous
    // setting as it was.
    void writeSettings() const;
    // The desktop session is ending: the settings are written and the running attempt closed, as
    // at any end, in case nothing more runs before the program is gone.
    void sessionEnding();
    // Closes the running attempt, as every way the program ends does; more calls change nothing.
    void closeRunningAttempt();

    // Starts at once what the command line asks for, as the user would: the round of the preset
    // with that key, or else the length typed into the entry; then Start is pressed.
    void startFromCommandLine(const QString& length, const QString& roundKey);

    int LanguageFlag() const { return m_LanguageFlag; }
    const CountdownVariables& countdownVariables() const { return m_countdown.variables(); }
    QWidget* aboutBox() const { return m_about; }
    // Null until the log window is first opened.
    QWidget* attemptLogWindow() const;
    // Null until the large display is first opened.
    QWidget* largeDisplay() const;

Q_SIGNALS:
    // The main window has closed: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectEvents();
    void load();

    void createOptionsMenu();
    void createProblemItems();
    void askNextProblem();
    void showProblemInTitle();
    QAction* addOption(const char* name, ProgramOption option, bool available = true);
    void applyOption(ProgramOption option);
    void applyText(TextTarget target, const QString& text);
    void setButtonTip(QPushButton* button, const QString& text);
    void showEnglish();
    void showSpanish();
    void showAboutBox();
    void showAttemptLog();
    void showLargeDisplay();
    void createLargeDisplay();
    QString problemInHand() const;
    void closeAboutBox();
    void closeWaitingBoxes();
    void exitSequence();
    void bringToFront();
    void startCountdown();
    void resumeCountdown();
    void showWarningColour(bool shown);
    void showOvertimeColour(bool shown);
    void showFiguresColour();
    void showOvertime(int seconds);
    void focusEntryAfterMessage(bool alarm);
    void createRoundItems();
    void connectRoundItems();
    void chooseRound();
    void showScoreSheet(const Round& round);
    void createSetItem();
    void chooseSet();
    void workThroughSet(const ProblemSet& set, int cycle, const QList<Attempt>& attempts);
    void stopWorkingThroughSet();
    void resumeRememberedSet();
    void rememberSetCycle();
    QString withSetPlace(const QString& problem) const;

    void showSecondsFigure(const QString& text) override;
    void showMinutesFigure(const QString& text) override;
    void setEntryText(const QString& text) override;
    void setTicksEnabled(bool enabled) override;
    void setEntryEnabled(bool enabled) override;
    void beep() override;
    void message(const QString& text, const QString& title) override;
    void alarmMessage(const QString& text, const QString& title) override;
    void showMessage(const QString& text, const QString& title, bool alarm);

    Form1Services m_services;
    ProgramOptions m_options;
    RememberedSet m_rememberedSet;
    CountdownSession m_session;
    CountdownClock m_countdown;
    int m_LanguageFlag = SpanishFlag;
    bool m_centred = false;
    // Enter in the entry is pressing Start.
    bool m_enterInEntry = false;
    // Enter in the entry started the last countdown: the keyboard goes back there after a message.
    bool m_startedFromEntry = false;
    bool m_entryFocusDue = false;

    // The controls keep their design names; their roles:
    FittedLabel* m_Label3 = nullptr;   // the minutes figure
    FittedLabel* m_Label4 = nullptr;   // the seconds figure
    FittedLabel* m_Label5 = nullptr;   // the entry's caption, "Tiempo en segundos:"
    QLineEdit* m_Text1 = nullptr;      // the entry: the length of the countdown
    QPushButton* m_Command1 = nullptr; // Start (triangle)
    QPushButton* m_Command2 = nullptr; // Stop (square)
    QPushButton* m_Command3 = nullptr; // Exit
    QPushButton* m_Command4 = nullptr; // Resume (bar and triangle)
    QTimer m_Timer1;                   // the tick, every 100 ms while counting
    // Sounds the alarm again while its box is open, when the user wants it so.
    QTimer m_alarmRepeatTimer;
    // Reads the clock for the attempt's time while it counts past the alarm, with no tick.
    QTimer m_checkpointTimer;
    // Reads the overtime for the figures after the alarm, when the user wants it counted.
    QTimer m_overtimeTimer;
    bool m_warningColour = false;
    bool m_overtimeColour = false;

    QMenu* m_mnuPelmoItem = nullptr;
    QMenu* m_mnuIdiomaItem = nullptr;
    QAction* m_mnuEnglishItem = nullptr;
    QAction* m_mnuEspanolItem = nullptr;
    QAction* m_mnuSalirItem = nullptr;
    QMenu* m_mnuOpcionesItem = nullptr;
    QAction* m_mnuSiempreVisibleItem = nullptr;
    QAction* m_mnuAvisoItem = nullptr;
    QAction* m_mnuRepetirAlarmaItem = nullptr;
    QAction* m_mnuContarItem = nullptr;
    QAction* m_mnuRegistroItem = nullptr;
    QAction* m_mnuPantallaGrandeItem = nullptr;
    QAction* m_mnuRondaItem = nullptr;
    QAction* m_mnuTerminadoItem = nullptr;
    QAction* m_mnuSiguienteProblemaItem = nullptr;
    QAction* m_mnuResueltoItem = nullptr;
    QAction* m_mnuNoResueltoItem = nullptr;
    QAction* m_mnuSerieItem = nullptr;
    QMenu* m_mnuAyudaItem = nullptr;
    QAction* m_mnuContenidoItem = nullptr;
    QAction* m_mnuAcerdadeItem = nullptr;

    // The window's title in its language, before the problem in hand is added to it.
    QString m_title;
    // The current attempt's problem, as the session last said.
    std::optional<Problem> m_currentProblem;

    QPointer<QWidget> m_about;
    // Made when first opened, so that the log file is not read at start; closing only hides it.
    AttemptLogWindow* m_logWindow = nullptr;
    // Made when first opened, as the log window is; it follows the figures from then on.
    LargeDisplay* m_largeDisplay = nullptr;
    bool m_warningShown = false;
    // The running round's name, for the large display; empty while none runs.
    QString m_roundName;
    // Reads the set a run before worked through, when there was one.
    SetLoader* m_setLoader = nullptr;
};

} // namespace tavesko
