#include "heapinuse.h"

#include <malloc.h>

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and are not part of the arena's count.
    return info.uordblks + info.hblkhd;
}
