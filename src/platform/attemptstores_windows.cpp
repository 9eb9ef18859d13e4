/*
 * Hands out the SQLite store's maker directly, without going through a module.
 */
#include "../attemptstores.h"

#include "sqlitestore/sqliteattemptstore.h"

namespace tavesko {

AttemptStoreFactory programAttemptStores()
{
    return &makeSqliteAttemptStore;
}

} // namespace tavesko
