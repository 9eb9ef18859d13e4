#pragma once

#include "attemptlog/attemptstore.h"

namespace tavesko {

// The stores of the program's attempt log: on Linux loaded from the module beside the program
// when the log is first used, on Windows linked into the program.
AttemptStoreFactory programAttemptStores();

} // namespace tavesko
