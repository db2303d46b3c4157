/*
 * Puts store files into awkward states and checks what opening and saving make of them: foreign or
 * damaged content, odd version stamps, locks, missing rights, a full disk. A test usually makes a
 * good store through the fixture, spoils it with raw SQL or raw bytes, and opens it again.
 * Refusals go through one helper, which also compares the store and its "-wal" with their bytes
 * from before. The guards for locks, read-only paths and the full disk act while they are in
 * scope, so whatever a test has to write itself comes before them.
 */
#include <QFile>

#include <functional>

#include "FullDisk.h"
#include "ModelFixture.h"
#include "ReadOnlyPaths.h"
#include "UsualFileMask.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"

namespace {

// Another program's connection that holds a lock on the store until it goes.
class LockHolder
{
public:
    // The SQL must leave its lock in place when it ends, by an open transaction or by exclusive
    // locking mode; a plain committed statement would hold nothing.
    LockHolder(const QString& path, const char* sql)
    {
        sqlite3_open(path.toUtf8().constData(), &m_db);
        EXPECT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
    }
    // Closing a connection rolls back its open transaction, so rows the holder inserted never
    // reach the store.
    ~LockHolder() { sqlite3_close(m_db); }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Opening reads the file before it writes anything, refuses what is not its
// own, and names the real reason when it cannot open or save.
class StoreOpeningTest : public ModelTest
{
protected:
    QString walPath() const { return storePath() + QStringLiteral("-wal"); }

    // The store file and its "-wal", byte for byte.
    QPair<QByteArray, QByteArray> files() const { return {fileBytes(storePath()), fileBytes(walPath())}; }

    // The repeated names give the file bulk: 300 payees carry 23120 bytes of names (10 of 64, 90
    // of 72, 200 of 80), which is more than five blocks of 4096. The tests that overwrite a block
    // near the end count on that size.
    void makeStore(int payees = 1)
    {
        auto context = openStore();
        for (int i = 0; i < payees; ++i)
            context->insert<Payee>()->setName(QStringLiteral("Payee %1 ").arg(i).repeated(8));
        saveOrFail(*context);
    }

    // The stamp goes in as quoted text, which lets a test store words and fractions as well as
    // numbers. The store must have been made before, or there is no row to update.
    void setStamp(const char* stamp)
    {
        execSql(storePath(), QStringLiteral("UPDATE \"ZentrovaMetadata\" SET \"value\" = '%1' WHERE \"key\" = 'modelVersion'")
                                 .arg(QLatin1String(stamp)).toUtf8().constData());
    }

    // Opens the store expecting a refusal that names `reason`; the file stays as it was.
    void expectRefused(const char* reason, const char* what)
    {
        // A file that does not exist reads as empty bytes, so the comparison also works for a
        // store that was never made or has no "-wal".
        const auto before = files();
        Context context(ZentrovaModel::shared());
        StoreError error;
        EXPECT_FALSE(context.open(storePath(), &error)) << what;
        EXPECT_FALSE(context.isOpen()) << what;
        EXPECT_TRUE(error.message.contains(QLatin1String(reason)))
            << what << ": " << error.message.toStdString() << " / " << error.detail.toStdString();
        // Compared while the context still exists, so this covers what the open itself did; what
        // its destructor does comes later.
        EXPECT_TRUE(files() == before) << what;
    }
};

TEST_F(StoreOpeningTest, RefusedFilesAreLeftByteForByte)
{
    // Each case carries its own set-up as a function, run just before its check, so the cases can
    // share one path. An ASSERT that fails inside such a function leaves only that function, not
    // the test.
    struct Case { const char* name; std::function<void()> make; const char* reason; };
    const QList<Case> cases = {
        {"not a database", [&] {
             QFile f(storePath());
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // 36 characters 200 times are 7200 bytes, well past SQLite's 100-byte header, so the
             // file is refused for its content and not for being too short.
             f.write(QByteArray("this is not a store, just some text\n").repeated(200));
         }, "not a Zentrova store"},
        {"another program's database", [&] {
             execSql(storePath(), "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'mine');");
         }, "belongs to another program"},
        {"newer model", [&] { makeStore(); setStamp("999"); }, "newer version"},
        // Read as 32 bits this stamp would pass for model 1.
        {"stamp beyond 32 bits", [&] { makeStore(); setStamp("4294967297"); }, "newer version"},
        {"stamp with a fraction", [&] { makeStore(); setStamp("2.5"); }, "not a version number"},
        {"stamp of words", [&] { makeStore(); setStamp("two"); }, "not a version number"},
        {"row at the largest id", [&] {
             // The id is 2^63 - 1, the top of SQLite's 64-bit row ids, so no new record could be
             // given a higher one.
             makeStore();
             execSql(storePath(), "INSERT INTO \"Payee\" (\"id\", \"name\") VALUES (9223372036854775807, 'last')");
         }, "largest possible id"},
        {"damaged rows of an older model's store", [&] {
             makeStore(300);
             // With the stamp at 0 the store counts as older than the model, so the damage has to
             // be found before anything is brought up to date in the file.
             setStamp("0");
             QFile f(storePath());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Overwrites one block that starts three blocks before the end. The QFile closes when
             // the function returns, so the bytes are in the file before the check starts.
             f.seek(f.size() - 3 * 4096);
             f.write(QByteArray(4096, '\xA5'));
         }, "cannot be read"},
    };
    for (const Case& testCase : cases) {
        QFile::remove(storePath());
        testCase.make();
        expectRefused(testCase.reason, testCase.name);
    }
}

TEST_F(StoreOpeningTest, ANewerStampInTheWalLeavesBothFilesAsTheyWere)
{
    makeStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
    // The last connection to close normally folds the "-wal" into the file and deletes it. With
    // this setting it stays, so the new stamp stands in the "-wal" alone and the file still shows
    // the old one.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Automatic checkpoints are off as well. The UPDATE has no WHERE, so every metadata row gets
    // 999, the model version among them.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; UPDATE \"ZentrovaMetadata\" SET \"value\" = '999'",
                           nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Proves the set-up: without bytes in the "-wal" the test would only repeat the plain
    // newer-stamp case.
    ASSERT_GT(fileBytes(walPath()).size(), 0);

    expectRefused("newer version", "stamp in the -wal");
    // By now the refused context is destroyed, so this also shows that closing it did not empty
    // the "-wal".
    EXPECT_GT(fileBytes(walPath()).size(), 0);
}

TEST_F(StoreOpeningTest, ARefusalAtLoadLeavesTheWalUnfolded)
{
    makeStore(300);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Leaves a committed row in the "-wal", so that a fold at closing would have something to move
    // into the file.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO \"Category\" (\"categoryName\") VALUES ('Fuel')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QFile f(storePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() - 3 * 4096);
    f.write(QByteArray(4096, '\xA5'));
    // Closed by hand because the QFile lives to the end of the test; bytes still in its buffer
    // would be missing from the file when it is opened as a store.
    f.close();

    // Up to date, so nothing is checked ahead: the load finds the damage, and
    // closing folds nothing of the "-wal" into the file.
    expectRefused("cannot be read", "damaged rows of an up-to-date store");
    EXPECT_GT(fileBytes(walPath()).size(), 0);
}

TEST_F(StoreOpeningTest, AnEmptyFileBecomesANewStore)
{
    // SQLite takes a file of zero bytes for a database without tables, so this is a fresh start
    // and not the "not a Zentrova store" case.
    QFile f(storePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto context = openStore();
    context->insert<Payee>()->setName(QStringLiteral("Shell"));
    saveOrFail(*context);
}

// The store holds the user's money: only the user may read it, however it
// was made, and a store others could read is closed to them at its next open.
TEST_F(StoreOpeningTest, AStoreAndItsCompanionsAreTheUsersAloneHoweverTheyWereMade)
{
    const UsualFileMask mask;
    const QStringList files{storePath(), walPath(), storePath() + QStringLiteral("-shm")};
    makeStore(); // a new store, made by SQLite
    {
        // Kept open during the checks, since SQLite removes the "-wal" and "-shm" when the last
        // connection closes.
        auto context = openStore();
        for (const QString& file : files)
            EXPECT_EQ(UsualFileMask::modeOf(file), 0600) << file.toStdString();
    }
    for (const QString& file : files) {
        // Opening for append makes a file that is gone and keeps the bytes of one that is there,
        // so the chmod has all three files to work on.
        QFile(file).open(QIODevice::Append); // an earlier version's companions, still there
        ::chmod(QFile::encodeName(file).constData(), 0664);
    }
    auto context = openStore();
    for (const QString& file : files)
        EXPECT_EQ(UsualFileMask::modeOf(file), 0600) << file.toStdString();
}

TEST_F(StoreOpeningTest, AnUpToDateStoreOpensWithoutWritingAndASaveNamesTheLock)
{
    makeStore();
    // BEGIN IMMEDIATE takes the write lock at once, and the row stays uncommitted.
    LockHolder writer(storePath(), "BEGIN IMMEDIATE; INSERT INTO \"Payee\" (\"name\") VALUES ('theirs');");
    // Opening writes nothing, so another program's write lock does not stop it.
    auto context = openStore();
    // Only the store's own payee is seen; the uncommitted 'theirs' is invisible to other
    // connections.
    ASSERT_EQ(context->fetch<Payee>().size(), 1);
    context->fetch<Payee>()[0]->setName(QStringLiteral("Renamed"));
    StoreError error;
    EXPECT_FALSE(context->save(&error));
    EXPECT_TRUE(error.message.contains(QLatin1String("locked by another program"))) << error.message.toStdString();
    // The message is for the user, while the detail passes on SQLite's own words for a busy
    // database.
    EXPECT_EQ(error.detail, QStringLiteral("database is locked"));
}

TEST_F(StoreOpeningTest, AnExclusiveLockElsewhereIsNamedAtOpen)
{
    makeStore();
    // In exclusive locking mode the lock outlives the COMMIT and goes only when the connection
    // closes, so no transaction needs to stay open.
    LockHolder holder(storePath(), "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
    expectRefused("locked by another program", "exclusive lock");
}

TEST_F(StoreOpeningTest, SavingARowAnotherConnectionRemovedFails)
{
    // A changed record and a deleted one are saved in different ways, and both must notice that
    // their row is gone.
    for (const bool deleting : {false, true}) {
        QFile::remove(storePath());
        makeStore();
        auto context = openStore();
        Payee* payee = context->fetch<Payee>().value(0);
        ASSERT_TRUE(payee);
        // Runs after the context has loaded the payee, so the context still believes the row is
        // there.
        execSql(storePath(), "DELETE FROM \"Payee\"");
        if (deleting)
            context->deleteObject(payee);
        else
            payee->setName(QStringLiteral("Renamed"));
        StoreError error;
        EXPECT_FALSE(context->save(&error)) << deleting;
        EXPECT_TRUE(error.message.contains(QLatin1String("no longer in the store"))) << error.message.toStdString();
        EXPECT_TRUE(context->hasChanges()); // kept for the user to see what was not saved
    }
}

TEST_F(StoreOpeningTest, AReadOnlyFileOpensForReadingAndRefusesWrites)
{
    makeStore();
    const auto before = files();
    {
        // Bound to this block, because the new stamp below has to be written to the same file.
        ReadOnlyPaths readOnly(storePath(), QString());
        auto context = openStore();
        ASSERT_EQ(context->fetch<Payee>().size(), 1);
        context->fetch<Payee>()[0]->setName(QStringLiteral("Renamed"));
        StoreError error;
        EXPECT_FALSE(context->save(&error));
        EXPECT_TRUE(error.message.contains(QLatin1String("The store file is read-only"))) << error.message.toStdString();
    }
    EXPECT_EQ(fileBytes(storePath()), before.first);

    // A store that needs bringing up to date cannot be opened from a read-only file.
    setStamp("0");
    ReadOnlyPaths readOnly(storePath(), QString());
    expectRefused("The store file is read-only", "read-only file of an older model");
}

TEST_F(StoreOpeningTest, AReadOnlyFolderIsNamed)
{
    {
        ReadOnlyPaths readOnly(QString(), documents());
        expectRefused("The folder of the store is read-only", "new store");
        // A refused open must not leave an empty file behind.
        EXPECT_FALSE(QFile::exists(storePath()));
    }
    // Made while the folder can be written. Even a finished store is refused in a read-only
    // folder, where SQLite could not make the "-wal" and "-shm" beside it.
    makeStore();
    ReadOnlyPaths readOnly(QString(), documents());
    expectRefused("The folder of the store is read-only", "existing store");
}

// A file where a folder of the store's path should be is no read-only folder.
TEST_F(StoreOpeningTest, AFileInPlaceOfTheFolderIsNamed)
{
    const QString plain = documentsFile(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file stands once as the store's own folder and once two levels above it. Both messages
    // must name the file in the way: for a store in plain/below/deeper that is still plain.
    for (const QString& storeIn : {plain, plain + QStringLiteral("/below/deeper")}) {
        Context context(ZentrovaModel::shared());
        StoreError error;
        EXPECT_FALSE(context.open(storeIn + QStringLiteral("/Zentrova1.0.0.sqlite"), &error)) << storeIn.toStdString();
        EXPECT_EQ(error.message,
                  QStringLiteral("The folder of the store cannot be made, a file stands in its place: ") + plain);
    }
    EXPECT_EQ(fileBytes(plain), QByteArray());
}

TEST_F(StoreOpeningTest, LinksToIdsOfZeroAndBelowAreKept)
{
    makeStore();
    execSql(storePath(), "INSERT INTO \"Category\" (\"id\", \"categoryName\") VALUES (0, 'Zero'), (-5, 'Minus');"
                         "INSERT INTO \"Transaction\" (\"id\", \"category\") VALUES (1, 0), (2, -5);");
    // The first pass reads the links as the SQL wrote them, the second as the first pass saved
    // them. Code that took an id of 0 or below for "no link" would lose them in one of the two.
    for (int pass = 0; pass < 2; ++pass) {
        auto context = openStore();
        const QList<Transaction*> transactions = context->fetch<Transaction>(
            {}, [](const Transaction* a, const Transaction* b) { return a->objectId() < b->objectId(); });
        ASSERT_EQ(transactions.size(), 2);
        ASSERT_TRUE(transactions[0]->category());
        ASSERT_TRUE(transactions[1]->category());
        EXPECT_EQ(transactions[0]->category()->categoryName(), QStringLiteral("Zero"));
        EXPECT_EQ(transactions[1]->category()->categoryName(), QStringLiteral("Minus"));
        // The amount is 12 in one pass and 13 in the next, so each save has a real change to
        // write.
        transactions[0]->setAmount(12 + pass); // a save writes the links back
        saveOrFail(*context);
    }
}

TEST_F(StoreOpeningTest, AStoreOnAFullDiskOpensForReading)
{
    makeStore();
    {
        FullDisk full;
        auto context = openStore();
        ASSERT_EQ(context->fetch<Payee>().size(), 1);
        context->fetch<Payee>()[0]->setName(QStringLiteral("Renamed"));
        StoreError error;
        EXPECT_FALSE(context->save(&error));
        EXPECT_TRUE(error.message.contains(QLatin1String("The disk holding the store is full"))) << error.message.toStdString();
    }
    // Read through a new context, since the failed one still holds the new name in memory.
    auto reopened = openStore();
    ASSERT_EQ(reopened->fetch<Payee>().size(), 1);
    EXPECT_NE(reopened->fetch<Payee>()[0]->name(), QStringLiteral("Renamed"));

    // A store that needs bringing up to date cannot be opened there.
    reopened.reset();
    // The stamp is itself a write, so it comes before the disk is filled.
    setStamp("0");
    FullDisk full;
    expectRefused("The disk holding the store is full", "older model on a full disk");
}
