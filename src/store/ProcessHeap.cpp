#include "store/ProcessHeap.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ProcessHeap::giveBackFreed()
{
    // For the start-up benchmark only: with ZENTROVA_BENCH_HEAPS_AS_LEFT set
    // the heaps stay as the C library leaves them, so that the benchmark can
    // compare this start with that one in the same run.
    if (std::getenv("ZENTROVA_BENCH_HEAPS_AS_LEFT"))
        return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
