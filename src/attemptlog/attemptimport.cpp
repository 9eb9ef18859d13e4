/*
 * Feeds a CSV file into the log: the store asks for pieces through a callback, which parses the
 * next one and answers whether more follow, this was the last, or all is to be abandoned. The
 * reasons for stopping are kept in the outcome.
 */
#include "attemptimport.h"

#include <QFile>

namespace tavesko {

namespace {

// Each set by its name; of two of the same name, the older.
AttemptCsvSetIds setIdsOf(const QList<ProblemSet>& sets)
{
    // Keeps the first of a name in the list's order, so the older wins as long as the list begins
    // with the oldest.
    AttemptCsvSetIds ids;
    for (const ProblemSet& set : sets)
        if (!ids.contains(set.name))
            ids.insert(set.name, set.id);
    return ids;
}

} // namespace

ImportOutcome importAttempts(AttemptStore& store, QIODevice& file, const std::atomic<bool>& cancel,
                             const TransferProgress& progress)
{
    ImportOutcome outcome;
    AttemptCsvReader reader(file);
    // A wrong header ends the import before the log is touched.
    if (reader.error()) {
        outcome.error = reader.error();
        return outcome;
    }
    bool setsRead = false;
    qint64 read = 0;
    // The first call looks up the sets before it parses a piece, since the reader needs them to
    // turn names into ids.
    const std::optional<qint64> alreadyThere = store.importAttempts([&](QList<Attempt>& piece) {
        if (!std::exchange(setsRead, true))
            reader.setSets(setIdsOf(store.sets()));
        if (cancel) {
            outcome.cancelled = true;
            return AttemptStore::ImportStep::Abandon;
        }
        piece = reader.next(TransferPieceSize);
        if (reader.error()) {
            outcome.error = reader.error();
            return AttemptStore::ImportStep::Abandon;
        }
        // No countdown of this run is behind one still open: it was cut short where the file was
        // written.
        for (Attempt& attempt : piece)
            if (attempt.result == AttemptResult::Open)
                attempt.result = AttemptResult::Interrupted;
        read += piece.size();
        if (progress)
            progress(file.pos(), file.size());
        // With the fault ruled out above, a short piece means the end of the file; a file that
        // fills its last piece exactly takes one more call, with an empty piece.
        return piece.size() < TransferPieceSize ? AttemptStore::ImportStep::Last
                                                : AttemptStore::ImportStep::More;
    });
    if (alreadyThere) {
        // With 500 read and 120 there already, 380 were added.
        outcome.added = read - *alreadyThere;
        outcome.alreadyThere = *alreadyThere;
    } else {
        outcome.unwritten = !outcome.error && !outcome.cancelled;
    }
    return outcome;
}

ImportOutcome importAttemptFile(AttemptStore& store, const QString& fileName,
                                const std::atomic<bool>& cancel, const TransferProgress& progress)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ImportOutcome outcome;
        outcome.unreadable = true;
        return outcome;
    }
    return importAttempts(store, file, cancel, progress);
}

} // namespace tavesko
