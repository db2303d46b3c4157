#include "store/RecordArena.h"

#include <algorithm>

namespace {
// Records inserted one by one take chunks that grow up to this many blocks.
constexpr std::size_t kLargestGrowth = 1024;
} // namespace

void RecordArena::reserve(std::size_t blocks)
{
    if (blocks <= m_freeBlocks)
        return;
    // What is left of the current chunk stays unused: a few blocks at most.
    m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(blocks * m_blockSize));
    m_free = m_chunks.back().get();
    m_freeBlocks = blocks;
}

std::byte* RecordArena::allocate()
{
    if (m_freeBlocks == 0) {
        reserve(std::max<std::size_t>(m_nextChunkBlocks, 1));
        m_nextChunkBlocks = std::min(m_nextChunkBlocks * 2, kLargestGrowth);
    }
    std::byte* block = m_free;
    m_free += m_blockSize;
    --m_freeBlocks;
    return block;
}
