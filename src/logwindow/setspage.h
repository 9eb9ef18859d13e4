#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptlogstatus.h"
#include "setspagetexts.h"
#include "training/cycleattempts.h"
#include "training/cyclesample.h"
#include "training/problemset.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace tavesko {

class AttemptLog;
class ComparisonTableModel;
class CycleTableModel;
class Notifier;

// The log window's page of sets of problems: the chosen set's cycles side by side, each against
// the one before, the time the open one has left at its pace and the day the schedule suggests
// for the next; below, each problem of the cycle chosen against the cycle before; the place of
// the attempt running in a set while one runs; the set's schedule, edited; the set deleted, its
// attempts kept in no set. What it shows is read from the log each time it is shown, and what the
// log writes meanwhile is counted in at once.
class SetsPage final : public QWidget {
    Q_OBJECT

public:
    // The notifier asks before a set is deleted.
    SetsPage(AttemptLog& log, Notifier& notifier, QWidget* parent);

    // Shows the texts of the language that the flag selects.
    void language(int LanguageFlag);
    // The text of the page's tab.
    QString title() const { return text(SetsText::Page); }

    // The set's attempts as the log gave them, every cycle's.
    void showAttemptsOfSet(qint64 setId, const QList<Attempt>& attempts);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void connectEvents();
    void connectLog();
    QString text(SetsText target) const { return m_texts.value(target); }

    void showSets(const QList<ProblemSet>& sets);
    void addSet(const ProblemSet& set);
    void changeSet(const ProblemSet& set);
    void removeSet(qint64 id);
    void fillSets();
    void chooseSet();
    const ProblemSet* chosenSet() const;
    const ProblemSet* setOf(qint64 id) const;
    void readChosenSet();
    void readChosenSetIfShown();
    void follow(const Attempt& attempt);
    void followRunningIn(const QList<Attempt>& attempts);
    void recount();
    void chooseCycleRow();
    void showComparison();
    void fitComparisonColumns();
    void showRunning();
    void showSchedule();
    void saveSchedule();
    void deleteSet();
    void showStatus(const AttemptLogStatus& status);

    AttemptLog& m_log;
    Notifier& m_notifier;
    QHash<SetsText, QString> m_texts;
    int m_language = EnglishFlag;
    bool m_writable = true;
    QList<ProblemSet> m_sets;
    qint64 m_chosenId = 0;
    // The chosen set's attempts, and what its cycles count of them.
    QList<Attempt> m_attempts;
    QList<CycleSample> m_samples;
    QList<CycleAttempts> m_cycles;
    // The cycle chosen for the comparison; none follows the newest.
    std::optional<int> m_chosenCycle;
    // The attempt running in a set, while one runs.
    std::optional<Attempt> m_running;

    QLabel* m_setLabel = nullptr;
    QComboBox* m_setList = nullptr;
    QLabel* m_scheduleLabel = nullptr;
    QLineEdit* m_schedule = nullptr;
    QPushButton* m_saveSchedule = nullptr;
    QPushButton* m_deleteSet = nullptr;
    QLabel* m_scheduleRefused = nullptr;
    QLabel* m_runningLabel = nullptr;
    QLabel* m_noSets = nullptr;
    CycleTableModel* m_cycleModel = nullptr;
    QTableView* m_cycleTable = nullptr;
    QLabel* m_summary = nullptr;
    ComparisonTableModel* m_comparisonModel = nullptr;
    QSortFilterProxyModel* m_comparisonSorted = nullptr;
    QTableView* m_comparisonTable = nullptr;
};

} // namespace tavesko
