#include "app/ProcessHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ProcessHeap::useOneHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
