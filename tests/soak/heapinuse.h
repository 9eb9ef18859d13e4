#pragma once

#include <cstddef>

// Bytes the process has allocated and not yet freed, as its allocator counts them: unlike the
// resident size, this moves by the byte and is not blurred by pages the allocator keeps.
std::size_t heapInUse();
