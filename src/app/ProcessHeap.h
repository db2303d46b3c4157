#pragma once

// The C library's heap of the whole program.
namespace ProcessHeap {

// Every thread allocates from the one heap of the main thread, never from a
// heap of its own. The store's reader threads free several MB once the
// ledger is read; in heaps of their own that memory would stay resident and
// unused for the life of the program, while in the one heap the first screen
// and everything after it reuse it. Call before any other thread starts.
void useOneHeap();

} // namespace ProcessHeap
