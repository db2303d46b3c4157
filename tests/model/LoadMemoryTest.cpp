// What a load sets aside grows with what it reads. Every allocation of this
// test program through operator new is counted, so a test can read the most
// memory a load held at once.
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

#include "ModelFixture.h"
#include "model/Payee.h"

namespace {

std::atomic<qint64> g_live{0};
std::atomic<qint64> g_peak{0};

void* counted(void* block)
{
    if (block) {
        const qint64 live = g_live += qint64(malloc_usable_size(block));
        qint64 peak = g_peak.load(std::memory_order_relaxed);
        while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
    }
    return block;
}

void* allocate(std::size_t size)
{
    if (void* block = counted(std::malloc(size ? size : 1)))
        return block;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    const std::size_t align = std::max(std::size_t(alignment), sizeof(void*));
    if (void* block = counted(std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)))
        return block;
    throw std::bad_alloc();
}

void release(void* block) noexcept
{
    if (!block)
        return;
    g_live -= qint64(malloc_usable_size(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

class LoadMemoryTest : public ModelTest
{
protected:
    // The most memory through operator new a load of the store held at once,
    // beyond what was held before it.
    qint64 peakOfLoad()
    {
        const qint64 before = g_live.load();
        g_peak = before;
        {
            auto context = openStore();
            EXPECT_EQ(context->count<Payee>() > 0, true);
        }
        return g_peak.load() - before;
    }

    // `payees` payees without a name, and transactions enough for the
    // parallel readers, every one linked to one of the first hundred payees.
    void makeStore(int payees)
    {
        QFile::remove(storePath());
        QFile::remove(storePath() + QStringLiteral("-wal"));
        QFile::remove(storePath() + QStringLiteral("-shm"));
        openStore(); // the tables
        execSql(storePath(), QStringLiteral(
                                 "BEGIN;"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO \"Payee\" (\"id\") SELECT i FROM n;"
                                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                 "INSERT INTO \"Transaction\" (\"id\", \"amount\", \"payee\") SELECT i, i, 1 + i % 100 FROM n;"
                                 "COMMIT;")
                                 .arg(payees)
                                 .toUtf8()
                                 .constData());
    }
};

// A table of transactions is read by several threads, each a range of its
// rows; what each sets aside for the links it ties grows with its own rows,
// not with the payees they may link to. Twice the payees cost what the
// payees' own records take, and no more.
TEST_F(LoadMemoryTest, EachReaderSetsAsideOnlyForTheRowsItReads)
{
    constexpr int kPayees = 100000;
    makeStore(kPayees);
    const qint64 some = peakOfLoad();
    makeStore(2 * kPayees);
    const qint64 twice = peakOfLoad();
    const qint64 perPayee = (twice - some) / kPayees;
    const EntityDescription& payee = *ZentrovaModel::shared().entity(QStringLiteral("Payee"));
    EXPECT_LE(perPayee, payee.blockSize() + 128) << "bytes per payee; its record takes " << payee.blockSize();
}
