#include "../freedmemory.h"

#include <malloc.h>

namespace tavesko {

// glibc keeps the top of each thread's heap past its trim threshold, which it raises once large
// blocks have been freed.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tavesko
