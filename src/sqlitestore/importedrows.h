#pragma once

#include "attemptlog/attempt.h"

#include <QByteArray>

struct sqlite3;
struct sqlite3_stmt;

namespace tavesko {

// An import's attempts written into the log's attempts, each unless the log has it already: the
// same beginning to the millisecond, length, time used and result, where a beginning without
// milliseconds, as files written before they were kept have it, is the same as any within its
// second. The log is asked through its index on the beginnings, within the import's transaction,
// so that one the import added before is found as well, and nothing grows with the log or the
// file. Through SQLite itself rather than Qt SQL, whose binding of each row costs more than all
// the rest of an import.
class ImportedRows {
public:
    // On the connection Qt's driver holds, within its open transaction.
    explicit ImportedRows(sqlite3* database);
    ~ImportedRows();
    ImportedRows(const ImportedRows&) = delete;
    ImportedRows& operator=(const ImportedRows&) = delete;

    // The statements could be made.
    bool ready() const { return m_find && m_insert; }

    enum class Added { Added, AlreadyThere, Failed };
    Added add(const Attempt& attempt);

private:
    bool known(const Attempt& attempt, const QByteArray& began);
    bool insert(const Attempt& attempt, const QByteArray& began);

    sqlite3_stmt* m_find = nullptr;
    sqlite3_stmt* m_insert = nullptr;
};

} // namespace tavesko
