#include "form1.h"

#include "attemptlog/attemptlog.h"
#include "caretrest.h"
#include "contest/roundpreset.h"
#include "countdown/alarmrepeat.h"
#include "countdown/clock.h"
#include "desktop/beeper.h"
#include "desktop/expirynotice.h"
#include "desktop/screenawake.h"
#include "form1layout.h"
#include "help/helpcontents.h"
#include "language/languagesettings.h"
#include "largedisplay/largedisplay.h"
#include "logwindow/attemptlogwindow.h"
#include "problemdialog/nextproblemdialog.h"
#include "resources/pictures.h"
#include "roundwindow/rounddialogs.h"
#include "session/overtimefigures.h"
#include "setwindow/rememberedset.h"
#include "setwindow/setdialog.h"
#include "setwindow/setloader.h"
#include "setwindow/setplacetext.h"
#include "shortcutpassthrough.h"
#include "toolkit/fittedlabel.h"
#include "toolkit/formdesign.h"
#include "toolkit/installedface.h"
#include "toolkit/notifier.h"
#include "toolkit/stayontop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <utility>

namespace tavesko {

namespace {

const QKeySequence ExitShortcut(Qt::CTRL | Qt::Key_X);
// Keys the entry box has no use for, so that they reach the window whatever has the focus: the
// outcome after the alarm's box, with the entry focused again for the next Enter.
const QKeySequence ProblemDoneShortcut(Qt::Key_F8);
const QKeySequence NextProblemShortcut(Qt::CTRL | Qt::Key_P);
const QKeySequence SolvedShortcut(Qt::Key_F5);
const QKeySequence NotSolvedShortcut(Qt::Key_F6);

// Arial, or where it is missing its metric twin Liberation Sans, the face the font system picks
// for a missing Arial anyway.
QString figureFace()
{
    return installedFace({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
}

// The style hint matters when neither face is installed: the font system then looks for another
// sans serif.
QFont figureFont()
{
    QFont font(figureFace(), 36);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QPushButton* pictureButton(const TwipsRect& design, QStringView picture, QWidget* parent)
{
    auto* button = placed(new QPushButton(parent), design);
    button->setIcon(pictureIcon(picture));
    // The size is read after the button has been placed. The icon leaves four pixels on each side,
    // so a button of 40 by 40 gets an icon of 32 by 32.
    button->setIconSize(button->size() - QSize(8, 8));
    return button;
}

void setRunning(QTimer& timer, bool running)
{
    if (running)
        timer.start();
    else
        timer.stop();
}

} // namespace

Form1::Form1(Form1Services services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_options(m_services.optionsStore)
    , m_rememberedSet(m_services.optionsStore)
    , m_session({.clock = m_services.clock,
                 .options = m_options,
                 .attemptLog = m_services.attemptLog,
                 .roundLog = m_services.attemptLog,
                 .taskbar = m_services.taskbarProgress})
    , m_countdown(m_services.clock, *this, &m_session)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavesko"));
    setWindowIcon(pictureIcon(u"tavesko"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    createControls();
    createMenus();
    connectEvents();
    setFixedSize(sizeHint());
    load();
}

// Defined here, where CountdownProgress is a complete type, as the unique_ptr that holds it needs
// for deleting it.
Form1::~Form1() = default;

void Form1::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(Form1ClientWidth), twips(Form1ClientHeight));
    setCentralWidget(client);

    m_Label3 = placed(new FittedLabel(QStringLiteral("05"), figureFont(), client),
                      designed(Form1Layout, "Label3"));
    m_Label4 = placed(new FittedLabel(QStringLiteral("00"), figureFont(), client),
                      designed(Form1Layout, "Label4"));
    for (QLabel* figure : {m_Label3, m_Label4})
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* frame = placed(new QFrame(client), designed(Form1Layout, "Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_Label5 = placed(new FittedLabel(QStringLiteral("Tiempo en segundos:"), dialogFont(), frame),
                      designed(Form1Layout, "Label5"));
    m_Label5->setAlignment(Qt::AlignCenter);

    m_Text1 = placed(new QLineEdit(QStringLiteral("300"), frame), designed(Form1Layout, "Text1"));
    m_Text1->setFont(dialogFont());
    m_Text1->setToolTip(QStringLiteral("Introduzca el tiempo deseado en segundos"));
    m_Text1->installEventFilter(new ShortcutPassThrough(ExitShortcut, m_Text1));
    new CaretRest(m_Text1);

    m_Command4 = pictureButton(designed(Form1Layout, "Command4"), u"resume", client);
    m_Command2 = pictureButton(designed(Form1Layout, "Command2"), u"stop", client);
    m_Command1 = pictureButton(designed(Form1Layout, "Command1"), u"start", client);
    m_Command3 = pictureButton(designed(Form1Layout, "Command3"), u"exit", client);
    m_Command1->setDefault(true);
    setButtonTip(m_Command4, QStringLiteral("Reanudar"));
    setButtonTip(m_Command2, QStringLiteral("Parar"));
    setButtonTip(m_Command1, QStringLiteral("Iniciar"));
    setButtonTip(m_Command3, QStringLiteral("Salir"));

    m_Timer1.setObjectName(QStringLiteral("Timer1"));
    m_Timer1.setParent(this);
    m_Timer1.setInterval(100);
    m_Timer1.setTimerType(Qt::PreciseTimer);

    m_alarmRepeatTimer.setObjectName(QStringLiteral("AlarmRepeatTimer"));
    m_alarmRepeatTimer.setParent(this);
    m_alarmRepeatTimer.setInterval(AlarmRepeat::IntervalMilliseconds);

    m_checkpointTimer.setObjectName(QStringLiteral("CheckpointTimer"));
    m_checkpointTimer.setParent(this);
    m_checkpointTimer.setInterval(CountdownSession::CheckpointTimerMilliseconds);

    m_overtimeTimer.setObjectName(QStringLiteral("OvertimeTimer"));
    m_overtimeTimer.setParent(this);
    m_overtimeTimer.setInterval(CountdownSession::OvertimeTimerMilliseconds);
    m_overtimeTimer.setTimerType(Qt::PreciseTimer);
}

void Form1::createMenus()
{
    m_mnuPelmoItem = menuBar()->addMenu(QStringLiteral("&Pelmo"));
    m_mnuPelmoItem->setObjectName(QStringLiteral("mnuPelmoItem"));
    m_mnuIdiomaItem = m_mnuPelmoItem->addMenu(QStringLiteral("&Idioma..."));
    m_mnuIdiomaItem->setObjectName(QStringLiteral("mnuIdiomaItem"));
    m_mnuEnglishItem = m_mnuIdiomaItem->addAction(QStringLiteral("E&nglish"));
    m_mnuEnglishItem->setObjectName(QStringLiteral("mnuEnglishItem"));
    m_mnuEspanolItem = m_mnuIdiomaItem->addAction(QStringLiteral("&Español"));
    m_mnuEspanolItem->setObjectName(QStringLiteral("mnuEspañolItem"));
    m_mnuSalirItem = m_mnuPelmoItem->addAction(QStringLiteral("&Salir"));
    m_mnuSalirItem->setObjectName(QStringLiteral("mnuSalirItem"));
    m_mnuSalirItem->setShortcut(ExitShortcut);

    // Called between the other two menus because the menu bar shows them in the order they are
    // added.
    createOptionsMenu();

    m_mnuAyudaItem = menuBar()->addMenu(QStringLiteral("&Ayuda"));
    m_mnuAyudaItem->setObjectName(QStringLiteral("mnuAyudaItem"));
    m_mnuContenidoItem = m_mnuAyudaItem->addAction(QStringLiteral("&Contenido"));
    m_mnuContenidoItem->setObjectName(QStringLiteral("mnuContenidoItem"));
    m_mnuAcerdadeItem = m_mnuAyudaItem->addAction(QStringLiteral("Ace&rca de..."));
    m_mnuAcerdadeItem->setObjectName(QStringLiteral("mnuAcerdadeItem"));
}

// The program's own menu, beside the two it has always had; every choice in it starts off.
void Form1::createOptionsMenu()
{
    m_mnuOpcionesItem = menuBar()->addMenu(QStringLiteral("&Opciones"));
    m_mnuOpcionesItem->setObjectName(QStringLiteral("mnuOpcionesItem"));
    // Where the window system leaves stacking to itself, the item says so rather than pretend;
    // the choice stays remembered for a session where it works.
    m_mnuSiempreVisibleItem
        = addOption("mnuSiempreVisibleItem", ProgramOption::AlwaysOnTop, m_services.canStayOnTop);
    m_mnuAvisoItem = addOption("mnuAvisoItem", ProgramOption::WarnBeforeEnd);
    m_mnuRepetirAlarmaItem = addOption("mnuRepetirAlarmaItem", ProgramOption::RepeatAlarm);
    m_mnuContarItem = addOption("mnuContarItem", ProgramOption::CountPastZero);
    m_mnuRegistroItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuRegistroItem->setObjectName(QStringLiteral("mnuRegistroItem"));
    m_mnuRegistroItem->setEnabled(m_services.attemptLog != nullptr);
    m_mnuPantallaGrandeItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuPantallaGrandeItem->setObjectName(QStringLiteral("mnuPantallaGrandeItem"));
    connect(m_mnuPantallaGrandeItem, &QAction::triggered, this, &Form1::showLargeDisplay);
    createRoundItems();
    createProblemItems();
    applyOption(ProgramOption::AlwaysOnTop);
}

void Form1::createRoundItems()
{
    m_mnuOpcionesItem->addSeparator();
    m_mnuRondaItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuRondaItem->setObjectName(QStringLiteral("mnuRondaItem"));
    m_mnuRondaItem->setEnabled(m_services.roundDialogs != nullptr);
    // Offered only while a round runs.
    m_mnuTerminadoItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuTerminadoItem->setObjectName(QStringLiteral("mnuTerminadoItem"));
    m_mnuTerminadoItem->setShortcut(ProblemDoneShortcut);
    m_mnuTerminadoItem->setEnabled(false);
}

void Form1::connectRoundItems()
{
    connect(m_mnuRondaItem, &QAction::triggered, this, &Form1::chooseRound);
    connect(m_mnuTerminadoItem, &QAction::triggered, &m_session, &CountdownSession::problemDone);
    connect(&m_session, &CountdownSession::roundRunningChanged, m_mnuTerminadoItem,
            &QAction::setEnabled);
    connect(&m_session, &CountdownSession::roundRunningChanged, this, [this](bool running) {
        if (!running)
            m_roundName.clear();
        showProblemInTitle();
    });
    connect(&m_session, &CountdownSession::scoreSheetDue, this, &Form1::showScoreSheet);
}

// The round's length goes into the entry and Start starts it, as a typed length would.
void Form1::chooseRound()
{
    const std::optional<Round> plan = m_services.roundDialogs->chooseRound(this, m_LanguageFlag);
    if (!plan)
        return;
    m_roundName = plan->name;
    m_session.startRound(*plan);
    m_Text1->setText(QString::number(plan->lengthSeconds));
    m_Command1->click();
}

void Form1::startFromCommandLine(const QString& length, const QString& roundKey)
{
    if (const RoundPreset* preset = presetOf(roundKey)) {
        const Round plan = presetRound(*preset, m_LanguageFlag);
        m_session.startRound(plan);
        m_Text1->setText(QString::number(plan.lengthSeconds));
    } else {
        m_Text1->setText(length);
    }
    m_Command1->click();
}

// Every problem done finishes the round early: its countdown stops as a Stop stops it. At the
// alarm the sheet comes only once the time-expired message is closed.
void Form1::showScoreSheet(const Round& round)
{
    if (m_Timer1.isActive())
        m_countdown.StopCountdown();
    if (!m_services.roundDialogs)
        return m_session.roundScored(round);
    m_session.roundScored(m_services.roundDialogs->scoreRound(
        this, round, m_LanguageFlag,
        [this](const Round& scores) { m_session.roundScoresTyped(scores); }));
}

// The problem each Start times and what became of it, from the keyboard during a run of problems.
void Form1::createProblemItems()
{
    m_mnuOpcionesItem->addSeparator();
    m_mnuSiguienteProblemaItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuSiguienteProblemaItem->setObjectName(QStringLiteral("mnuSiguienteProblemaItem"));
    m_mnuSiguienteProblemaItem->setShortcut(NextProblemShortcut);
    connect(m_mnuSiguienteProblemaItem, &QAction::triggered, this, &Form1::askNextProblem);
    const auto outcomeItem = [this](const char* name, const QKeySequence& shortcut,
                                    Outcome outcome) {
        QAction* item = m_mnuOpcionesItem->addAction(QString());
        item->setObjectName(QLatin1String(name));
        item->setShortcut(shortcut);
        // Until an attempt with a problem has come to its alarm or a Stop.
        item->setEnabled(false);
        connect(item, &QAction::triggered, this,
                [this, outcome] { m_session.markOutcome(outcome); });
        connect(&m_session, &CountdownSession::outcomeMarkableChanged, item, &QAction::setEnabled);
        return item;
    };
    m_mnuResueltoItem = outcomeItem("mnuResueltoItem", SolvedShortcut, Outcome::Solved);
    m_mnuNoResueltoItem = outcomeItem("mnuNoResueltoItem", NotSolvedShortcut, Outcome::NotSolved);
    createSetItem();
    connect(&m_session, &CountdownSession::currentProblemChanged, this,
            [this](const std::optional<Problem>& problem) {
                m_currentProblem = problem;
                showProblemInTitle();
            });
    connect(&m_session, &CountdownSession::nextProblemChanged, this, &Form1::showProblemInTitle);
}

// The sets live in the log: without one there is nothing to work through.
void Form1::createSetItem()
{
    m_mnuSerieItem = m_mnuOpcionesItem->addAction(QString());
    m_mnuSerieItem->setObjectName(QStringLiteral("mnuSerieItem"));
    m_mnuSerieItem->setEnabled(m_services.attemptLog != nullptr);
    connect(m_mnuSerieItem, &QAction::triggered, this, &Form1::chooseSet);
    if (!m_services.attemptLog)
        return;
    connect(m_services.attemptLog, &AttemptLog::setRemoved, this, [this](qint64 id) {
        const std::optional<ProblemSet>& on = m_session.setWork().set();
        if (on && on->id == id)
            stopWorkingThroughSet();
    });
    connect(m_services.attemptLog, &AttemptLog::setUpdated, &m_session,
            &CountdownSession::setChanged);
    connect(&m_session, &CountdownSession::setPlaceChanged, this, [this] {
        rememberSetCycle();
        showProblemInTitle();
    });
}

// Window-modal and not waited for, as the Next problem dialog.
void Form1::chooseSet()
{
    const std::optional<ProblemSet>& on = m_session.setWork().set();
    auto* dialog = new SetDialog(*m_services.attemptLog, on ? on->id : 0, m_LanguageFlag,
                                 m_services.chooseSetFile, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SetDialog::workChosen, this, &Form1::workThroughSet);
    connect(dialog, &SetDialog::noSetChosen, this, &Form1::stopWorkingThroughSet);
    dialog->open();
}

// While a set is on its order gives each Start's problem: the Next problem dialog has no say.
void Form1::workThroughSet(const ProblemSet& set, int cycle, const QList<Attempt>& attempts)
{
    m_session.workThroughSet(set, cycle, attempts);
    m_mnuSiguienteProblemaItem->setEnabled(false);
    rememberSetCycle();
}

void Form1::stopWorkingThroughSet()
{
    m_session.stopWorkingThroughSet();
    m_mnuSiguienteProblemaItem->setEnabled(true);
    m_rememberedSet.forget();
}

// A later cycle reached is the one the next run goes on with.
void Form1::rememberSetCycle()
{
    const SetWork& work = m_session.setWork();
    if (work.isOn())
        m_rememberedSet.write({.setId = work.set()->id, .cycle = work.cycle()});
}

// The set a run before worked through is read from the log's thread, which opens the log only
// because a set is on; a set the log no longer has is forgotten.
void Form1::resumeRememberedSet()
{
    const std::optional<SetInWork> remembered = m_rememberedSet.read();
    if (!remembered || !m_services.attemptLog)
        return;
    m_setLoader = new SetLoader(*m_services.attemptLog, this);
    connect(
        m_setLoader, &SetLoader::loaded, this,
        [this, cycle = remembered->cycle](const ProblemSet& set, const QList<Attempt>& attempts) {
            workThroughSet(set, cycle, attempts);
        });
    connect(m_setLoader, &SetLoader::missing, this, &Form1::stopWorkingThroughSet);
    m_setLoader->load(remembered->setId);
}

// Window-modal, and not waited for in a loop of its own: the program's end closes it as any box,
// with no handler left waiting under it.
void Form1::askNextProblem()
{
    auto* dialog = new NextProblemDialog(m_session.nextProblem(), m_LanguageFlag, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { m_session.setNextProblem(dialog->problem()); });
    dialog->open();
}

// The problem in hand before the title, as a document's name stands before its program's, so that
// a narrow title bar cuts the program's name first: the current attempt's, with its outcome once
// marked, or else the one the next Start times. With no problem the title is the language's own.
void Form1::showProblemInTitle()
{
    const QString problem = withSetPlace(problemInHand());
    setWindowTitle(problem.isEmpty() ? m_title : QStringLiteral("%1 – %2").arg(problem, m_title));
    if (!m_largeDisplay)
        return;
    m_largeDisplay->setWindowTitle(windowTitle());
    QStringList shown{m_roundName, problem};
    shown.removeAll(QString());
    m_largeDisplay->showProblem(shown.join(QStringLiteral(" – ")));
}

// With a set on, its place before the problem; a label that only repeats the place's number is
// left out, its outcome kept.
QString Form1::withSetPlace(const QString& problem) const
{
    const std::optional<SetPlace> place = m_session.setPlaceInHand();
    if (!place)
        return problem;
    QString shown = setPlaceText(*m_session.setWork().set(), *place, m_LanguageFlag);
    const QString number = QString::number(place->position + 1);
    if (problem.startsWith(number + QStringLiteral(" (")))
        return shown + problem.mid(number.size());
    return problem.isEmpty() || problem == number ? shown
                                                  : QStringLiteral("%1 · %2").arg(shown, problem);
}

QString Form1::problemInHand() const
{
    const std::optional<Problem>& problem
        = m_currentProblem ? m_currentProblem : m_session.nextProblem();
    if (!problem)
        return {};
    QString shown = problem->label;
    if (problem->outcome != Outcome::NotMarked)
        shown += QStringLiteral(" (%1)").arg(outcomeName(problem->outcome, m_LanguageFlag));
    return shown;
}

QAction* Form1::addOption(const char* name, ProgramOption option, bool available)
{
    QAction* item = m_mnuOpcionesItem->addAction(QString());
    item->setObjectName(QLatin1String(name));
    item->setCheckable(true);
    // This happens before the connection below, so showing an unavailable option as off does not
    // overwrite the stored choice.
    item->setChecked(available && m_options.isOn(option));
    item->setEnabled(available);
    connect(item, &QAction::toggled, this, [this, option](bool on) {
        m_options.set(option, on);
        applyOption(option);
    });
    return item;
}

void Form1::applyOption(ProgramOption option)
{
    if (option == ProgramOption::AlwaysOnTop)
        keepOnTop(*this, m_services.canStayOnTop && m_options.isOn(option));
    // Turned off during the last ten seconds, the warning goes at once.
    m_session.optionsChanged();
}

void Form1::connectEvents()
{
    connect(m_Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_countdown.EntryChanged(text); });
    // A main window has no default button of its own: Enter in the entry presses Start.
    connect(m_Text1, &QLineEdit::returnPressed, this, [this] {
        const QScopedValueRollback enter(m_enterInEntry, true);
        m_Command1->click();
    });
    connect(m_Command1, &QPushButton::clicked, this, &Form1::startCountdown);
    connect(m_Command2, &QPushButton::clicked, this, [this] { m_countdown.StopCountdown(); });
    connect(m_Command4, &QPushButton::clicked, this, &Form1::resumeCountdown);
    connect(m_Command3, &QPushButton::clicked, this, &Form1::exitSequence);
    connect(&m_Timer1, &QTimer::timeout, this, [this] { m_countdown.Tick(); });

    connect(&m_session, &CountdownSession::warningColourChanged, this, &Form1::showWarningColour);
    connect(&m_session, &CountdownSession::warningToneDue, this, [this] {
        if (m_services.warningTone)
            m_services.warningTone->play();
    });
    connect(&m_session, &CountdownSession::alarmRepeatChanged, this,
            [this](bool running) { setRunning(m_alarmRepeatTimer, running); });
    connect(&m_alarmRepeatTimer, &QTimer::timeout, &m_session, &CountdownSession::repeatTimerFired);
    connect(&m_session, &CountdownSession::alarmRepeatBeepDue, this,
            [this] { m_services.notifier.beep(); });
    connect(&m_session, &CountdownSession::checkpointTimerChanged, this,
            [this](bool running) { setRunning(m_checkpointTimer, running); });
    connect(&m_checkpointTimer, &QTimer::timeout, &m_session,
            &CountdownSession::checkpointTimerFired);
    connect(&m_session, &CountdownSession::overtimeTimerChanged, this,
            [this](bool running) { setRunning(m_overtimeTimer, running); });
    connect(&m_overtimeTimer, &QTimer::timeout, &m_session, &CountdownSession::overtimeTimerFired);
    connect(&m_session, &CountdownSession::overtimeShownChanged, this, &Form1::showOvertimeColour);
    connect(&m_session, &CountdownSession::overtimeTicked, this, &Form1::showOvertime);
    // Every end of the event loop, also one that no window's close came before.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Form1::closeRunningAttempt);

    connect(m_mnuSalirItem, &QAction::triggered, this, &Form1::exitSequence);
    connect(m_mnuEnglishItem, &QAction::triggered, this, &Form1::showEnglish);
    connect(m_mnuEspanolItem, &QAction::triggered, this, &Form1::showSpanish);
    connect(m_mnuContenidoItem, &QAction::triggered, this,
            [this] { m_services.help.showContents(this, m_LanguageFlag); });
    connect(m_mnuAcerdadeItem, &QAction::triggered, this, &Form1::showAboutBox);
    connect(m_mnuRegistroItem, &QAction::triggered, this, &Form1::showAttemptLog);
    connectRoundItems();
}

void Form1::startCountdown()
{
    // Taken from the Enter itself: the entry has no focus while the window is not the active one.
    m_startedFromEntry = m_enterInEntry;
    m_countdown.StartCountdown();
}

void Form1::resumeCountdown()
{
    m_startedFromEntry = false;
    m_countdown.ResumeCountdown();
}

void Form1::showWarningColour(bool shown)
{
    m_warningColour = shown;
    showFiguresColour();
}

void Form1::showOvertimeColour(bool shown)
{
    m_overtimeColour = shown;
    showFiguresColour();
}

// The warning and the overtime share one colour: both say the time is (nearly) up.
void Form1::showFiguresColour()
{
    // Orange-red: clearly not the usual text colour, and readable on a light or a dark window.
    QPalette warning;
    warning.setColor(QPalette::WindowText, QColor(0xd0, 0x40, 0x00));
    const bool shown = m_warningColour || m_overtimeColour;
    for (QLabel* figure : {m_Label3, m_Label4})
        figure->setPalette(shown ? warning : QPalette());
    m_warningShown = shown;
    if (m_largeDisplay)
        m_largeDisplay->showWarningColour(shown);
}

void Form1::showOvertime(int seconds)
{
    const OvertimeFigures figures = overtimeFigures(seconds);
    showMinutesFigure(figures.minutes);
    showSecondsFigure(figures.seconds);
}

void Form1::load()
{
    m_countdown.variables().EntryValue = 300.0;
    m_LanguageFlag = languageFlagFor(readLanguageTag(m_services.settingsPath));
    if (m_services.createAboutBox)
        m_about = m_services.createAboutBox(this);
    language();
    resumeRememberedSet();
}

// Runs once at the start and again at each choice of language. Only a log window that already
// exists needs telling, since a later one receives the flag in its constructor.
void Form1::language()
{
    if (m_services.toolkitLanguage)
        m_services.toolkitLanguage(m_LanguageFlag);
    for (const InterfaceText& text : interfaceTexts(m_LanguageFlag))
        applyText(text.target, text.text);
    // Unlike the About box, the log window speaks the main window's language.
    if (m_logWindow)
        m_logWindow->language(m_LanguageFlag);
}

void Form1::applyText(TextTarget target, const QString& text)
{
    CountdownVariables& vars = m_countdown.variables();
    switch (target) {
    case TextTarget::AboutMenu:
        return m_mnuAcerdadeItem->setText(text);
    case TextTarget::HelpMenu:
        return m_mnuAyudaItem->setTitle(text);
    case TextTarget::ContentsMenu:
        return m_mnuContenidoItem->setText(text);
    case TextTarget::LanguageMenu:
        return m_mnuIdiomaItem->setTitle(text);
    case TextTarget::ExitMenu:
        return m_mnuSalirItem->setText(text);
    case TextTarget::EntryTooltip:
        return m_Text1->setToolTip(text);
    case TextTarget::StartTooltip:
        return setButtonTip(m_Command1, text);
    case TextTarget::StopTooltip:
        return setButtonTip(m_Command2, text);
    case TextTarget::ExitTooltip:
        return setButtonTip(m_Command3, text);
    case TextTarget::ResumeTooltip:
        return setButtonTip(m_Command4, text);
    case TextTarget::WindowTitle:
        m_title = text;
        return showProblemInTitle();
    case TextTarget::EntryCaption:
        return m_Label5->showText(text);
    case TextTarget::MsgNeedNumber:
        vars.MsgNeedNumber = text;
        return;
    case TextTarget::TitleError:
        vars.TitleError = text;
        return;
    case TextTarget::MsgExpired:
        vars.MsgExpired = text;
        return;
    case TextTarget::TitleWarning:
        vars.TitleWarning = text;
        return;
    case TextTarget::OptionsMenu:
        return m_mnuOpcionesItem->setTitle(text);
    case TextTarget::AlwaysOnTopMenu:
        return m_mnuSiempreVisibleItem->setText(text);
    case TextTarget::WarnBeforeEndMenu:
        return m_mnuAvisoItem->setText(text);
    case TextTarget::RepeatAlarmMenu:
        return m_mnuRepetirAlarmaItem->setText(text);
    case TextTarget::CountPastZeroMenu:
        return m_mnuContarItem->setText(text);
    case TextTarget::AttemptLogMenu:
        return m_mnuRegistroItem->setText(text);
    case TextTarget::LargeDisplayMenu:
        return m_mnuPantallaGrandeItem->setText(text);
    case TextTarget::RoundMenu:
        return m_mnuRondaItem->setText(text);
    case TextTarget::ProblemDoneMenu:
        return m_mnuTerminadoItem->setText(text);
    case TextTarget::NextProblemMenu:
        return m_mnuSiguienteProblemaItem->setText(text);
    case TextTarget::SolvedMenu:
        return m_mnuResueltoItem->setText(text);
    case TextTarget::NotSolvedMenu:
        return m_mnuNoResueltoItem->setText(text);
    case TextTarget::WorkThroughSetMenu:
        return m_mnuSerieItem->setText(text);
    }
}

void Form1::setButtonTip(QPushButton* button, const QString& text)
{
    // A picture button has no caption: screen readers name it by its tooltip.
    button->setToolTip(text);
    button->setAccessibleName(text);
}

// The change shows at once, but the choice reaches the settings file only when the window closes.
void Form1::showEnglish()
{
    m_LanguageFlag = EnglishFlag;
    language();
}

void Form1::showSpanish()
{
    m_LanguageFlag = SpanishFlag;
    language();
}

void Form1::showAboutBox()
{
    // m_about becomes null when the box is deleted, so a box closed by closeAboutBox() is made
    // again here. Without a factory there is nothing to open and the call ends quietly.
    if (!m_about && m_services.createAboutBox)
        m_about = m_services.createAboutBox(this);
    if (!m_about)
        return;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

QWidget* Form1::attemptLogWindow() const
{
    return m_logWindow;
}

void Form1::showAttemptLog()
{
    if (!m_services.attemptLog)
        return;
    if (!m_logWindow)
        m_logWindow = new AttemptLogWindow({.log = *m_services.attemptLog,
                                            .notifier = m_services.notifier,
                                            .chooseExportFile = m_services.chooseExportFile,
                                            .settings = m_services.optionsStore},
                                           m_LanguageFlag, this);
    m_logWindow->showAndReload();
}

QWidget* Form1::largeDisplay() const
{
    return m_largeDisplay;
}

void Form1::showLargeDisplay()
{
    if (!m_largeDisplay)
        createLargeDisplay();
    m_largeDisplay->open();
}

// Its keys press the main window's own buttons, so that they do exactly what those do.
void Form1::createLargeDisplay()
{
    m_largeDisplay = new LargeDisplay(figureFont(), m_services.optionsStore, this);
    m_largeDisplay->showMinutes(m_Label3->text());
    m_largeDisplay->showSeconds(m_Label4->text());
    m_largeDisplay->showWarningColour(m_warningShown);
    showProblemInTitle();
    connect(m_largeDisplay, &LargeDisplay::startPressed, m_Command1, &QPushButton::click);
    connect(m_largeDisplay, &LargeDisplay::stopPressed, m_Command2, &QPushButton::click);
    connect(m_largeDisplay, &LargeDisplay::resumePressed, m_Command4, &QPushButton::click);
}

void Form1::closeAboutBox()
{
    if (!m_about)
        return;
    // A box the About box waits in lives on the stack of the handler that opened it, until that
    // handler returns: deleting the About box under it would free the box twice. Then the About
    // box only hides now, and goes with this window.
    if (m_about->findChild<QDialog*>())
        m_about->hide();
    else
        delete m_about.data();
}

void Form1::closeWaitingBoxes()
{
    // Closing the box that a handler waits in lets the handler return, so that the end goes on.
    while (QWidget* box = QApplication::activeModalWidget()) {
        // A box that refuses to close, or stays visible, would be returned by activeModalWidget()
        // again and again, so the loop gives up there. Otherwise each round closes the topmost box
        // and goes on to the one beneath.
        if (!box->close() || box->isVisible())
            return;
    }
}

void Form1::exitSequence()
{
    // closeEvent() closes the About box as well, for an end that does not come through here. The
    // second call finds the pointer null if the first one deleted the box.
    closeAboutBox();
    close();
}

// A request to end can come while a box waits for its answer (a logout, a shutdown): the boxes
// close first, then the About box, and the settings are written as at any other end.
void Form1::closeEvent(QCloseEvent* event)
{
    closeWaitingBoxes();
    closeAboutBox();
    // Its place is remembered as it closes.
    if (m_largeDisplay)
        m_largeDisplay->close();
    m_Timer1.stop();
    m_alarmRepeatTimer.stop();
    m_overtimeTimer.stop();
    if (m_services.screenAwake)
        m_services.screenAwake->release();
    closeRunningAttempt();
    // The program ends whether or not the settings could be written.
    writeSettings();
    event->accept();
    Q_EMIT programEnded();
}

void Form1::writeSettings() const
{
    writeLanguageSetting(m_services.settingsPath, m_LanguageFlag);
}

void Form1::sessionEnding()
{
    writeSettings();
    closeRunningAttempt();
    if (m_services.attemptLog)
        m_services.attemptLog->waitForWrites();
}

void Form1::closeRunningAttempt()
{
    m_session.end();
}

void Form1::showEvent(QShowEvent* event)
{
    // Only the first showing centres the window. bringToFront() calls show() too, and a window the
    // user has moved must stay where it is.
    if (!m_centred) {
        m_centred = true;
        QRect frame = frameGeometry();
        // The available area leaves out task bars and docks, and the frame's rectangle is used so
        // that the title bar counts towards the centring.
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
    QMainWindow::showEvent(event);
}

void Form1::bringToFront()
{
    // Asked for before the window is activated, because QApplication::alert() does nothing for a
    // window that is already active.
    if (m_services.requestAttention)
        m_services.requestAttention(this);
    // Clears only the minimised state and leaves the other state flags as they are.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Form1::showSecondsFigure(const QString& text)
{
    m_Label4->showText(text);
    if (m_largeDisplay)
        m_largeDisplay->showSeconds(text);
}

void Form1::showMinutesFigure(const QString& text)
{
    m_Label3->showText(text);
    if (m_largeDisplay)
        m_largeDisplay->showMinutes(text);
}

// Only an emptied entry is set from the countdown: what it puts back is selected, so that the
// digits typed next replace it.
void Form1::setEntryText(const QString& text)
{
    m_Text1->setText(text);
    m_Text1->selectAll();
}

void Form1::setTicksEnabled(bool enabled)
{
    if (enabled)
        m_Timer1.start();
    else
        m_Timer1.stop();
    if (!m_services.screenAwake)
        return;
    if (enabled)
        m_services.screenAwake->hold();
    else
        m_services.screenAwake->release();
}

void Form1::setEntryEnabled(bool enabled)
{
    // The entry goes off as a countdown begins to run: the keyboard goes to Stop, where a Space
    // stops it, before Qt would move it on to the next button, Resume.
    if (!enabled)
        m_Command2->setFocus();
    m_Text1->setEnabled(enabled);
    if (enabled && std::exchange(m_entryFocusDue, false))
        m_Text1->setFocus();
}

void Form1::beep()
{
    m_services.notifier.beep();
}

void Form1::message(const QString& text, const QString& title)
{
    showMessage(text, title, false);
}

// The repeat the session asks for runs on a timer, inside the box's own event loop: OK stops it
// at once.
void Form1::alarmMessage(const QString& text, const QString& title)
{
    showMessage(text, title, true);
}

void Form1::showMessage(const QString& text, const QString& title, bool alarm)
{
    // The alarm may come while the window is minimised or behind others: it must be seen.
    const bool unseen = isMinimized() || !isActiveWindow();
    if (unseen)
        bringToFront();
    ExpiryNotice* const notice = alarm && unseen ? m_services.expiryNotice : nullptr;
    // The box pads its text with spaces to widen itself; a notification has its own width.
    if (notice)
        notice->show(title, text.trimmed());
    m_services.notifier.messageBox(this, text, title);
    if (notice)
        notice->withdraw();
    focusEntryAfterMessage(alarm);
}

// Enter started the countdown, Enter closes the box, Enter starts the next one: a run of problems
// needs no mouse. After the alarm the entry comes back enabled only once the box has closed.
void Form1::focusEntryAfterMessage(bool alarm)
{
    if (!m_startedFromEntry)
        return;
    if (m_Text1->isEnabled())
        m_Text1->setFocus();
    else
        m_entryFocusDue = alarm;
}

} // namespace tavesko
