#pragma once

#include "attemptcsv.h"
#include "attemptstore.h"
#include "attempttransfer.h"

#include <QMetaType>
#include <QString>
#include <atomic>
#include <optional>

class QIODevice;

namespace tavesko {

// What came of an import. Nothing was added unless it was written whole: no fault in the file,
// not cancelled, the log written.
struct ImportOutcome {
    qint64 added = 0;
    // The file's attempts that the log had already, or that came earlier in the file.
    qint64 alreadyThere = 0;
    // The file's first fault.
    std::optional<AttemptCsvError> error = {};
    bool cancelled = false;
    // The file could not be opened or read.
    bool unreadable = false;
    // The log could not be written.
    bool unwritten = false;

    bool written() const { return !error && !cancelled && !unreadable && !unwritten; }
    friend bool operator==(const ImportOutcome&, const ImportOutcome&) = default;
};

// Adds the attempts of a CSV file that attemptsToCsv wrote (a backup, or another machine's log)
// to the log, in one transaction, a piece at a time; each that the log has already (as
// AttemptStore::importAttempts tells them) is passed over, as is one that comes twice in the
// file; one still open in the file is taken as interrupted, as the log would close it. A file
// with any fault
// adds nothing; nor does a cancel, looked at after each piece. The progress is in bytes of the
// file.
ImportOutcome importAttempts(AttemptStore& store, QIODevice& file, const std::atomic<bool>& cancel,
                             const TransferProgress& progress);
ImportOutcome importAttemptFile(AttemptStore& store, const QString& fileName,
                                const std::atomic<bool>& cancel, const TransferProgress& progress);

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::ImportOutcome)
