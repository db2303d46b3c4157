#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Hands out the blocks of one entity's records (each the record object and
// its values) from a few large chunks instead of several heap blocks per record. Blocks are never given back one
// by one: a record lives as long as its context, and the arena with it.
class RecordArena
{
public:
    explicit RecordArena(std::size_t blockSize) : m_blockSize(blockSize) {}

    // The next chunk holds at least `blocks` blocks: one chunk for a whole table.
    void reserve(std::size_t blocks);
    // Uninitialised memory for one block, aligned for any value a record keeps.
    std::byte* allocate();
    // Room for `blocks` blocks in a row, which this arena keeps and frees but
    // no longer hands out: for another arena to hand out (see lend).
    std::byte* take(std::size_t blocks);
    // Hands out the `blocks` blocks at `room` (kept by another arena) before any of its own.
    void lend(std::byte* room, std::size_t blocks);
    // Takes the chunks of `other` (whose blocks stay where they are) to free them with its own.
    void adopt(RecordArena& other);

private:
    struct ChunkRelease
    {
        std::size_t alignment;
        void operator()(std::byte* chunk) const { ::operator delete[](chunk, std::align_val_t(alignment)); }
    };

    std::size_t m_blockSize;
    std::size_t m_nextChunkBlocks = 16;
    std::vector<std::unique_ptr<std::byte[], ChunkRelease>> m_chunks;
    std::byte* m_free = nullptr;
    std::size_t m_freeBlocks = 0;
};
