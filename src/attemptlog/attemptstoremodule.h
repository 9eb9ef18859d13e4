#pragma once

#include "attemptstore.h"

#include <QString>

namespace tavesko {

// The function a store module exports, by this name, to make its store; the caller owns it.
using AttemptStoreModuleEntry = AttemptStore* (*)(const QString& path);
inline constexpr char AttemptStoreModuleEntryName[] = "tavesko_make_attempt_store";

// Stores made by the module at the given path, loaded at the first store made, so that the
// program neither links nor maps the store's libraries before the log is first used. A module
// that cannot be loaded makes no store; it is tried again at the next.
AttemptStoreFactory attemptStoresFromModule(const QString& modulePath);

} // namespace tavesko
