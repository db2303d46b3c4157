#include "store/ProcessHeap.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Blocks below this come from the heaps; the PDF writer's 16 MB ones with them.
constexpr int kMappedFrom = 32 * 1024 * 1024;
// A heap keeps this much free at its top before it is cut back on its own: room
// for the two blocks of a page and what the page itself takes.
constexpr int kKeptAtTop = 64 * 1024 * 1024;

// A block freed at a heap's top cuts it back only from 64 kB; this size is
// taken and freed as a scope ends, so that the top of the heap of the thread
// ending it is cut back whatever size its last frees had (malloc_trim cuts
// back only the main heap's top).
constexpr size_t kTopCutter = 256 * 1024;

std::mutex settingTheThreshold;
int returningScopes = 0; // guarded by settingTheThreshold

// For the benchmarks only: with ZENTROVA_BENCH_HEAPS_AS_LEFT set the heaps stay
// as the C library leaves them, so that a benchmark can compare with that. Read
// once, the first time (keepTheRule, as the program starts), not at every
// report's end.
bool heapsLeftAsTheyAre()
{
    static const bool leftAsTheyAre = std::getenv("ZENTROVA_BENCH_HEAPS_AS_LEFT") != nullptr;
    return leftAsTheyAre;
}

void keepAtTop(int bytes)
{
    if (heapsLeftAsTheyAre())
        return;
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, bytes);
#else
    (void)bytes;
#endif
}

} // namespace

void ProcessHeap::keepTheRule()
{
    if (heapsLeftAsTheyAre())
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
    keepAtTop(kKeptAtTop);
}

void ProcessHeap::giveBackFreed()
{
    if (heapsLeftAsTheyAre())
        return;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

ProcessHeap::ReturningFrees::ReturningFrees()
{
    const std::lock_guard lock(settingTheThreshold);
    if (returningScopes++ == 0)
        keepAtTop(0);
}

ProcessHeap::ReturningFrees::~ReturningFrees()
{
    if (!heapsLeftAsTheyAre()) {
        void* volatile cutter = std::malloc(kTopCutter); // volatile: the pair is not optimised away
        std::free(cutter);
        // Small blocks freed in the scope stay apart from the top, in the
        // heap's lists of free blocks: those are handed back here.
        giveBackFreed();
    }
    const std::lock_guard lock(settingTheThreshold);
    if (--returningScopes == 0)
        keepAtTop(kKeptAtTop);
}
