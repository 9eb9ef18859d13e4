/*
 * Hands the C runtime heap's unused memory back through _heapmin, ignoring its result.
 */
#include "../freedmemory.h"

#include <malloc.h>

namespace tavesko {

void returnFreedMemory()
{
    _heapmin();
}

} // namespace tavesko
