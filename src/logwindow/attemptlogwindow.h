#pragma once

#include "attemptlog/attempt.h"
#include "attemptlog/attemptlogstatus.h"
#include "logwindowtexts.h"

#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavesko {

class AttemptChart;
class AttemptTable;
class AttemptLog;
class AttemptTableModel;
class Notifier;

// What the log window needs from outside, so that tests can replace the boxes and the file dialog.
struct AttemptLogWindowServices {
    AttemptLog& log;
    // Asks before clearing the log.
    Notifier& notifier;
    // The platform's file dialog: the file to export to, or empty when the user cancels.
    std::function<QString(QWidget* owner, const QString& title, const QString& suggestedName)>
        chooseExportFile;
};

// The attempt log: a table of every attempt, newest first, with notes typed in place; the
// statistics of the day shown and of all days; a chart of the day; delete, clear and export.
// Modeless, and it follows the main window's language.
class AttemptLogWindow final : public QWidget {
    Q_OBJECT

public:
    AttemptLogWindow(AttemptLogWindowServices services, int LanguageFlag, QWidget* owner);
    ~AttemptLogWindow() override;

    // Shows the texts of the language that the flag selects.
    void language(int LanguageFlag);
    // Shows the window and reads the log afresh.
    void showAndReload();

private:
    void createControls();
    void connectEvents();
    void applyText(LogText target, const QString& text);
    QString text(LogText target) const;
    void fitColumns();

    void showAttempts(const QList<Attempt>& attempts);
    void showStatus(const AttemptLogStatus& status);
    void fillDays();
    void showDay();
    QString statisticsText(LogText which, std::optional<QDate> day) const;
    void deleteSelected();
    void clearAll();
    void exportCsv();

    AttemptLogWindowServices m_services;
    QHash<LogText, QString> m_texts;
    AttemptLogStatus m_status;
    // Attempts came while a note was being typed: read them again once it is done.
    bool m_reloadDue = false;

    AttemptTableModel* m_model = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_placeLabel = nullptr;
    AttemptTable* m_table = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QLabel* m_dayLabel = nullptr;
    QComboBox* m_days = nullptr;
    QLabel* m_dayStatistics = nullptr;
    QLabel* m_allStatistics = nullptr;
    AttemptChart* m_chart = nullptr;
};

} // namespace tavesko
