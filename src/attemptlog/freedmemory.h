#pragma once

namespace tavesko {

// Gives the system back the memory the heap keeps of what was freed.
void returnFreedMemory();

} // namespace tavesko
