#pragma once

// The C library's heaps of the whole program.
namespace ProcessHeap {

// Hands back to the system what the program's heaps hold free, the heaps of
// ended threads included. The store's reader threads each allocate from a
// heap of their own, so they never wait on one another or on the window's
// thread while a ledger is read; what they and the load free once it is read
// (several MB) would otherwise stay resident in those heaps, unused, for the
// life of the program, and the first screen would be made on top of it.
void giveBackFreed();

} // namespace ProcessHeap
