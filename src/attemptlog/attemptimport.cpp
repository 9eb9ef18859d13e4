#include "attemptimport.h"

#include "knownattempts.h"

#include <QFile>

namespace tavesko {

namespace {

// A record of the file, short: room is made for the most the file may add.
constexpr qint64 BytesPerRecord = 64;

// Every attempt already in the log, read within the import's transaction, with room for those the
// file adds; false when it could not be read or the import was cancelled meanwhile.
bool readKnown(AttemptStore& store, QIODevice& file, KnownAttempts& known,
               const std::atomic<bool>& cancel)
{
    known.reserve(store.countAttempts({}).value_or(0) + file.size() / BytesPerRecord);
    return store.forEachAttempt({}, TransferPieceSize, [&](const QList<Attempt>& piece) {
        for (const Attempt& attempt : piece)
            known.add(attempt);
        return !cancel;
    });
}

// Each set by its name; of two of the same name, the older.
AttemptCsvSetIds setIdsOf(const QList<ProblemSet>& sets)
{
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
    if (reader.error()) {
        outcome.error = reader.error();
        return outcome;
    }
    KnownAttempts known;
    bool knownRead = false;
    const bool written = store.importAttempts([&](QList<Attempt>& piece) {
        if (!std::exchange(knownRead, true)) {
            reader.setSets(setIdsOf(store.sets()));
            if (!readKnown(store, file, known, cancel)) {
                outcome.cancelled = cancel;
                return AttemptStore::ImportStep::Abandon;
            }
        }
        if (cancel) {
            outcome.cancelled = true;
            return AttemptStore::ImportStep::Abandon;
        }
        const QList<Attempt> read = reader.next(TransferPieceSize);
        if (reader.error()) {
            outcome.error = reader.error();
            return AttemptStore::ImportStep::Abandon;
        }
        for (Attempt attempt : read) {
            // No countdown of this run is behind it: it was cut short where the file was written.
            if (attempt.result == AttemptResult::Open)
                attempt.result = AttemptResult::Interrupted;
            if (known.contains(attempt)) {
                ++outcome.alreadyThere;
                continue;
            }
            known.add(attempt);
            piece << attempt;
        }
        outcome.added += piece.size();
        if (progress)
            progress(file.pos(), file.size());
        return read.size() < TransferPieceSize ? AttemptStore::ImportStep::Last
                                               : AttemptStore::ImportStep::More;
    });
    if (!written) {
        outcome.unwritten = !outcome.error && !outcome.cancelled;
        outcome.added = 0;
        outcome.alreadyThere = 0;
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
