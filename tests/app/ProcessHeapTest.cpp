// The store's reader threads allocate from the program's one heap, so what
// they free once the ledger is read is there for the screens to reuse
// instead of staying resident in heaps of their own.
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "TempDocuments.h"
#include "app/ProcessHeap.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

namespace {

// The heaps the C library keeps for the program's threads.
int heapCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")); ++at)
        ++heaps;
    std::free(text);
    return heaps;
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

TEST_F(ProcessHeapTest, TheStoreReadersLeaveNoHeapOfTheirOwn)
{
    ProcessHeap::useOneHeap(); // as the program does, before any thread starts
    constexpr int rows = 40000;
    makeLedger(rows);
    const int heaps = heapCount();

    Context context(ZentrovaModel::shared());
    ASSERT_TRUE(context.open(storePath()));
    ASSERT_EQ(context.count<Transaction>(), rows);
    EXPECT_EQ(heapCount(), heaps);
}
