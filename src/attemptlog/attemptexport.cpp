/*
 * Streams the filtered attempts as CSV, a piece at a time, so that a large log is never held in
 * memory whole. The callback that writes a piece also looks at the cancel flag, and its false ends
 * the store's walk. The version that takes a file name adds a QSaveFile, which keeps the old file
 * until commit.
 */
#include "attemptexport.h"

#include "attemptcsv.h"

#include <QIODevice>
#include <QSaveFile>

namespace tavesko {

ExportOutcome exportAttempts(AttemptStore& store, QIODevice& file, const AttemptFilter& filter,
                             CsvForm form, const std::atomic<bool>& cancel,
                             const TransferProgress& progress)
{
    ExportOutcome outcome;
    // Counted for the progress alone: a count that fails gives 0 and the export goes on.
    const qint64 total = store.countAttempts(filter).value_or(0);
    AttemptCsvSetNames sets;
    for (const ProblemSet& set : store.sets())
        sets.insert(set.id, set.name);
    bool failed = file.write(attemptCsvHeader(form)) < 0;
    const bool read
        = !failed
          && store.forEachAttempt(filter, TransferPieceSize, [&](const QList<Attempt>& piece) {
                 if (cancel)
                     return false;
                 if (file.write(attemptCsvRecords(piece, form, sets)) < 0) {
                     failed = true;
                     return false;
                 }
                 outcome.written += piece.size();
                 if (progress)
                     progress(outcome.written, total);
                 return true;
             });
    // A failed write counts as failed even when a cancel came too; a cancel after the last piece
    // still cancels.
    outcome.cancelled = cancel && !failed;
    outcome.failed = !outcome.cancelled && (failed || !read);
    if (outcome.cancelled || outcome.failed)
        outcome.written = 0;
    return outcome;
}

ExportOutcome exportAttemptFile(AttemptStore& store, const QString& fileName,
                                const AttemptFilter& filter, CsvForm form,
                                const std::atomic<bool>& cancel, const TransferProgress& progress)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return ExportOutcome{.failed = true};
    ExportOutcome outcome = exportAttempts(store, file, filter, form, cancel, progress);
    if (outcome.cancelled || outcome.failed) {
        file.cancelWriting();
        return outcome;
    }
    // The rename into place can still fail, and then the count of written attempts is dropped.
    if (!file.commit())
        return ExportOutcome{.failed = true};
    return outcome;
}

} // namespace tavesko
