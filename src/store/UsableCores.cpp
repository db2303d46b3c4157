/*
 * Counts the cores in the calling thread's affinity mask, or one on failure.
 */
#include "store/UsableCores.h"

#include <sched.h>

int UsableCores::count()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 1;
    const int usable = CPU_COUNT(&cores);
    return usable > 0 ? usable : 1;
}
