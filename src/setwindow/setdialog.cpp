/*
 * Builds a dialog that lists the log's problem sets, shows the progress of the selected one, and
 * makes new sets from a file, a pasted list or a range. Requests go to the log and its signals
 * bring the answers: the sets fill the list, a change of row asks for that set's attempts, and
 * these give the progress and enable the cycle buttons. A choice leaves by signal just before the
 * dialog is accepted. The sets are kept in the order of the list's rows, so a row number also
 * indexes them.
 */
#include "setdialog.h"

#include "attemptlog/attemptlog.h"
#include "attemptlog/attemptsetmark.h"
#include "training/listsource.h"
#include "training/rangesource.h"
#include "training/setfile.h"
#include "training/setsourcetexts.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace tavesko {

namespace {

QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a field could
    // then press it.
    button->setAutoDefault(false);
    return button;
}

QLabel* captionOf(QWidget* buddy, const QString& text, QWidget* parent)
{
    auto* caption = new QLabel(text, parent);
    caption->setBuddy(buddy);
    return caption;
}

// Attempts that carry no set mark are skipped, so the result can be shorter than the input.
QList<SetMark> marksOf(const QList<Attempt>& attempts)
{
    QList<SetMark> marks;
    for (const Attempt& attempt : attempts) {
        if (const std::optional<SetMark> mark = setMarkOf(attempt))
            marks << *mark;
    }
    return marks;
}

} // namespace

// The log is held by reference and must outlive the dialog.
SetDialog::SetDialog(AttemptLog& log, qint64 setOn, int LanguageFlag, ChooseFile chooseFile,
                     QWidget* parent)
    : QDialog(parent)
    , m_log(log)
    , m_setOn(setOn)
    , m_LanguageFlag(LanguageFlag)
    , m_chooseFile(std::move(chooseFile))
{
    setObjectName(QStringLiteral("SetDialog"));
    setWindowTitle(text(SetWindowText::WindowTitle));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the new set's fields makes the set: it never closes the dialog under the user.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createSetsPart());
    layout->addLayout(createNewSetPart());
    layout->addWidget(buttons);

    connect(&m_log, &AttemptLog::setsLoaded, this, &SetDialog::showSets);
    connect(&m_log, &AttemptLog::setAdded, this, &SetDialog::setMade);
    connect(&m_log, &AttemptLog::attemptsOfSetLoaded, this, &SetDialog::showAttempts);
    connect(&m_log, &AttemptLog::statusChanged, this, &SetDialog::sayIfNotWritten);
    // Asked for after the connections are made and the widgets exist, so that the answer finds
    // both however soon it comes.
    m_log.requestSets();
}

QLayout* SetDialog::createSetsPart()
{
    m_setList = new QListWidget(this);
    m_setList->setObjectName(QStringLiteral("setList"));
    connect(m_setList, &QListWidget::currentRowChanged, this, &SetDialog::showChosenSet);
    m_progressText = new QLabel(this);
    m_progressText->setObjectName(QStringLiteral("setProgress"));
    m_goOn = namedButton("goOnButton", this);
    m_beginCycle = namedButton("beginCycleButton", this);
    // Both stay disabled until showAttempts has read the progress that their cycles are taken
    // from.
    for (QPushButton* button : {m_goOn, m_beginCycle})
        button->setEnabled(false);
    nameCycleChoices();
    // The lambdas read the cycle at the click, not now, so each button begins the cycle its text
    // names at that moment.
    connect(m_goOn, &QPushButton::clicked, this, [this] { choose(m_progress.cycle); });
    connect(m_beginCycle, &QPushButton::clicked, this, [this] { choose(m_progress.cycle + 1); });
    QPushButton* noSet = namedButton("noSetButton", this);
    noSet->setText(text(SetWindowText::NoSet));
    connect(noSet, &QPushButton::clicked, this, [this] {
        Q_EMIT noSetChosen();
        accept();
    });

    auto* choices = new QHBoxLayout;
    choices->addWidget(m_goOn);
    choices->addWidget(m_beginCycle);
    choices->addStretch();
    choices->addWidget(noSet);
    auto* part = new QVBoxLayout;
    part->addWidget(captionOf(m_setList, text(SetWindowText::Sets), this));
    part->addWidget(m_setList);
    part->addWidget(m_progressText);
    part->addLayout(choices);
    return part;
}

QLayout* SetDialog::createNewSetPart()
{
    auto* group = new QGroupBox(text(SetWindowText::NewSet), this);
    m_name = new QLineEdit(group);
    m_name->setObjectName(QStringLiteral("setName"));
    m_range = new QLineEdit(group);
    m_range->setObjectName(QStringLiteral("setRange"));
    m_range->setPlaceholderText(QStringLiteral("1–300"));
    m_list = new QPlainTextEdit(group);
    m_list->setObjectName(QStringLiteral("setProblemList"));
    m_list->setTabChangesFocus(true);
    // textEdited comes from the user's typing alone, so clearing the range in code does not reach
    // sourceEdited.
    connect(m_range, &QLineEdit::textEdited, this, &SetDialog::sourceEdited);
    connect(m_list, &QPlainTextEdit::textChanged, this, &SetDialog::sourceEdited);
    QPushButton* open = namedButton("openSetFileButton", group);
    open->setText(text(SetWindowText::OpenFile));
    // Calling an empty std::function throws, so without a chooser the button cannot be clicked.
    open->setEnabled(static_cast<bool>(m_chooseFile));
    connect(open, &QPushButton::clicked, this, &SetDialog::openFile);
    m_fileText = new QLabel(group);
    m_fileText->setObjectName(QStringLiteral("setFileText"));
    QPushButton* make = namedButton("makeSetButton", group);
    make->setText(text(SetWindowText::Make));
    connect(make, &QPushButton::clicked, this, &SetDialog::makeSet);
    // Enter in the list begins a new line, so only the two one-line fields make the set with it.
    for (QLineEdit* field : {m_name, m_range})
        connect(field, &QLineEdit::returnPressed, this, &SetDialog::makeSet);
    m_fault = new QLabel(group);
    m_fault->setObjectName(QStringLiteral("setFault"));
    m_fault->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(captionOf(m_name, text(SetWindowText::Name), group), m_name);
    fields->addRow(captionOf(m_range, text(SetWindowText::Range), group), m_range);
    auto* file = new QHBoxLayout;
    file->addWidget(open);
    file->addWidget(m_fileText, 1);
    auto* inside = new QVBoxLayout(group);
    inside->addLayout(fields);
    inside->addWidget(captionOf(m_list, text(SetWindowText::List), group));
    inside->addWidget(m_list);
    inside->addLayout(file);
    inside->addWidget(m_fault);
    inside->addWidget(make, 0, Qt::AlignRight);
    auto* part = new QVBoxLayout;
    part->addWidget(group);
    return part;
}

QString SetDialog::text(SetWindowText target) const
{
    return setWindowText(target, m_LanguageFlag);
}

// Read again whenever the log's sets are: the set chosen stays chosen.
void SetDialog::showSets(const QList<ProblemSet>& sets)
{
    const ProblemSet* chosen = chosenSet();
    // The id is copied before the lists are emptied, as the pointer leads into m_sets. With no row
    // selected yet, as at the first load, the set now worked through is looked for instead.
    const qint64 keep = chosen ? chosen->id : m_setOn;
    // Emptied before the widget, so that a row change sent while the widget clears finds no set
    // and requests nothing.
    m_sets.clear();
    m_setList->clear();
    for (const ProblemSet& set : sets)
        addSet(set);
    const auto kept = std::ranges::find(m_sets, keep, &ProblemSet::id);
    // A set no longer there gives way to the last row: with ids 4, 7 and 9, keeping 7 selects row
    // 1 and keeping 5 selects row 2. With no sets the row is -1, which selects none.
    m_setList->setCurrentRow(kept != m_sets.end() ? int(kept - m_sets.begin())
                                                  : int(m_sets.size()) - 1);
}

void SetDialog::addSet(const ProblemSet& set)
{
    // Stored before its row is added, so that a row change sent by addItem already finds the set.
    m_sets << set;
    m_setList->addItem(text(SetWindowText::SetEntry).arg(set.name).arg(set.problems.size()));
}

// Chosen at once, so that its first cycle can be begun.
void SetDialog::setMade(const ProblemSet& set)
{
    addSet(set);
    m_setList->setCurrentRow(int(m_sets.size()) - 1);
}

const ProblemSet* SetDialog::chosenSet() const
{
    const int row = m_setList->currentRow();
    // The pointer leads into m_sets and holds only until that list changes; it is null when no row
    // is selected.
    return row >= 0 && row < m_sets.size() ? &m_sets[row] : nullptr;
}

void SetDialog::showChosenSet()
{
    // Marks the attempts still held as belonging to no set, so that choose refuses them until the
    // new set's have arrived.
    m_attemptsOf = 0;
    m_progressText->clear();
    m_goOn->setEnabled(false);
    m_beginCycle->setEnabled(false);
    if (const ProblemSet* set = chosenSet())
        m_log.requestAttemptsOfSet(set->id);
}

// A cycle not yet complete can be gone on with; one begun can be left for the next.
void SetDialog::showAttempts(qint64 setId, const QList<Attempt>& attempts)
{
    const ProblemSet* set = chosenSet();
    // An answer can come after the selection has moved on: if set 4 and then set 7 are selected,
    // the attempts of 4 are dropped here and those of 7 are shown.
    if (!set || set->id != setId)
        return;
    m_attemptsOf = setId;
    m_attempts = attempts;
    const auto count = int(set->problems.size());
    m_progress = setProgress(count, marksOf(attempts));
    m_progressText->setText(
        text(SetWindowText::Progress).arg(m_progress.cycle).arg(m_progress.done).arg(count));
    // Must follow the new m_progress, from which the texts are made: at cycle 2 the buttons name
    // cycles 2 and 3.
    nameCycleChoices();
    m_goOn->setEnabled(m_progress.nextPosition.has_value());
    m_beginCycle->setEnabled(m_progress.done > 0);
}

// Named from the progress read, or as a set not yet begun has it before any is read.
void SetDialog::nameCycleChoices()
{
    m_goOn->setText(text(SetWindowText::GoOn).arg(m_progress.cycle));
    m_beginCycle->setText(text(SetWindowText::BeginCycle).arg(m_progress.cycle + 1));
}

void SetDialog::choose(int cycle)
{
    const ProblemSet* set = chosenSet();
    // The attempts sent along must be those of the set sent, so nothing is chosen before they are
    // read.
    if (!set || set->id != m_attemptsOf)
        return;
    Q_EMIT workChosen(*set, cycle, m_attempts);
    accept();
}

void SetDialog::openFile()
{
    const QString name
        = m_chooseFile(this, text(SetWindowText::FileTitle), text(SetWindowText::FileType));
    // Cancelling leaves the file read earlier, and its name, as they were.
    if (name.isEmpty())
        return;
    QFile file(name);
    // A file that does not open changes only the fault text; a reading from an earlier file stays
    // in force.
    if (!file.open(QIODevice::ReadOnly)) {
        m_fault->setText(file.errorString());
        return;
    }
    m_fileName = QFileInfo(name).fileName();
    m_fileReading = readSetFile(name, file.readAll());
    m_fault->clear();
    // A file with an error shows its bare name here; the error itself is said when the set is
    // made.
    m_fileText->setText(
        m_fileReading->error
            ? m_fileName
            : text(SetWindowText::FileRead).arg(m_fileName).arg(m_fileReading->problems.size()));
    // A name the dialog filled in from the file before gives way; one the user typed stays.
    const QString shown = m_name->text().trimmed();
    // Opening a.csv fills in "a", and opening b.csv next replaces it with "b"; had the user typed
    // "Mine" in between, that would stay.
    if (shown.isEmpty() || shown == m_nameFromFile) {
        m_nameFromFile = QFileInfo(name).completeBaseName();
        m_name->setText(m_nameFromFile);
    }
}

// A range or a list typed after a file was opened stands in its place.
void SetDialog::sourceEdited()
{
    m_fileReading.reset();
    m_fileText->clear();
}

// The file opened, else the list pasted, else the range typed; a fault is said with its line.
std::optional<QList<SetProblem>> SetDialog::problemsGiven()
{
    SetReading reading;
    QString source;
    // A file can come first because sourceEdited drops it at the next edit of the list or range.
    // Between those two the list wins whenever it holds text, even if the range was typed later.
    if (m_fileReading) {
        reading = *m_fileReading;
        source = m_fileName + QStringLiteral(": ");
    } else if (!m_list->toPlainText().trimmed().isEmpty()) {
        reading = problemsFromList(m_list->toPlainText().toUtf8());
    } else if (!m_range->text().trimmed().isEmpty()) {
        reading = problemsFromRange(m_range->text());
    } else {
        m_fault->setText(text(SetWindowText::NoSource));
        return std::nullopt;
    }
    if (reading.error) {
        // The source is empty for a list or a range, so only an error from a file is led by the
        // file's name.
        m_fault->setText(source + setSourceErrorText(*reading.error, m_LanguageFlag));
        return std::nullopt;
    }
    return reading.problems;
}

// Runs at each change of the log's status and again after a set is handed over; it sets the fault
// but never clears one.
void SetDialog::sayIfNotWritten()
{
    if (!m_log.status().writable)
        m_fault->setText(text(SetWindowText::NotWritten));
}

void SetDialog::makeSet()
{
    const QString name = m_name->text().trimmed();
    // The name and the problems are checked before anything is handed over or cleared, so after a
    // fault the user finds the fields as typed.
    if (name.isEmpty()) {
        m_fault->setText(text(SetWindowText::NameMissing));
        return;
    }
    std::optional<QList<SetProblem>> problems = problemsGiven();
    if (!problems)
        return;
    ProblemSet set;
    set.name = name;
    set.created = QDateTime::currentDateTime();
    set.problems = std::move(*problems);
    // Cleared before the log is called, so that a message that it cannot be written, from its
    // signal or from the call below, stays visible.
    m_fault->clear();
    // No row is added here: the new set enters the list when the log answers with setAdded.
    m_log.addSet(set);
    sayIfNotWritten();
    m_name->clear();
    m_range->clear();
    m_list->clear();
    // Clearing the range does not do this by itself, and a file reading left behind would be the
    // source of the next set too.
    sourceEdited();
}

} // namespace tavesko
