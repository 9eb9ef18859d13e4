/*
 * Picks the reader by the file name's suffix alone, without looking at the bytes, and returns its
 * reading unchanged.
 */
#include "setfile.h"

#include "csvsource.h"
#include "listsource.h"
#include "pgnsource.h"

namespace tavesko {

SetReading readSetFile(const QString& fileName, const QByteArray& bytes)
{
    if (fileName.endsWith(u".csv", Qt::CaseInsensitive))
        return problemsFromCsv(bytes);
    if (fileName.endsWith(u".pgn", Qt::CaseInsensitive))
        return problemsFromPgn(bytes);
    return problemsFromList(bytes);
}

} // namespace tavesko
