#include "heapinuse.h"

// Exported by the sanitizer's runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t heapInUse()
{
    // The sanitizer replaces malloc, so glibc's counters see nothing; its own allocator knows.
    return __sanitizer_get_current_allocated_bytes();
}
