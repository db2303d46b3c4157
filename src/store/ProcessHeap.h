#pragma once

// The C library's heaps of the whole program, and the one rule the program
// keeps for them: their thresholds stay the C library's own (they adapt to
// the blocks of about a megabyte that a report's PDF writer takes and frees
// for each page, so those are reused from the heap, not mapped and unmapped
// each time), and a long job gives back what it freed when it ends. Nothing
// else in the program sets or trims the heaps.
namespace ProcessHeap {

// Hands back to the system what the program's heaps hold free, the heaps of
// ended threads included. The store's reader threads each allocate from a
// heap of their own, so they never wait on one another or on the window's
// thread while a ledger is read; what they and the load free once it is read
// (several MB) would otherwise stay resident in those heaps, unused, for the
// life of the program, and the first screen would be made on top of it. A
// report calls it as it ends, for what its pages and its writer threads took.
void giveBackFreed();

} // namespace ProcessHeap
