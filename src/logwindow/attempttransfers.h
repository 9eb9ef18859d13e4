#pragma once

#include "attemptlog/attemptexport.h"
#include "attemptlog/attemptimport.h"
#include "logwindowtexts.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>

class QWidget;

namespace tavesko {

class AttemptLog;
class Notifier;

// The log window's imports and exports, done on the log's thread: a progress dialog with Cancel
// while one goes on (shown only once it takes a moment), and then what came of it in a message
// box; a cancelled one says nothing, as nothing came of it.
class AttemptTransfers final : public QObject {
    Q_OBJECT

public:
    AttemptTransfers(AttemptLog& log, Notifier& notifier, std::function<QString(LogText)> text,
                     QWidget* window);
    ~AttemptTransfers() override;

    // One at a time: while one goes on, the window's buttons for them are off.
    bool running() const { return m_running; }
    void startImport(const QString& fileName);
    void startExport(const QString& fileName, const AttemptFilter& filter, CsvForm form);
    // The progress dialog while one goes on; null otherwise.
    QProgressDialog* progressDialog() const { return m_progress; }

    // The log's sets by id, oldest first, as the log last said, for the export to offer.
    const QMap<qint64, QString>& setNames() const { return m_setNames; }

    // What the message box says of an import.
    QString importMessage(const ImportOutcome& outcome) const;

Q_SIGNALS:
    void runningChanged(bool running);

private:
    void begin(LogText what, const QString& fileName);
    void end();
    void showProgress(qint64 done, qint64 total);
    void importFinished(const ImportOutcome& outcome);
    void exportFinished(const ExportOutcome& outcome);
    QString faultText(const AttemptCsvError& error) const;

    AttemptLog& m_log;
    Notifier& m_notifier;
    std::function<QString(LogText)> m_text;
    QWidget* m_window;
    QPointer<QProgressDialog> m_progress;
    QString m_fileName;
    QMap<qint64, QString> m_setNames;
    bool m_running = false;
};

} // namespace tavesko
