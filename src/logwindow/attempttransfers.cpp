/*
 * Carries out one CSV import or export at a time and shows how it goes. A start method goes
 * through begin, which sets the file name, the running flag and the progress dialog, and then
 * hands the job to the log. The log answers by signals: progress moves the bar, and the finish
 * goes through end, which takes the dialog down, before any message box is shown. Both kinds of
 * transfer share that state, so a new one must wait for the finish of the last. The sets' names
 * are kept beside this, from other signals of the log.
 */
#include "attempttransfers.h"

#include "attemptlog/attemptlog.h"
#include "toolkit/notifier.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace tavesko {

namespace {

// A transfer done sooner shows no dialog at all, only its message.
constexpr int ProgressDelayMs = 400;
// The dialog's bar counts in thousandths, as the totals may pass an int.
constexpr int ProgressSteps = 1000;

} // namespace

AttemptTransfers::AttemptTransfers(AttemptLog& log, Notifier& notifier,
                                   std::function<QString(LogText)> text, QWidget* window)
    : QObject(window)
    , m_log(log)
    , m_notifier(notifier)
    , m_text(std::move(text))
    , m_window(window)
{
    // With this object as receiver, Qt drops the connections when it is destroyed, so nothing the
    // log reports later reaches it.
    connect(&m_log, &AttemptLog::transferProgress, this, &AttemptTransfers::showProgress);
    connect(&m_log, &AttemptLog::importFinished, this, &AttemptTransfers::importFinished);
    connect(&m_log, &AttemptLog::exportFinished, this, &AttemptTransfers::exportFinished);
    connect(&m_log, &AttemptLog::setsLoaded, this, [this](const QList<ProblemSet>& sets) {
        m_setNames.clear();
        for (const ProblemSet& set : sets)
            m_setNames.insert(set.id, set.name);
    });
    // Inserting under an id already there replaces the name, so one slot serves both a new set and
    // a renamed one.
    for (const auto signal : {&AttemptLog::setAdded, &AttemptLog::setUpdated})
        connect(&m_log, signal, this,
                [this](const ProblemSet& set) { m_setNames.insert(set.id, set.name); });
    connect(&m_log, &AttemptLog::setRemoved, this, [this](qint64 id) { m_setNames.remove(id); });
}

// A window closed while one goes on leaves nothing of it behind.
AttemptTransfers::~AttemptTransfers()
{
    if (m_running)
        m_log.cancelTransfer();
}

void AttemptTransfers::startImport(const QString& fileName)
{
    // The dialog and the running flag must be there before the log gets the job, as its signals
    // work on them.
    begin(LogText::Importing, fileName);
    m_log.importCsv(fileName);
}

void AttemptTransfers::startExport(const QString& fileName, const AttemptFilter& filter,
                                   CsvForm form)
{
    begin(LogText::Exporting, fileName);
    m_log.exportCsv(fileName, filter, form);
}

void AttemptTransfers::begin(LogText what, const QString& fileName)
{
    m_fileName = fileName;
    m_running = true;
    m_progress = new QProgressDialog(m_text(what).arg(QFileInfo(fileName).fileName()),
                                     m_text(LogText::Cancel), 0, ProgressSteps, m_window);
    m_progress->setObjectName(QStringLiteral("frmProgreso"));
    m_progress->setWindowTitle(m_window->windowTitle());
    // Not modal: the main window's Start and Stop stay within reach, and the log's thread does
    // one job at a time, so nothing else the window asks for comes between its pieces.
    m_progress->setWindowModality(Qt::NonModal);
    m_progress->setMinimumDuration(ProgressDelayMs);
    // The bar may reach its end before the log reports the finish; with either of these left on,
    // the dialog would reset or hide itself at that point.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setValue(0);
    // Cancel only asks the log to stop: the transfer counts as running until its finished signal
    // comes.
    connect(m_progress, &QProgressDialog::canceled, &m_log, &AttemptLog::cancelTransfer);
    Q_EMIT runningChanged(true);
}

// The flag and the pointer are cleared before the signal goes out, so a listener that asks finds
// no transfer running. The pointer may already be null, as the window owns the dialog and may have
// deleted it.
void AttemptTransfers::end()
{
    m_running = false;
    if (m_progress)
        m_progress->deleteLater();
    m_progress = nullptr;
    Q_EMIT runningChanged(false);
}

void AttemptTransfers::showProgress(qint64 done, qint64 total)
{
    // The product is made in 64 bits: 3,000,000,000 done of 4,000,000,000 gives step 750. A total
    // of 0 is passed over, as it cannot be divided by.
    if (m_progress && total > 0)
        m_progress->setValue(int(std::min(done, total) * ProgressSteps / total));
}

void AttemptTransfers::importFinished(const ImportOutcome& outcome)
{
    end();
    if (!outcome.cancelled)
        m_notifier.messageBox(m_window, importMessage(outcome), m_window->windowTitle());
}

void AttemptTransfers::exportFinished(const ExportOutcome& outcome)
{
    // Only a failure is told; an export that went well closes its dialog without a word.
    end();
    if (outcome.failed)
        m_notifier.messageBox(
            m_window, m_text(LogText::ExportFailed).arg(QDir::toNativeSeparators(m_fileName)),
            m_window->windowTitle());
}

// The first condition that holds decides the message, so the counts are given only when none of
// the three failures is set. The file named is that of the transfer last begun.
QString AttemptTransfers::importMessage(const ImportOutcome& outcome) const
{
    const QString file = QDir::toNativeSeparators(m_fileName);
    if (outcome.unreadable)
        return m_text(LogText::ImportUnreadable).arg(file);
    if (outcome.error)
        return m_text(LogText::ImportRefused)
            .arg(file)
            .arg(outcome.error->line)
            .arg(faultText(*outcome.error));
    if (outcome.unwritten)
        return m_text(LogText::ImportUnwritten).arg(file);
    return m_text(LogText::ImportDone).arg(outcome.added).arg(outcome.alreadyThere);
}

QString AttemptTransfers::faultText(const AttemptCsvError& error) const
{
    switch (error.fault) {
    case AttemptCsvFault::NotAttemptCsv:
        return m_text(LogText::FaultNotAttemptCsv);
    case AttemptCsvFault::UnclosedQuote:
        return m_text(LogText::FaultUnclosedQuote);
    case AttemptCsvFault::FieldCount:
        return m_text(LogText::FaultFieldCount);
    case AttemptCsvFault::BadMoment:
        return m_text(LogText::FaultMoment).arg(error.field);
    case AttemptCsvFault::BadNumber:
        return m_text(LogText::FaultNumber).arg(error.field);
    case AttemptCsvFault::BadResult:
        return m_text(LogText::FaultResult).arg(error.field);
    case AttemptCsvFault::BadGenre:
        return m_text(LogText::FaultGenre).arg(error.field);
    case AttemptCsvFault::BadOutcome:
        return m_text(LogText::FaultOutcome).arg(error.field);
    // Leaving the switch here gives the function a return on every path; a fault added to the enum
    // without a case of its own would also be worded as a bad set place.
    case AttemptCsvFault::BadSetPlace:
        break;
    }
    return m_text(LogText::FaultSetPlace).arg(error.field);
}

} // namespace tavesko
