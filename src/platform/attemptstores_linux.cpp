/*
 * Takes the attempt store factory from a module beside the executable, so the current directory
 * plays no part in finding it.
 */
#include "../attemptstores.h"

#include "attemptlog/attemptstoremodule.h"

#include <QCoreApplication>

namespace tavesko {

AttemptStoreFactory programAttemptStores()
{
    return attemptStoresFromModule(QCoreApplication::applicationDirPath()
                                   + QStringLiteral("/" TAVESKO_STORE_MODULE));
}

} // namespace tavesko
