// The store's reader threads allocate from heaps of their own, so they never
// wait on one another's or the window's heap lock; what the load frees once
// the ledger is read goes back to the system while the first screen is made,
// instead of staying resident in those heaps for the life of the program.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <QDeadlineTimer>
#include <QThread>

#include "TempDocuments.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"
#include "store/ProcessHeap.h"

namespace {

// A figure in kB of this process's status ("VmRSS", "VmHWM").
long statusKb(const char* name)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    while (status && std::fgets(line, sizeof line, status))
        if (std::strncmp(line, name, std::strlen(name)) == 0 && line[std::strlen(name)] == ':')
            kb = std::strtol(line + std::strlen(name) + 1, nullptr, 10);
    if (status)
        std::fclose(status);
    return kb;
}

// Starts the peak resident memory (VmHWM) afresh from what is resident now.
bool resetPeak()
{
    FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    const bool reset = refs && std::fputs("5", refs) >= 0;
    return refs && std::fclose(refs) == 0 && reset;
}

} // namespace

class ProcessHeapTest : public TempDocumentsTest
{
protected:
    QString storePath() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }

    // A store whose transactions are many enough to be read by several
    // threads at once, with notes and categories as a ledger has them.
    void makeLedger(int rows)
    {
        ASSERT_TRUE(Context(ZentrovaModel::shared()).open(storePath())); // the tables
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "BEGIN; INSERT INTO \"Category\" (\"id\", \"categoryName\") VALUES (1, 'Food'), (2, 'Home');",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO \"Transaction\" (\"id\", \"amount\", \"notes\", \"category\") "
                                     "VALUES (?, ?, ?, ?)",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        for (int i = 1; i <= rows; ++i) {
            const QByteArray note = QByteArray("note ") + QByteArray::number(i);
            sqlite3_bind_int64(insert, 1, i);
            sqlite3_bind_double(insert, 2, i * 0.5);
            sqlite3_bind_text(insert, 3, note.constData(), int(note.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, 1 + i % 2);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

TEST_F(ProcessHeapTest, WhatTheLoadFreedGoesBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps what is freed in its quarantine, not in the C library's heaps";
#endif
    constexpr int rows = 40000;
    makeLedger(rows);
    ASSERT_TRUE(resetPeak()); // earlier tests in this process may have peaked higher

    Context context(ZentrovaModel::shared());
    ASSERT_TRUE(context.open(storePath()));
    ASSERT_EQ(context.count<Transaction>(), rows);
    // The load's scratch of 40,000 rows and what the readers freed are
    // several MB: once a thread of the store has let go of them, at least
    // one of them has left the resident memory, which is then below the
    // load's peak. Left resident in the heaps, it would stay at the peak.
    const auto belowPeak = [] { return statusKb("VmRSS") < statusKb("VmHWM") - 1024; };
    QDeadlineTimer cap(10000);
    while (!belowPeak() && !cap.hasExpired())
        QThread::msleep(10);
    EXPECT_TRUE(belowPeak()) << "resident " << statusKb("VmRSS") << " kB, peak " << statusKb("VmHWM") << " kB";
}

// The benchmarks' switch that leaves the heaps as the C library has them is
// read once, as the program starts: set later, it changes nothing, and the
// end of a long job still hands back what the job freed.
TEST_F(ProcessHeapTest, TheBenchmarksSwitchIsReadOnceAsTheProgramStarts)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps what is freed in its quarantine, not in the C library's heaps";
#endif
    constexpr size_t kBlock = 24 * 1024 * 1024; // from the heap, and kept at its top once freed
    qputenv("ZENTROVA_BENCH_HEAPS_AS_LEFT", "1");
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_TRUE(block);
    std::memset(block, 1, kBlock);
    asm volatile("" : : "g"(block) : "memory"); // the block is used: no compiler may leave it out
    const long resident = statusKb("VmRSS");
    std::free(block);
    {
        ProcessHeap::LongJob job;
    }
    qunsetenv("ZENTROVA_BENCH_HEAPS_AS_LEFT");
    EXPECT_LT(statusKb("VmRSS"), resident - 16 * 1024) << "the freed block stayed resident";
}

// A thread's small blocks, freed inside the scope, are held apart by the heap
// and never merge into a block large enough to cut it back on their own: the
// end of the scope still hands them back.
TEST_F(ProcessHeapTest, SmallBlocksFreedInsideTheScopeStillLeaveTheThreadsHeap)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator keeps what is freed in its quarantine, not in the C library's heaps";
#endif
    constexpr size_t kBlock = 64;
    constexpr int kBlocks = 160 * 1024; // about 12 MB with the heap's own bookkeeping
    long taken = 0;
    long left = 0;
    std::thread([&] {
        std::vector<char*> blocks(kBlocks);
        for (char*& block : blocks) {
            block = static_cast<char*>(std::malloc(kBlock));
            std::memset(block, 1, kBlock);
        }
        asm volatile("" : : "g"(blocks.data()) : "memory");
        taken = statusKb("VmRSS");
        {
            const ProcessHeap::ReturningFrees returning;
            for (char* block : blocks)
                std::free(block);
        }
        left = statusKb("VmRSS");
    }).join();
    EXPECT_LT(left, taken - 6 * 1024) << "the freed blocks stayed resident in the thread's heap";
}
