#pragma once

// The C library's heaps of the whole program, and the one rule the program
// keeps for them. A report's PDF writer takes two blocks of 16 MB for every
// page it writes and frees them as the page ends. Left to the C library's own
// moving thresholds, the heap grows by them and is cut back on every page, and
// each time the system maps and unmaps that room again: on one core that made a
// long report cost twice the time. So the thresholds are fixed as the program
// starts (keepTheRule): blocks that size come from the heap, and what is freed
// at its top stays there for the next page. In return, what a long job (the
// store's load, a report) took is handed back when it ends (giveBackFreed,
// LongJob and ReturningFrees), not kept for a job that may never come. Nothing
// else in the program sets or trims the heaps.
namespace ProcessHeap {

// Fixes the heaps' thresholds. Called first thing by every program built on the
// store (the application, the tests, the benchmarks), before any thread starts.
void keepTheRule();

// Hands back to the system what the program's heaps hold free: the free blocks
// of every heap, the heaps of ended threads included, and the free top of the
// main one. The store's reader threads each allocate from a heap of their own,
// so they never wait on one another or on the window's thread while a ledger is
// read; what they and the load free once it is read (several MB) would
// otherwise stay resident, unused, for the life of the program. A report calls
// it through LongJob.
void giveBackFreed();

// A long job that the user starts (a report: its figures, its pages and their
// writers) holds one from its first step. As it ends, after all the job made
// is freed, its data included, giveBackFreed hands the room back. A trim made
// earlier, while the job's data still lives, leaves that data's room, freed
// later in the middle of the heap, resident for good: 10-15 MB after a long
// report. So the one holding it is the code whose locals hold the job's data.
class LongJob
{
public:
    LongJob() = default;
    ~LongJob() { giveBackFreed(); }
    LongJob(const LongJob&) = delete;
    LongJob& operator=(const LongJob&) = delete;
};

// While one lives, a heap keeps nothing free at its top: a block of 64 kB or
// more freed in it cuts it back at once. A long job frees its work inside one
// as it ends: the blocks its threads took are freed into their own heaps, whose
// tops malloc_trim leaves alone, and freeing them is the only way to cut those
// back. Another thread freeing meanwhile only gives its room back sooner. As
// it ends, a block of 256 kB is taken and freed on its thread, which cuts that
// thread's heap back even when its last frees were small (a preview's drawing
// thread otherwise left 2-3 MB resident at its heap's top for good), and what
// the heaps hold free is handed back (giveBackFreed): small blocks freed in
// the scope never reach a top.
class ReturningFrees
{
public:
    ReturningFrees();
    ~ReturningFrees();
    ReturningFrees(const ReturningFrees&) = delete;
    ReturningFrees& operator=(const ReturningFrees&) = delete;
};

} // namespace ProcessHeap
