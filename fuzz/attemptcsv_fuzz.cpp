// The log's own CSV file as the import reads it, from any bytes: a fault stops it with a line on
// the file and nothing read; what is read is the same whether it is taken a record at a time or
// whole; and what is read, written again in the form it came in, reads back as the same attempts.

#include "fuzzsupport.h"

#include "attemptlog/attemptcsv.h"

#include <QBuffer>
#include <cmath>
#include <limits>

using namespace tavesko;

namespace {

// Not a number never equals itself: such an attempt is read, but no comparison can hold.
bool comparable(const QList<Attempt>& attempts)
{
    for (const Attempt& attempt : attempts)
        for (const double value :
             {attempt.lengthSeconds, attempt.usedSeconds, attempt.overtimeSeconds})
            if (std::isnan(value))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const AttemptCsvReading whole = attemptsFromCsv(bytes);
    const QString input = QString::fromUtf8(bytes);
    if (whole.error) {
        fuzz::expect(whole.attempts.isEmpty(), "nothing read at a fault", input);
        fuzz::expect(whole.error->line >= 1
                         && whole.error->line <= bytes.count('\n') + bytes.count('\r') + 1,
                     "the fault's line is in the file", input);
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AttemptCsvReader reader(buffer);
    QList<Attempt> oneByOne;
    for (QList<Attempt> piece = reader.next(1); !piece.isEmpty(); piece = reader.next(1))
        oneByOne += piece;
    fuzz::expect(reader.error() == whole.error, "the same fault a record at a time", input);
    if (whole.error || !comparable(whole.attempts))
        return 0;
    fuzz::expect(oneByOne == whole.attempts, "the same attempts a record at a time", input);

    const AttemptCsvReading again = attemptsFromCsv(attemptsToCsv(whole.attempts, reader.form()));
    fuzz::expect(!again.error && again.attempts == whole.attempts,
                 "what is read reads back the same", input);
    return 0;
}
