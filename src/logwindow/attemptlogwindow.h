#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptcsv.h"
#include "attemptlog/attemptlogstatus.h"
#include "attemptlog/attemptstatistics.h"
#include "contest/round.h"
#include "logwindowtexts.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QTableView;

namespace tavesko {

class AttemptChart;
class AttemptTable;
class AttemptTransfers;
class AttemptLog;
class AttemptTableModel;
class Notifier;
class ProblemDelegate;
class RoundSortFilterModel;
class RoundTableModel;
class SetsPage;
class SolvingStatisticsView;
class SplitsChart;
class TrendsPage;

// The platform's open dialog, starting in the user's home folder: the file chosen, or empty.
QString chooseFileToOpen(QWidget* owner, const QString& title, const QString& fileType);
// Runs the dialog modally until it is closed; true when it was accepted.
bool runDialogModally(QDialog& dialog);

// What the log window needs from outside, so that tests can replace the boxes and the file dialog.
struct AttemptLogWindowServices {
    AttemptLog& log;
    // Asks before clearing the log.
    Notifier& notifier;
    // The platform's file dialog: the file to export to, or empty when the user cancels. The file
    // type line says which separator and decimal mark the file is written with.
    std::function<QString(QWidget* owner, const QString& title, const QString& suggestedName,
                          const QString& fileType)>
        chooseExportFile;
    // The user's own settings store, where the trends' choices are remembered; without one they
    // last for this run.
    QSettings* settings = nullptr;
    // The file to import, or empty when the user cancels.
    std::function<QString(QWidget* owner, const QString& title, const QString& fileType)>
        chooseImportFile = &chooseFileToOpen;
    // Runs one of the window's own dialogs (which attempts to export) until it is closed.
    std::function<bool(QDialog& dialog)> runDialog = &runDialogModally;
};

// The attempt log, on pages. Attempts: a table of every attempt, newest first until a header
// is clicked, with its problem and note edited in place; the statistics of the day shown and of
// all days; a chart of the day; delete (the Delete key, undone by Ctrl+Z), clear and export.
// Rounds: each round ranked within its preset as contests rank them, the personal bests marked,
// a preset to show alone, the chart of the selected round's splits; delete and export. Sets: a
// set's cycles and each problem against the cycle before (SetsPage). Modeless, beside the main
// window and kept above it, and it follows the main window's language. What the log writes while
// the window is open changes only its own rows.
class AttemptLogWindow final : public QWidget {
    Q_OBJECT

public:
    AttemptLogWindow(AttemptLogWindowServices services, int LanguageFlag, QWidget* owner);
    ~AttemptLogWindow() override;

    // Shows the texts of the language that the flag selects.
    void language(int LanguageFlag);
    // Shows the window and reads the log afresh.
    void showAndReload();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void createActions();
    void connectEvents();
    void connectLog();
    QString text(LogText target) const;
    void fitColumns();
    void placeBesideOwner();

    void showAttempts(const QList<Attempt>& attempts);
    void showStatus(const AttemptLogStatus& status);
    void fillDays();
    void daysOfNewRows(int first, int last);
    void showDay();
    void showTrends();
    QList<Attempt> attemptsOfTheDay() const;
    QString statisticsText(LogText which, const AttemptStatistics& figures) const;
    QList<Attempt> selectedAttempts() const;
    void deleteSelected();
    void undoDelete();
    void clearAll();
    void exportCsv();
    void importCsv();
    void showTransferRunning(bool running);

    QWidget* createAttemptsPage();
    QWidget* createRoundsPage();
    bool roundsShown() const;
    void languageOfRounds();
    void requestRoundsOnceShown();
    void showRounds(const QList<Round>& rounds);
    void fillPresets();
    void showPreset();
    void showSelectedRound();
    void deleteSelectedRounds();
    void exportRoundsCsv();
    // Writes the file the dialog gives, saying so when it cannot.
    void exportTo(const QString& title, const QString& suggestedName, const QByteArray& csv);

    AttemptLogWindowServices m_services;
    QHash<LogText, QString> m_texts;
    // The export is read by a spreadsheet in the window's language.
    CsvForm m_csvForm = CsvForm::English;
    AttemptLogStatus m_status;
    // Attempts came while a note was being typed: read them again once it is done.
    bool m_reloadDue = false;
    bool m_roundsWanted = false;
    bool m_placed = false;
    // The day shown is the newest one, and a new day that comes while the window is open is shown
    // in its turn; a day the user chose stays.
    bool m_followNewestDay = true;
    // The days in the list, so that a new row's day is looked up, not searched for.
    QSet<QDate> m_listedDays;
    // What Ctrl+Z puts back: the attempts of the last deletion, as they were.
    QList<Attempt> m_lastDeleted;

    AttemptTableModel* m_model = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_placeLabel = nullptr;
    QTabWidget* m_pages = nullptr;
    ProblemDelegate* m_problemDelegate = nullptr;
    AttemptTable* m_table = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
    AttemptTransfers* m_transfers = nullptr;
    QPushButton* m_closeButton = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_undoAction = nullptr;
    QLabel* m_dayLabel = nullptr;
    QComboBox* m_days = nullptr;
    QLabel* m_dayStatistics = nullptr;
    QLabel* m_allStatistics = nullptr;
    AttemptChart* m_chart = nullptr;

    int m_language = EnglishFlag;
    RoundTableModel* m_rounds = nullptr;
    RoundSortFilterModel* m_roundsShown = nullptr;
    QTableView* m_roundTable = nullptr;
    QLabel* m_showLabel = nullptr;
    QComboBox* m_presets = nullptr;
    QPushButton* m_deleteRoundsButton = nullptr;
    QPushButton* m_exportRoundsButton = nullptr;
    SplitsChart* m_splitsChart = nullptr;
    SetsPage* m_setsPage = nullptr;
    SolvingStatisticsView* m_solving = nullptr;
    TrendsPage* m_trends = nullptr;
};

} // namespace tavesko
