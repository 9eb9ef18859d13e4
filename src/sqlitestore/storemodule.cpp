// The SQLite store as a module of its own, loaded by the program when the attempt log is first
// used, so that Qt SQL is mapped only then.
#include "attemptlog/attemptstoremodule.h"
#include "sqliteattemptstore.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT tavesko::AttemptStore* tavesko_make_attempt_store(const QString& path)
{
    // Checked here against the type the program calls it through.
    static_assert(
        std::is_same_v<decltype(&tavesko_make_attempt_store), tavesko::AttemptStoreModuleEntry>);
    return new tavesko::SqliteAttemptStore(path);
}
