#include "attemptstoremodule.h"

#include <QLibrary>
#include <QtDebug>

namespace tavesko {

namespace {

// The module stays loaded once it has been: the stores it made run its code until they go, and
// those may outlive any one caller.
std::unique_ptr<AttemptStore> storeFromModule(const QString& modulePath, const QString& path)
{
    QLibrary module(modulePath);
    const auto make
        = reinterpret_cast<AttemptStoreModuleEntry>(module.resolve(AttemptStoreModuleEntryName));
    if (!make) {
        qWarning("tavesko: the attempt log's module cannot be loaded: %s",
                 qUtf8Printable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<AttemptStore>(make(path));
}

} // namespace

AttemptStoreFactory attemptStoresFromModule(const QString& modulePath)
{
    return [modulePath](const QString& path) {
        return storeFromModule(modulePath, path);
    };
}

} // namespace tavesko
