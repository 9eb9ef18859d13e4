/*
 * Shows the cycles of a problem set, compares the chosen cycle with the one before it, and lets
 * the set's schedule be changed or the set be deleted. Data comes from the attempt log by signals:
 * the sets fill the list, choosing one asks for its attempts, and their arrival leads to
 * recount(), which derives the samples, cycles and figures both tables rest on. m_chosenId,
 * m_chosenCycle and m_running carry the choice and the running attempt across refills. Edits are
 * sent to the log, and m_sets follows when the log reports them back.
 */
#include "setspage.h"

#include "attemptlog/attemptlog.h"
#include "attemptlog/cyclesamples.h"
#include "comparisontablemodel.h"
#include "contest/genre.h"
#include "cycletablemodel.h"
#include "toolkit/notifier.h"
#include "training/cyclecomparison.h"
#include "training/cyclefigures.h"
#include "training/scheduletext.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace tavesko {

namespace {

// The ampersand marks the shortcut letter in a label and does not belong in an accessible name:
// "&Set" becomes "Set".
QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QTableView* namedTable(const char* name, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // Fixed row heights: a set of a thousand problems is never measured row by row.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

SetsPage::SetsPage(AttemptLog& log, Notifier& notifier, QWidget* parent)
    : QWidget(parent)
    , m_log(log)
    , m_notifier(notifier)
{
    setObjectName(QStringLiteral("pagSeries"));
    // The order matters: the cycle table has no selection model to connect to until
    // createControls() has given it a model, and language() writes to the controls and both
    // models.
    createControls();
    connectEvents();
    connectLog();
    language(EnglishFlag);
}

void SetsPage::createControls()
{
    m_setLabel = namedLabel("lblSerie", this);
    m_setList = new QComboBox(this);
    m_setList->setObjectName(QStringLiteral("cboSerie"));
    m_setList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_setLabel->setBuddy(m_setList);
    m_scheduleLabel = namedLabel("lblCalendario", this);
    m_schedule = new QLineEdit(this);
    m_schedule->setObjectName(QStringLiteral("txtCalendario"));
    m_scheduleLabel->setBuddy(m_schedule);
    m_saveSchedule = new QPushButton(this);
    m_saveSchedule->setObjectName(QStringLiteral("cmdGuardarCalendario"));
    m_deleteSet = new QPushButton(this);
    m_deleteSet->setObjectName(QStringLiteral("cmdBorrarSerie"));
    m_scheduleRefused = namedLabel("lblCalendarioRechazado", this);
    m_scheduleRefused->setWordWrap(true);
    m_scheduleRefused->hide();
    m_runningLabel = namedLabel("lblEnCurso", this);
    m_runningLabel->hide();
    m_noSets = namedLabel("lblSinSeries", this);
    m_noSets->setWordWrap(true);

    m_cycleModel = new CycleTableModel(this);
    m_cycleTable = namedTable("tblCiclos", this);
    m_cycleTable->setModel(m_cycleModel);
    m_summary = namedLabel("lblComparacion", this);
    m_summary->setWordWrap(true);
    m_comparisonModel = new ComparisonTableModel(this);
    // Sorting is left to the proxy, so a click on a heading rearrange the view and not the
    // comparison model.
    m_comparisonSorted = new QSortFilterProxyModel(this);
    m_comparisonSorted->setSourceModel(m_comparisonModel);
    m_comparisonSorted->setSortRole(ComparisonTableModel::SortRole);
    m_comparisonTable = namedTable("tblComparacion", this);
    m_comparisonTable->setModel(m_comparisonSorted);
    m_comparisonTable->setSortingEnabled(true);
    // Sets the starting order outright, as turning sorting on takes whatever column the header
    // points to.
    m_comparisonTable->sortByColumn(ComparisonTableModel::Position, Qt::AscendingOrder);

    auto* top = new QHBoxLayout;
    top->addWidget(m_setLabel);
    top->addWidget(m_setList);
    top->addWidget(m_deleteSet);
    top->addStretch();
    top->addWidget(m_scheduleLabel);
    top->addWidget(m_schedule);
    top->addWidget(m_saveSchedule);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_scheduleRefused);
    layout->addWidget(m_noSets);
    layout->addWidget(m_runningLabel);
    // Spare height is shared 2 to 5, so the comparison gets five sevenths of it.
    layout->addWidget(m_cycleTable, 2);
    layout->addWidget(m_summary);
    layout->addWidget(m_comparisonTable, 5);
}

void SetsPage::connectEvents()
{
    connect(m_setList, &QComboBox::currentIndexChanged, this, &SetsPage::chooseSet);
    connect(m_cycleTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // No current row is not a choice: m_chosenCycle stays, so that chooseCycleRow()
                // can select that cycle again.
                if (!current.isValid())
                    return;
                // The newest cycle is stored as no choice, so the page moves on by itself: with
                // cycle 3 of 3 picked, cycle 4 is shown once it exists, whereas a picked cycle 2
                // stays.
                const bool newest = current.row() == m_cycleModel->rowCount() - 1;
                m_chosenCycle
                    = newest ? std::nullopt
                             : std::optional(current.data(CycleTableModel::CycleRole).toInt());
                showComparison();
            });
    connect(m_saveSchedule, &QPushButton::clicked, this, &SetsPage::saveSchedule);
    connect(m_schedule, &QLineEdit::returnPressed, this, &SetsPage::saveSchedule);
    connect(m_deleteSet, &QPushButton::clicked, this, &SetsPage::deleteSet);
}

// What this log writes is counted in as it comes; what it cannot tell is read again.
void SetsPage::connectLog()
{
    connect(&m_log, &AttemptLog::setsLoaded, this, &SetsPage::showSets);
    connect(&m_log, &AttemptLog::setAdded, this, &SetsPage::addSet);
    connect(&m_log, &AttemptLog::setUpdated, this, &SetsPage::changeSet);
    connect(&m_log, &AttemptLog::setRemoved, this, &SetsPage::removeSet);
    connect(&m_log, &AttemptLog::attemptsOfSetLoaded, this, &SetsPage::showAttemptsOfSet);
    connect(&m_log, &AttemptLog::attemptAdded, this, &SetsPage::follow);
    connect(&m_log, &AttemptLog::attemptUpdated, this, &SetsPage::follow);
    connect(&m_log, &AttemptLog::statusChanged, this, &SetsPage::showStatus);
    connect(&m_log, &AttemptLog::attemptsRemoved, this, &SetsPage::readChosenSetIfShown);
    connect(&m_log, &AttemptLog::attemptsRestored, this, &SetsPage::readChosenSetIfShown);
    connect(&m_log, &AttemptLog::problemStored, this, &SetsPage::readChosenSetIfShown);
    connect(&m_log, &AttemptLog::cleared, this, &SetsPage::readChosenSetIfShown);
    connect(&m_log, &AttemptLog::changed, this, [this] {
        // While hidden the page skips the reading, as showEvent() asks for the sets when it is
        // shown again.
        if (isVisible())
            m_log.requestSets();
    });
}

void SetsPage::language(int LanguageFlag)
{
    m_language = LanguageFlag;
    // The texts are replaced first, since the labels, the models and the refills below all read
    // them.
    m_texts.clear();
    for (const TextOf<SetsText>& entry : setsPageTexts(LanguageFlag))
        m_texts.insert(entry.target, entry.text);
    m_setLabel->setText(text(SetsText::Set));
    m_setLabel->setAccessibleName(withoutAccessKey(text(SetsText::Set)));
    m_setList->setAccessibleName(m_setLabel->accessibleName());
    m_scheduleLabel->setText(text(SetsText::Schedule));
    m_scheduleLabel->setAccessibleName(withoutAccessKey(text(SetsText::Schedule)));
    m_schedule->setAccessibleName(m_scheduleLabel->accessibleName());
    m_saveSchedule->setText(text(SetsText::SaveSchedule));
    m_saveSchedule->setAccessibleName(withoutAccessKey(text(SetsText::SaveSchedule)));
    m_deleteSet->setText(text(SetsText::DeleteSet));
    m_deleteSet->setAccessibleName(withoutAccessKey(text(SetsText::DeleteSet)));
    m_scheduleRefused->setText(text(SetsText::ScheduleRefused));
    m_scheduleRefused->setAccessibleName(m_scheduleRefused->text());
    m_noSets->setText(text(SetsText::NoSets));
    m_noSets->setAccessibleName(m_noSets->text());
    m_cycleTable->setAccessibleName(text(SetsText::CyclesTable));
    m_comparisonTable->setAccessibleName(text(SetsText::ComparisonTable));
    m_cycleModel->setTexts(m_texts, LanguageFlag);
    m_comparisonModel->setTexts(m_texts, LanguageFlag);
    m_cycleTable->resizeColumnsToContents();
    fitComparisonColumns();
    // The set entries, the summary and the running line are put together from texts and figures,
    // so they are built anew in the new language.
    fillSets();
    showComparison();
    showRunning();
}

// Wide enough for a long label, the widest genre and a time not solved, measured on sample texts:
// a set of a thousand problems is never measured row by row.
void SetsPage::fitComparisonColumns()
{
    const QFontMetrics metrics(m_comparisonTable->font());
    const QFontMetrics heading(m_comparisonTable->horizontalHeader()->font());
    int widestGenre = 0;
    for (const auto& row : GenreTable)
        widestGenre
            = std::max(widestGenre, metrics.horizontalAdvance(genreName(row.value, m_language)));
    const int time
        = metrics.horizontalAdvance(text(SetsText::NotSolvedTime).arg(QStringLiteral("00:00.0")));
    // One sample for each column before Change, in column order; the time sample serves two of
    // them.
    const std::array<int, ComparisonTableModel::Change> samples{
        metrics.horizontalAdvance(QStringLiteral("0000")),
        metrics.horizontalAdvance(QStringLiteral("Problemist 2024, 123")), widestGenre, time, time};
    // The heading's room includes the sort arrow's.
    const int arrow = heading.height();
    for (std::size_t column = 0; column < samples.size(); ++column) {
        const int section = static_cast<int>(column);
        const int title = heading.horizontalAdvance(
            m_comparisonModel->headerData(section, Qt::Horizontal).toString());
        // The wider of the sample and the heading with its arrow counts, plus 24 pixels: a sample
        // of 80 against a title of 70 and an arrow of 16 gives 86 + 24 = 110.
        m_comparisonTable->setColumnWidth(section, std::max(samples[column], title + arrow) + 24);
    }
}

void SetsPage::showEvent(QShowEvent* event)
{
    // Catches up on what was skipped while hidden; the answer goes through showSets() and
    // fillSets(), which have the chosen set's attempts read again as well.
    m_log.requestSets();
    QWidget::showEvent(event);
}

void SetsPage::showSets(const QList<ProblemSet>& sets)
{
    m_sets = sets;
    fillSets();
}

void SetsPage::addSet(const ProblemSet& set)
{
    // The list may already hold the set from a full reading, and a second entry with the same id
    // must not appear.
    if (setOf(set.id))
        return;
    m_sets << set;
    fillSets();
}

void SetsPage::changeSet(const ProblemSet& set)
{
    for (ProblemSet& kept : m_sets)
        if (kept.id == set.id) {
            // Only the name and the schedule change once a set is made.
            kept.name = set.name;
            kept.scheduleDays = set.scheduleDays;
        }
    fillSets();
    // With the chosen id unchanged, chooseSet() does not recount, so it is done here to bring the
    // changed set to the figures.
    if (set.id == m_chosenId)
        recount();
}

void SetsPage::removeSet(qint64 id)
{
    m_sets.removeIf([id](const ProblemSet& set) { return set.id == id; });
    // If the chosen set was removed, its id is no longer found and another set is picked,
    // whereupon chooseSet() drops the old attempts.
    fillSets();
}

// The sets, newest first; the one chosen stays while it is there, else the running attempt's,
// else the newest.
void SetsPage::fillSets()
{
    {
        // Clearing and filling the list would run chooseSet() on passing choices; with the signals
        // held back it runs once, below, on the finished list.
        const QSignalBlocker quiet(m_setList);
        m_setList->clear();
        for (auto set = m_sets.crbegin(); set != m_sets.crend(); ++set)
            m_setList->addItem(text(SetsText::SetEntry).arg(set->name).arg(set->problems.size()),
                               set->id);
        int index = m_setList->findData(m_chosenId);
        // m_running is taken from an attempt with a set place or from the attempts read for a set,
        // so setPlace is used without a test.
        if (index < 0 && m_running)
            index = m_setList->findData(m_running->setPlace->setId);
        // Index 0 is the newest set. With no sets nothing becomes current, and chooseSet() reads
        // the missing id as 0.
        m_setList->setCurrentIndex(std::max(index, 0));
    }
    m_noSets->setVisible(m_sets.isEmpty());
    m_setList->setEnabled(!m_sets.isEmpty());
    chooseSet();
    showRunning();
}

void SetsPage::chooseSet()
{
    const qint64 id = m_setList->currentData().toLongLong();
    // Refills that keep the same set pass through here too; only a different id drops the chosen
    // cycle and the attempts, so a refresh does not blank the tables.
    if (id != m_chosenId) {
        m_chosenId = id;
        m_chosenCycle.reset();
        m_attempts.clear();
        // Counts without attempts for now, so that the former set's figures do not stand until the
        // attempts asked for below arrive.
        recount();
    }
    showSchedule();
    readChosenSet();
}

const ProblemSet* SetsPage::setOf(qint64 id) const
{
    // The pointer returned leads into m_sets and holds only until that list changes.
    const auto found = std::ranges::find(m_sets, id, &ProblemSet::id);
    return found == m_sets.end() ? nullptr : &*found;
}

const ProblemSet* SetsPage::chosenSet() const
{
    return setOf(m_chosenId);
}

void SetsPage::readChosenSet()
{
    if (chosenSet())
        m_log.requestAttemptsOfSet(m_chosenId);
}

void SetsPage::readChosenSetIfShown()
{
    // Nothing is lost by waiting: the page reads again when it is next shown.
    if (isVisible())
        readChosenSet();
}

void SetsPage::showAttemptsOfSet(qint64 setId, const QList<Attempt>& attempts)
{
    // The answer may come after another set was chosen; counting it in would mix two sets.
    if (setId != m_chosenId)
        return;
    m_attempts = attempts;
    followRunningIn(attempts);
    recount();
}

// An attempt that was already running when the window opened, perhaps in another copy of the
// program, is known from the log alone: read again, it shows whether it still runs.
void SetsPage::followRunningIn(const QList<Attempt>& attempts)
{
    if (m_running) {
        // A running attempt that is not in this list is kept, as it may belong to another set; it
        // is dropped only when found with a result other than open.
        const auto kept = std::ranges::find(attempts, m_running->id, &Attempt::id);
        if (kept != attempts.end() && kept->result != AttemptResult::Open)
            m_running.reset();
    }
    if (!m_running) {
        // Searched from the back, so of several open attempts the last one listed counts as
        // running.
        const auto open = std::ranges::find(attempts.crbegin(), attempts.crend(),
                                            AttemptResult::Open, &Attempt::result);
        if (open != attempts.crend())
            m_running = *open;
    }
    showRunning();
}

// An attempt this log began or wrote: the running place follows it, and one of the chosen set
// is counted in at once, in its place or as a new one.
void SetsPage::follow(const Attempt& attempt)
{
    // An open attempt of a set takes over as the running one. Otherwise the running one ends only
    // when its own id comes back, so a change to an older attempt leaves it alone.
    if (attempt.result == AttemptResult::Open && attempt.setPlace)
        m_running = attempt;
    else if (m_running && m_running->id == attempt.id)
        m_running.reset();
    showRunning();
    // Attempts of other sets stop here: they may change the running line above, but not the
    // figures of the chosen set.
    if (!attempt.setPlace || attempt.setPlace->setId != m_chosenId || !chosenSet())
        return;
    const auto kept = std::ranges::find(m_attempts, attempt.id, &Attempt::id);
    if (kept != m_attempts.end())
        *kept = attempt;
    else
        m_attempts << attempt;
    recount();
}

void SetsPage::recount()
{
    // Everything is derived afresh from m_attempts; without a chosen set the lists become empty.
    // m_cycles and the model's figures are filled in the same order, so a row of the cycle table
    // is also an index into m_cycles, on which showComparison() relies.
    const ProblemSet* set = chosenSet();
    m_samples = set ? cycleSamplesOf(set->id, m_attempts) : QList<CycleSample>();
    m_cycles = set ? cyclesOf(*set, m_samples) : QList<CycleAttempts>();
    QList<CycleFigures> figures;
    figures.reserve(m_cycles.size());
    for (const CycleAttempts& cycle : m_cycles)
        figures << figuresOf(*set, m_samples, cycle);
    m_cycleModel->setFigures(std::move(figures));
    m_cycleTable->resizeColumnsToContents();
    // The row is chosen on the new figures before the comparison reads it, and the running line
    // comes after them because it takes its count from the cycle model.
    chooseCycleRow();
    showComparison();
    showRunning();
}

// The cycle chosen stays chosen as the figures change; with none chosen, the newest.
void SetsPage::chooseCycleRow()
{
    if (m_cycleModel->rowCount() == 0)
        return;
    // A chosen cycle that is not in the table gives -1 and the last row is shown, yet
    // m_chosenCycle is kept, so the cycle is selected again if it comes back.
    const int row = m_chosenCycle ? m_cycleModel->rowOf(*m_chosenCycle).value_or(-1) : -1;
    const int shown = row >= 0 ? row : m_cycleModel->rowCount() - 1;
    // Without this the fallback to the last row would reach the currentRowChanged handler and
    // reset m_chosenCycle; recount() shows the comparison itself.
    const QSignalBlocker quiet(m_cycleTable->selectionModel());
    m_cycleTable->selectionModel()->setCurrentIndex(m_cycleModel->index(shown, 0),
                                                    QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
}

void SetsPage::showComparison()
{
    const ProblemSet* set = chosenSet();
    const QModelIndex current = m_cycleTable->currentIndex();
    // Without a set or a row that m_cycles has, the comparison and its summary are emptied, so
    // nothing of a former choice remains.
    if (!set || !current.isValid() || current.row() >= m_cycles.size()) {
        m_comparisonModel->setComparison({});
        m_summary->clear();
        m_summary->setAccessibleName(QString());
        return;
    }
    const qsizetype row = current.row();
    const CycleAttempts& cycle = m_cycles.at(row);
    // Only the cycle numbered one less counts as the one before: with cycles 1, 2 and 4, cycle 4
    // is compared with none, although 2 stands in the row above.
    const CycleAttempts* before = row > 0 && m_cycles.at(row - 1).cycle == cycle.cycle - 1
                                      ? &m_cycles.at(row - 1)
                                      : nullptr;
    CycleComparison comparison = compareCycles(*set, m_samples, cycle, before);
    QStringList counts;
    for (ProblemChange change : AllProblemChanges) {
        // With an earlier cycle the count of NoEarlier is left out; without one, only NoEarlier
        // and NotYetDone are listed, as the other changes need something to compare with.
        if (change == ProblemChange::NoEarlier && before)
            continue;
        if (!before && change != ProblemChange::NoEarlier && change != ProblemChange::NotYetDone)
            continue;
        counts << text(SetsText::SummaryCount)
                      .arg(text(changeText(change)))
                      .arg(comparison.count(change));
    }
    const QString listed = counts.join(QStringLiteral(", "));
    m_summary->setText(
        before ? text(SetsText::Summary).arg(cycle.cycle).arg(cycle.cycle - 1).arg(listed)
               : text(SetsText::SummaryFirst).arg(cycle.cycle).arg(listed));
    m_summary->setAccessibleName(m_summary->text());
    // Moved away last, because the counts above still read it.
    m_comparisonModel->setComparison(std::move(comparison));
}

void SetsPage::showRunning()
{
    // The running attempt's set may not be in the list; the line is then hidden, but m_running is
    // kept, so the line returns with the set.
    const ProblemSet* set = m_running ? setOf(m_running->setPlace->setId) : nullptr;
    m_runningLabel->setVisible(set != nullptr);
    if (!set) {
        m_runningLabel->clear();
        m_runningLabel->setAccessibleName(QString());
        return;
    }
    const SetPlace& place = *m_running->setPlace;
    // Positions count from 0, so the problem stored as 6 is shown as 7.
    QString shown = text(SetsText::Running)
                        .arg(place.position + 1)
                        .arg(set->problems.size())
                        .arg(set->name)
                        .arg(place.cycle);
    // How far its cycle has come, where the page has counted that set's attempts.
    const auto row = set->id == m_chosenId ? m_cycleModel->rowOf(place.cycle) : std::nullopt;
    if (row)
        shown = text(SetsText::RunningDone)
                    .arg(shown)
                    .arg(m_cycleModel->figures().at(*row).done)
                    .arg(set->problems.size());
    m_runningLabel->setText(shown);
    m_runningLabel->setAccessibleName(shown);
}

void SetsPage::showSchedule()
{
    const ProblemSet* set = chosenSet();
    m_schedule->setText(set ? scheduleText(set->scheduleDays) : QString());
    m_schedule->setEnabled(set && m_writable);
    m_saveSchedule->setEnabled(set && m_writable);
    m_deleteSet->setEnabled(set && m_writable);
    // The refusal spoke of the text that has just been replaced, so it goes with it.
    m_scheduleRefused->hide();
}

void SetsPage::saveSchedule()
{
    const ProblemSet* set = chosenSet();
    if (!set || !m_writable)
        return;
    const std::optional<QList<int>> days = scheduleFromText(m_schedule->text());
    m_scheduleRefused->setVisible(!days);
    // Text that gives no schedule stays in the field, selected for retyping, and nothing is sent
    // to the log.
    if (!days) {
        m_schedule->setFocus();
        m_schedule->selectAll();
        return;
    }
    // The change is made on a copy; the entry in m_sets follows in changeSet() once the log
    // reports the update.
    ProblemSet changed = *set;
    changed.scheduleDays = *days;
    // Writes the days back as scheduleText() puts them, so the field shows how the entry was
    // understood.
    m_schedule->setText(scheduleText(*days));
    m_log.updateSet(changed);
}

// No Ctrl+Z brings a set back: the question comes first, its default No. Its attempts stay, in no
// set; a set being worked through is turned off by the main window as the log says it is gone.
void SetsPage::deleteSet()
{
    const ProblemSet* set = chosenSet();
    if (!set || !m_writable)
        return;
    if (!m_notifier.confirm(this, text(SetsText::ConfirmDeleteSet).arg(set->name),
                            text(SetsText::ConfirmDeleteSetTitle)))
        return;
    // The list is not touched here: the entry goes when the log reports the removal and
    // removeSet() runs.
    m_log.removeSet(set->id);
}

void SetsPage::showStatus(const AttemptLogStatus& status)
{
    // Kept for saveSchedule() and deleteSet(), which do nothing while it is false; showSchedule()
    // then enables or disables their controls to match, while choosing and comparing stay
    // possible.
    m_writable = status.writable;
    showSchedule();
}

} // namespace tavesko
