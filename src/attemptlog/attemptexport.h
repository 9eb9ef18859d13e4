#pragma once

#include "attemptfilter.h"
#include "attemptstore.h"
#include "attempttransfer.h"
#include "csvform.h"

#include <QMetaType>
#include <QString>
#include <atomic>

class QIODevice;

namespace tavesko {

// What came of an export: how many attempts were written, or that it was cancelled or failed, in
// which case no file is left.
struct ExportOutcome {
    qint64 written = 0;
    bool cancelled = false;
    bool failed = false;
    friend bool operator==(const ExportOutcome&, const ExportOutcome&) = default;
};

// Writes the attempts the filter takes as attemptsToCsv does, newest first, a piece at a time
// from the log, looking after each whether it is cancelled. The progress is in attempts.
ExportOutcome exportAttempts(AttemptStore& store, QIODevice& file, const AttemptFilter& filter,
                             CsvForm form, const std::atomic<bool>& cancel,
                             const TransferProgress& progress);
// The same into the named file, which takes the place of one there only once it is written whole:
// a cancel or a failure leaves what was there before.
ExportOutcome exportAttemptFile(AttemptStore& store, const QString& fileName,
                                const AttemptFilter& filter, CsvForm form,
                                const std::atomic<bool>& cancel, const TransferProgress& progress);

} // namespace tavesko

Q_DECLARE_METATYPE(tavesko::ExportOutcome)
