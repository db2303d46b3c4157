#include "store/RecordArena.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <sys/mman.h>

namespace {
// Records made one by one (as a table is read, or inserted) take chunks that
// grow up to this many blocks.
constexpr std::size_t kLargestGrowth = 16384;
// A chunk this large is laid on huge pages where the system offers them: a
// large table then costs a few page faults instead of thousands.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
} // namespace

void RecordArena::reserve(std::size_t blocks)
{
    if (blocks <= m_freeBlocks || m_blockSize == 0)
        return;
    const std::size_t bytes = blocks * m_blockSize;
    const std::size_t alignment = bytes >= kHugePage ? kHugePage : __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    // What is left of the current chunk stays unused: a few blocks at most.
    m_chunks.emplace_back(static_cast<std::byte*>(::operator new[](bytes, std::align_val_t(alignment))),
                          ChunkRelease{alignment});
    m_free = m_chunks.back().get();
    m_freeBlocks = blocks;
#ifdef MADV_HUGEPAGE
    // Only the whole huge pages: a huge page at the end, mostly past the
    // last block, would be resident all the same.
    if (alignment == kHugePage)
        madvise(m_free, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
}

std::byte* RecordArena::allocate()
{
    if (m_freeBlocks == 0) {
        reserve(std::max<std::size_t>(m_nextChunkBlocks, 1));
        m_nextChunkBlocks = std::min(m_nextChunkBlocks * 2, kLargestGrowth);
    }
    if (m_blockSize == 0)
        return nullptr; // an entity with nothing to keep
    std::byte* block = m_free;
    m_free += m_blockSize;
    --m_freeBlocks;
    return block;
}

std::byte* RecordArena::take(std::size_t blocks)
{
    reserve(blocks);
    if (m_blockSize == 0)
        return nullptr; // an entity with nothing to keep
    std::byte* room = m_free;
    m_free += blocks * m_blockSize;
    m_freeBlocks -= blocks;
    return room;
}

void RecordArena::lend(std::byte* room, std::size_t blocks)
{
    m_free = room;
    m_freeBlocks = blocks;
}

void RecordArena::adopt(RecordArena& other)
{
    std::move(other.m_chunks.begin(), other.m_chunks.end(), std::back_inserter(m_chunks));
    other.m_chunks.clear();
    other.m_free = nullptr;
    other.m_freeBlocks = 0;
}
