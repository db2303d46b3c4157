// A large table is read by several connections at once: the graph they make
// is the one a single connection makes, and the one the rows describe.
#include <QString>

#include <limits>

#include "ModelFixture.h"
#include "StoreGraph.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"

namespace {

// The categories get ids 1 to 5, and makeLedger() links to them with 1 + i % kCategories, so the
// two must stay in step.
constexpr int kCategories = 5;

// Another program writing: it holds the write lock until it goes.
class Writer
{
public:
    explicit Writer(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection rolls back the open transaction, which frees the write lock.
    ~Writer() { sqlite3_close(m_db); }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

class LargeStoreLoadTest : public ModelTest
{
protected:
    // `rows` transactions from id `firstId` on (every tenth id left out), with
    // absent values, empty and non-ASCII texts, links to earlier tables, and
    // split parts whose parent has a higher id, often in another reader's range.
    void makeLedger(int rows, qint64 firstId)
    {
        // The context is a temporary that is gone at the end of the line; it is opened just so
        // that the tables exist before rows are written directly.
        openStore(); // the tables
        QString sql = QStringLiteral("BEGIN;");
        for (int c = 1; c <= kCategories; ++c)
            sql += QStringLiteral("INSERT INTO \"Category\" (\"id\", \"categoryName\") VALUES (%1, 'Category %1');").arg(c);
        sql += QStringLiteral("INSERT INTO \"Accounts\" (\"id\", \"accName\") VALUES (1, 'Bank – Ünïcode €');");
        execSql(storePath(), (sql + QStringLiteral("COMMIT;")).toUtf8().constData());

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        // One transaction around all the inserts; a commit for each row would make 50000 of them
        // very slow.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "INSERT INTO \"Transaction\" (\"id\", \"amount\", \"dateTime\", \"transactionType\", "
                                     "\"notes\", \"isClear\", \"category\", \"expenseAccount\", \"parTransaction\") "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        // `i` runs over positions and `written` over rows. As every tenth position is skipped,
        // 50000 rows end at i = 55554. The test works each expected value out from i again, so a
        // changed formula here has to change there too.
        for (int i = 0, written = 0; written < rows; ++i) {
            if (i % 10 == 9)
                continue;
            ++written;
            const qint64 id = firstId + i;
            sqlite3_bind_int64(insert, 1, id);
            // Quarters are exact in a double (i = 1 gives -999.75), so the test may compare
            // amounts with plain equality.
            sqlite3_bind_double(insert, 2, i * 0.25 - 1000);
            if (i % 5 != 0)
                sqlite3_bind_int64(insert, 3, 1400000000 + qint64(i) * 3600);
            const char* types[] = {"expense", "income", "transfer"};
            sqlite3_bind_text(insert, 4, types[i % 3], -1, SQLITE_TRANSIENT);
            const QByteArray note = QStringLiteral("Café %1 – ½ €").arg(i).toUtf8();
            // Of four rows one has an empty text and one a real note; the other two leave the
            // column unbound, which stores NULL.
            if (i % 4 == 1)
                sqlite3_bind_text(insert, 5, "", 0, SQLITE_TRANSIENT);
            else if (i % 4 == 2)
                sqlite3_bind_text(insert, 5, note.constData(), int(note.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 6, i % 2);
            if (i % 7 != 0)
                sqlite3_bind_int64(insert, 7, 1 + i % kCategories);
            // Binds the same column again and so overrides what was chosen above: i = 11 would
            // have had category 2, and i = 77 none.
            if (i % 11 == 0)
                sqlite3_bind_int64(insert, 7, 99); // a category that no longer exists
            sqlite3_bind_int64(insert, 8, 1);
            // Dividing by ten and multiplying again rounds the parent down to a multiple of ten, a
            // position that is never skipped. For i = 13, 91 + 20000 gives 20091 and so parent
            // position 20090. The remainder keeps it below rows - 10, so the parent exists.
            if (i % 13 == 0)
                sqlite3_bind_int64(insert, 9, firstId + (i * 7 + 20000) % (rows - 10) / 10 * 10);
            ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db);
            sqlite3_reset(insert);
            // sqlite3_reset() keeps the bound values, so without this a column left unbound would
            // repeat the previous row's value instead of being NULL.
            sqlite3_clear_bindings(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // Counts links from the category side, to be held against the count made from the
    // transactions.
    static int listed(const Context& context)
    {
        int members = 0;
        for (Category* c : context.fetch<Category>())
            members += c->transactions().size();
        return members;
    }
};

TEST_F(LargeStoreLoadTest, ConnectionsReadingAtOnceMakeTheGraphOfOneConnection)
{
    const struct
    {
        const char* name;
        // The second ledger starts at 1099511627779, so an id cut to 32 bits anywhere on the way
        // would no longer match its row or its links.
        qint64 firstId;
    } ledgers[] = {{"dense ids", 1}, {"ids beyond 32 bits", (qint64(1) << 40) + 3}};
    for (const auto& ledger : ledgers) {
        SCOPED_TRACE(ledger.name);
        // The second round needs an empty store, and SQLite's side files belong to the old
        // database and have to go with it.
        QFile::remove(storePath());
        QFile::remove(storePath() + QStringLiteral("-wal"));
        QFile::remove(storePath() + QStringLiteral("-shm"));
        constexpr int rows = 50000;
        makeLedger(rows, ledger.firstId);

        auto atOnce = openStore();
        const std::vector<std::string> lines = graph(*atOnce);
        std::vector<std::string> alone;
        {
            // While another program writes, one connection reads everything.
            Writer writer(storePath());
            alone = graph(*openStore());
        }
        EXPECT_EQ(lines, alone);

        const QList<Transaction*> transactions = atOnce->fetch<Transaction>();
        ASSERT_EQ(transactions.size(), rows);
        int withCategory = 0, parts = 0;
        for (int n = 0; n < transactions.size(); ++n) {
            const Transaction* t = transactions[n];
            // The position comes back out of the id, so the expected values do not depend on the
            // order of the fetch.
            const qint64 i = t->objectId() - ledger.firstId;
            ASSERT_EQ(t->amount(), i * 0.25 - 1000) << i;
            ASSERT_EQ(t->dateTime().isValid(), i % 5 != 0) << i;
            ASSERT_EQ(t->notes(), i % 4 == 2 ? QStringLiteral("Café %1 – ½ €").arg(i) : QString()) << i;
            // An empty text and an absent one both read as an empty string above; hasValue() tells
            // them apart, true for i % 4 == 1 and false for 0 and 3.
            ASSERT_EQ(t->hasValue(Transaction::Attr::notes), i % 4 == 1 || i % 4 == 2) << i;
            ASSERT_EQ(t->expenseAccount()->accName(), QStringLiteral("Bank – Ünïcode €"));
            withCategory += t->category() != nullptr;
            parts += t->parTransaction() != nullptr;
        }
        EXPECT_EQ(listed(*atOnce), withCategory);
        // About one row in thirteen has a parent, some 3800 in all, well over the 2500 asked for.
        // Without this the order check below could pass with nothing to check.
        EXPECT_GT(parts, rows / 20);
        int children = 0;
        for (const Transaction* t : transactions) {
            children += t->childTransactions().size();
            // A parent's parts come in store order, whichever reader tied them.
            qint64 previous = std::numeric_limits<qint64>::min();
            for (const Transaction* part : t->childTransactions()) {
                EXPECT_LT(previous, part->objectId()) << t->objectId();
                previous = part->objectId();
            }
        }
        // Each part must be listed by exactly as many parents as the parts themselves claim, so a
        // link tied at one end only shows up here.
        EXPECT_EQ(children, parts);
        // All rows were bound to account 1, so its set has to hold the whole ledger.
        EXPECT_EQ(atOnce->fetch<Accounts>().first()->expenseTransactions().size(), rows);
    }
}
