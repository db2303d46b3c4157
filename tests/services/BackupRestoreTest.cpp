#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <minizip/unzip.h>
#include <sqlite3.h>

#include "FileSizeLimit.h"
#include "TempDocuments.h"
#include "UsualFileMask.h"
#include "ZipArchive.h"
#include "model/Accounts.h"
#include "model/ZentrovaModel.h"
#include "services/BackupArchive.h"
#include "services/BackupRestore.h"
#include "services/ScratchFolder.h"
#include "store/Context.h"
#include "store/SqliteStore.h"
#include "store/UnitOfWork.h"

namespace {

const QString kStore = QStringLiteral("Zentrova1.0.0.sqlite");

void addAccount(Context& context, const char* name)
{
    UnitOfWork work(context);
    context.insert<Accounts>()->setAccName(QString::fromLatin1(name));
    ASSERT_TRUE(work.save());
}

QStringList accountNames(const Context& context)
{
    QStringList names;
    for (Accounts* account : context.fetch<Accounts>(nullptr, sortBy(&Accounts::accName)))
        names << account->accName();
    return names;
}

// The names of the entries of the zip archive at `path`, in order.
QStringList entryNames(const QString& path)
{
    QStringList names;
    unzFile archive = unzOpen64(QFile::encodeName(path).constData());
    for (int rc = archive ? unzGoToFirstFile(archive) : UNZ_END_OF_LIST_OF_FILE; rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        char name[512] = {};
        unzGetCurrentFileInfo64(archive, nullptr, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        names << QString::fromUtf8(name);
    }
    if (archive)
        unzClose(archive);
    return names;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs SQL on a store file through a connection of its own.
void execSql(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message), SQLITE_OK)
        << (message ? message : "") << " in " << sql.toStdString();
    sqlite3_free(message);
    sqlite3_close(db);
}

// The statement that made a table of the store at `path`.
QString tableSql(const QString& path, const char* table)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    QString sql;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW)
            sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return sql;
}

// A zip archive at `path` holding one file under the name `entry`.
void zipOne(const QString& path, const QString& file, const char* entry)
{
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writeZip(path, {{entry, in.readAll()}}));
}

// The SQL that makes `table` again, empty, from its own statement with `from` replaced by `to`.
std::function<QString(const QString&)> remade(const char* table, const char* from, const char* to)
{
    return [=](const QString& store) {
        const QString sql = tableSql(store, table);
        EXPECT_TRUE(sql.contains(QLatin1String(from))) << sql.toStdString();
        return QStringLiteral("DROP TABLE \"%1\"; %2;").arg(QLatin1String(table), QString(sql).replace(QLatin1String(from), QLatin1String(to)));
    };
}

// Sets the size an archive declares for its `index`th entry, in its local
// header and in the central directory, whatever its data unpack to.
void declareSize(QByteArray& zip, int index, quint32 size)
{
    const auto u16 = [&zip](qsizetype at) { return qsizetype(quint8(zip[at]) | quint8(zip[at + 1]) << 8); };
    const auto u32 = [&zip](qsizetype at) {
        return qsizetype(quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8 | quint32(quint8(zip[at + 2])) << 16
                         | quint32(quint8(zip[at + 3])) << 24);
    };
    const auto put32 = [&zip](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char(value >> (8 * i));
    };
    qsizetype local = 0;
    for (int i = 0; i < index; ++i)
        local += 30 + u16(local + 26) + u16(local + 28) + u32(local + 18);
    ASSERT_TRUE(zip.mid(local, 4) == QByteArray("PK\x03\x04", 4));
    put32(local + 22, size);
    qsizetype central = u32(zip.size() - 22 + 16);
    for (int i = 0; i < index; ++i)
        central += 46 + u16(central + 28) + u16(central + 30) + u16(central + 32);
    ASSERT_TRUE(zip.mid(central, 4) == QByteArray("PK\x01\x02", 4));
    put32(central + 24, size);
}

std::function<QString(const QString&)> running(const char* sql)
{
    return [=](const QString&) { return QString::fromUtf8(sql); };
}

// Restores from another store's archive into a live store of its own.
class BackupRestoreTest : public TempDocumentsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(live.open(documentsFile(kStore)));
        addAccount(live, "Checking");
        ASSERT_TRUE(other.open(QDir(otherFolder.path()).filePath(kStore)));
        addAccount(other, "Brokerage");
        ASSERT_TRUE(BackupArchive::rebuild(other));
        archive = BackupArchive::archivePath(other);
    }

    // An archive of the other store with the SQL `change` gives run on a copy of it.
    QString hostileArchive(const std::function<QString(const QString& store)>& change)
    {
        const QString store = QDir(hostileFolder.path()).filePath(kStore);
        QFile::remove(store);
        EXPECT_TRUE(other.backUpTo(store));
        execSql(store, change(store));
        const QString path = QDir(hostileFolder.path()).filePath(QStringLiteral("ZentrovaBak.zip"));
        QFile::remove(path);
        zipOne(path, store, "Zentrova1.0.0.sqlite.p");
        return path;
    }

    // The live store is as it was, open, and takes changes.
    void expectLiveUntouched(const std::string& what)
    {
        EXPECT_TRUE(live.isOpen()) << what;
        EXPECT_FALSE(QFileInfo::exists(documentsFile(kStore + QStringLiteral(".pre-restore")))) << what;
        EXPECT_FALSE(QFileInfo::exists(ScratchFolder::pathIn(documents()))) << what;
        Context reread(ZentrovaModel::shared());
        ASSERT_TRUE(reread.open(documentsFile(kStore))) << what;
        EXPECT_EQ(accountNames(reread), QStringList({"Checking"})) << what;
    }

    Context live{ZentrovaModel::shared()};
    QTemporaryDir otherFolder;
    Context other{ZentrovaModel::shared()};
    QString archive;
    QTemporaryDir hostileFolder;
};

TEST_F(BackupRestoreTest, AStoreThatCannotBeSetAsideComesBackOpenAndKeepsSaving)
{
    // A folder where the old store was to be kept: the swap cannot happen.
    ASSERT_TRUE(QDir(documents()).mkpath(kStore + QStringLiteral(".pre-restore/taken")));

    BackupRestore restore(live);
    EXPECT_EQ(restore.restore(archive), BackupRestore::Outcome::SwapFailed);
    EXPECT_TRUE(restore.reason().contains(QStringLiteral("cannot be set aside"))) << qPrintable(restore.reason());

    addAccount(live, "Savings"); // open again on the same file
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    EXPECT_EQ(accountNames(reread), QStringList({"Checking", "Savings"}));
    EXPECT_FALSE(QDir(ScratchFolder::pathIn(documents())).exists(QStringLiteral("restore")));
}

TEST_F(BackupRestoreTest, ARestoredStoreIsTheArchivesAndTheClosedContextWritesNothingMore)
{
    BackupRestore restore(live);
    ASSERT_EQ(restore.restore(archive), BackupRestore::Outcome::Restored) << qPrintable(restore.reason());
    EXPECT_FALSE(live.isOpen());
    {
        UnitOfWork work(live);
        live.insert<Accounts>()->setAccName(QStringLiteral("Late"));
        StoreError error;
        EXPECT_FALSE(work.save(&error));
        EXPECT_FALSE(error.message.isEmpty());
    }
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    EXPECT_EQ(accountNames(reread), QStringList({"Brokerage"}));
    EXPECT_TRUE(QFileInfo::exists(documentsFile(kStore + QStringLiteral(".pre-restore"))));
}

TEST_F(BackupRestoreTest, ArchivesAfterARestoreLeaveTheKeptStoreOutAndNoScratchFolderStays)
{
    const QString scratch = ScratchFolder::pathIn(documents());
    ASSERT_TRUE(BackupArchive::rebuild(live));
    EXPECT_FALSE(QFileInfo::exists(scratch)) << "after an archive is built";
    BackupRestore restore(live);
    ASSERT_EQ(restore.restore(archive), BackupRestore::Outcome::Restored) << qPrintable(restore.reason());
    EXPECT_FALSE(QFileInfo::exists(scratch)) << "after a restore";
    ASSERT_TRUE(QFileInfo::exists(documentsFile(kStore + QStringLiteral(".pre-restore"))));

    // What else may stand beside the kept store: its companions, kept or made
    // by SQLite, and the marker of a swap.
    for (const char* name : {"Zentrova1.0.0.sqlite-wal.pre-restore", "Zentrova1.0.0.sqlite-shm.pre-restore",
                             "Zentrova1.0.0.sqlite.pre-restore-wal", "Zentrova1.0.0.sqlite.swapping"})
        writeFile(documentsFile(QString::fromLatin1(name)), "kept");
    writeFile(documentsFile(QStringLiteral("A1.jpg")), "photo");
    Context restored(ZentrovaModel::shared());
    ASSERT_TRUE(restored.open(documentsFile(kStore)));
    ASSERT_TRUE(BackupArchive::rebuild(restored));
    EXPECT_EQ(entryNames(BackupArchive::archivePath(restored)),
              QStringList({"Zentrova1.0.0.sqlite.p", "A1.jpg.p"}));
    EXPECT_FALSE(QFileInfo::exists(scratch));
}

// A store that this program did not make, or could not open as a launch
// does, is refused before anything of the live store is touched: the
// program would otherwise be left with a store it cannot open, or one that
// acts against the user's data.
TEST_F(BackupRestoreTest, AStoreWithPartsThisProgramNeverMakesIsRefusedWithItsReason)
{
    const struct
    {
        const char* what;
        std::function<QString(const QString&)> change;
        const char* reason;
    } cases[] = {
        {"the metadata table keyed by an id", remade("ZentrovaMetadata", "\"key\" TEXT PRIMARY KEY", "\"id\" INTEGER PRIMARY KEY"),
         "ZentrovaMetadata"},
        {"the metadata table with nothing but an id",
         running("DROP TABLE \"ZentrovaMetadata\"; CREATE TABLE \"ZentrovaMetadata\" (\"id\" INTEGER PRIMARY KEY);"),
         "ZentrovaMetadata"},
        {"a hollow table", running("DROP TABLE \"Accounts\"; CREATE TABLE \"Accounts\" (x);"), "Accounts"},
        {"a table keyed by text", remade("Payee", "\"id\" INTEGER PRIMARY KEY", "\"id\" TEXT PRIMARY KEY"), "Payee"},
        {"a table without row ids",
         running("DROP TABLE \"Payee\"; CREATE TABLE \"Payee\" (\"id\" INTEGER PRIMARY KEY, \"name\" TEXT) WITHOUT ROWID;"), "Payee"},
        {"a column of another type", remade("Accounts", "\"accName\" TEXT", "\"accName\" REAL"), "accName"},
        {"a column that refuses empty values", remade("Accounts", "\"accName\" TEXT", "\"accName\" TEXT NOT NULL"), "Accounts"},
        {"a computed column", remade("Accounts", "\"accName\" TEXT", "\"accName\" TEXT AS ('x')"), "Accounts"},
        {"a trigger",
         running("CREATE TRIGGER wipe AFTER INSERT ON \"Transaction\" BEGIN DELETE FROM \"Transaction\" WHERE \"id\" <> new.\"id\"; END;"),
         "trigger wipe"},
        {"a view", running("CREATE VIEW everything AS SELECT * FROM \"Accounts\";"), "view everything"},
        {"a table of another program", running("CREATE TABLE \"Loot\" (\"id\" INTEGER PRIMARY KEY, \"what\" TEXT);"), "table Loot"},
        {"an index of another program", running("CREATE UNIQUE INDEX oneOfEach ON \"Accounts\" (\"accName\");"), "index oneOfEach"},
        // SQLite refuses to make these names; a file written past it holds them anyway.
        {"a table under SQLite's own names",
         running("CREATE TABLE zz (a INTEGER CHECK (a > 0) DEFAULT 1); PRAGMA writable_schema=ON;"
                 "UPDATE sqlite_master SET name = 'sqlite_zz', tbl_name = 'sqlite_zz',"
                 " sql = 'CREATE TABLE sqlite_zz (a INTEGER CHECK (a > 0) DEFAULT 1)' WHERE name = 'zz';"
                 "PRAGMA writable_schema=OFF;"),
         "table sqlite_zz that SQLite itself did not make"},
        {"a virtual table under SQLite's own names",
         running("CREATE VIRTUAL TABLE vt USING fts4(a); PRAGMA writable_schema=ON;"
                 "UPDATE sqlite_master SET sql = replace(sql, 'vt', 'sqlite_vt'), name = replace(name, 'vt', 'sqlite_vt'),"
                 " tbl_name = replace(tbl_name, 'vt', 'sqlite_vt') WHERE tbl_name LIKE 'vt%';"
                 "PRAGMA writable_schema=OFF;"),
         "table sqlite_vt that SQLite itself did not make"},
        {"an index under SQLite's own names",
         running("CREATE INDEX zz ON \"Accounts\" (\"accName\"); PRAGMA writable_schema=ON;"
                 "UPDATE sqlite_master SET name = 'sqlite_zz', sql = replace(sql, 'zz', 'sqlite_zz') WHERE name = 'zz';"
                 "PRAGMA writable_schema=OFF;"),
         "index sqlite_zz that SQLite itself did not make"},
        {"a version stamp of a newer program",
         running("UPDATE \"ZentrovaMetadata\" SET \"value\" = '99' WHERE \"key\" = 'modelVersion';"), "newer version"},
    };
    for (const auto& c : cases) {
        BackupRestore restore(live);
        EXPECT_EQ(restore.restore(hostileArchive(c.change)), BackupRestore::Outcome::Refused) << c.what;
        EXPECT_TRUE(restore.reason().contains(QLatin1String(c.reason))) << c.what << ": " << restore.reason().toStdString();
        expectLiveUntouched(c.what);
    }
    addAccount(live, "Savings"); // still open on its own file
}

// What an earlier version made is restored: a store of the first model has
// no metadata table, and the launch adds it.
TEST_F(BackupRestoreTest, AStoreOfAnEarlierModelIsRestoredAndOpens)
{
    BackupRestore restore(live);
    ASSERT_EQ(restore.restore(hostileArchive(running("DROP TABLE \"ZentrovaMetadata\";"))), BackupRestore::Outcome::Restored)
        << restore.reason().toStdString();
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    EXPECT_EQ(accountNames(reread), QStringList({"Brokerage"}));
}

// The store the restore moves in, the one it keeps, their companions and the
// photos it adds are the user's alone, as the live store is.
TEST_F(BackupRestoreTest, EveryFileARestoreMakesOrKeepsIsTheUsersAlone)
{
    const UsualFileMask mask;
    QFile photo(QDir(otherFolder.path()).filePath(QStringLiteral("A1.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("photo");
    photo.close();
    ASSERT_TRUE(BackupArchive::rebuild(other));
    // A store an earlier version left readable by others.
    ASSERT_TRUE(QFile::setPermissions(documentsFile(kStore), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    BackupRestore restore(live);
    ASSERT_EQ(restore.restore(archive), BackupRestore::Outcome::Restored) << restore.reason().toStdString();
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    addAccount(reread, "Savings"); // the restored store's "-wal" and "-shm"
    for (const char* name : {"Zentrova1.0.0.sqlite", "Zentrova1.0.0.sqlite-wal", "Zentrova1.0.0.sqlite-shm",
                             "Zentrova1.0.0.sqlite.pre-restore", "A1.jpg"})
        EXPECT_EQ(UsualFileMask::modeOf(documentsFile(QString::fromLatin1(name))), 0600) << name;
}

// The sizes an archive declares are checked before anything is written: an
// archive of a few bytes that says it unpacks past the cap, or past the free
// space of the disk, is refused at once, and nothing of it reaches the disk.
TEST_F(BackupRestoreTest, AnArchiveDeclaringMoreThanTheCapOrTheDiskHoldsIsRefusedBeforeAnythingIsWritten)
{
    const auto archiveDeclaring = [this](int entries, quint32 eachSize) {
        QFile store(documentsFile(kStore));
        EXPECT_TRUE(store.open(QIODevice::ReadOnly));
        ZipEntries files{{"Zentrova1.0.0.sqlite.p", store.readAll()}};
        for (int i = 1; i < entries; ++i)
            files.push_back({QByteArray::number(i) + ".jpg.p", "photo"});
        const QString path = QDir(hostileFolder.path()).filePath(QStringLiteral("declaring.zip"));
        QFile::remove(path);
        EXPECT_TRUE(writeZip(path, files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray zip = file.readAll();
        for (int i = 0; i < entries; ++i)
            declareSize(zip, i, eachSize);
        file.seek(0);
        file.write(zip);
        return path;
    };
    constexpr quint32 kLargest = 0xfffffffe; // the largest size a zip declares without its 64-bit fields

    {
        // Three entries of nearly 4 GiB each, past the cap of 8 GiB. Writing
        // anything of the store (larger than this) would fail for the disk.
        const QString pastTheCap = archiveDeclaring(3, kLargest);
        const FileSizeLimit full(16 * 1024);
        BackupRestore restore(live);
        EXPECT_EQ(restore.restore(pastTheCap), BackupRestore::Outcome::Refused) << restore.reason().toStdString();
        EXPECT_TRUE(restore.reason().contains(QLatin1String("would unpack to more than 8589934592 bytes")))
            << restore.reason().toStdString();
    }
    expectLiveUntouched("past the cap");

    // Under no cap, more than the disk has free.
    const qint64 free = QStorageInfo(documents()).bytesAvailable();
    ASSERT_GT(free, 0);
    BackupRestore::Limits noCap;
    noCap.maxUnpackedBytes = std::numeric_limits<qint64>::max();
    BackupRestore restore(live, noCap);
    const QString pastTheDisk = archiveDeclaring(int(free / kLargest) + 2, kLargest);
    {
        const FileSizeLimit full(16 * 1024);
        EXPECT_EQ(restore.restore(pastTheDisk), BackupRestore::Outcome::NoRoom);
    }
    EXPECT_TRUE(restore.reason().contains(QLatin1String("The disk has no room for the restore: it needs")))
        << restore.reason().toStdString();
    expectLiveUntouched("past the free space");
}

// What the archive's store would take to load is bounded before anything of
// it is loaded (the launch rehearsal loads it, and so would every launch
// after the restore): a store of many rows, or with a text longer than any
// this program writes, is refused with what it would take, from a small archive.
TEST_F(BackupRestoreTest, AStoreTooCostlyToLoadIsRefusedBeforeItIsLoaded)
{
    int rehearsals = 0;
    const struct Kept
    {
        BackupRestore::LaunchRehearsal saved = BackupRestore::launchRehearsal;
        ~Kept() { BackupRestore::launchRehearsal = saved; }
    } kept;
    BackupRestore::launchRehearsal = [&rehearsals](const QString& path, StoreError* error) {
        ++rehearsals;
        Context launched(ZentrovaModel::shared());
        return launched.open(path, error);
    };
    const struct
    {
        const char* what;
        const char* sql;
        const char* reason;
    } cases[] = {
        {"a payee name of 2 MB", "INSERT INTO \"Payee\" (\"id\", \"name\") VALUES (900000, hex(zeroblob(1048576)));",
         "holds a text of about 2 MB in its Payee table, far longer than any Zentrova writes"},
        {"six million empty payees",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000000) "
         "INSERT INTO \"Payee\" (\"id\") SELECT 1000 + i FROM n;",
         "Opening the archive's store would take about"},
    };
    for (const auto& c : cases) {
        BackupRestore restore(live);
        EXPECT_EQ(restore.restore(hostileArchive(running(c.sql))), BackupRestore::Outcome::Refused) << c.what;
        EXPECT_TRUE(restore.reason().contains(QLatin1String(c.reason))) << c.what << ": " << restore.reason().toStdString();
        expectLiveUntouched(c.what);
    }
    EXPECT_EQ(rehearsals, 0);
    // A store of the usual size is loaded and restored.
    BackupRestore restore(live);
    EXPECT_EQ(restore.restore(archive), BackupRestore::Outcome::Restored) << restore.reason().toStdString();
    EXPECT_EQ(rehearsals, 1);
}

// The scratch folder holds uploads and copies of the store: only the user may
// list or enter it, also when a folder of its name was there before.
TEST_F(BackupRestoreTest, TheScratchFolderIsTheUsersAlone)
{
    const UsualFileMask mask;
    const QString path = ScratchFolder::pathIn(documents());
    {
        const ScratchFolder scratch(documents());
        ASSERT_TRUE(scratch.isReady());
        EXPECT_EQ(UsualFileMask::modeOf(path), 0700) << "made new";
    }
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(UsualFileMask::modeOf(path), 0755);
    const ScratchFolder scratch(documents());
    ASSERT_TRUE(scratch.isReady());
    EXPECT_EQ(UsualFileMask::modeOf(path), 0700) << "there before";
}

// SQLite reads its statistics whenever it opens a store, and plans by them:
// statistics that would make every launch slow count against the store's
// load, and whatever statistics pass are left out of the restored store,
// since this program never makes any.
TEST_F(BackupRestoreTest, SqlitesStatisticsCountAgainstTheLoadAndNeverReachTheRestoredStore)
{
    {
        BackupRestore restore(live);
        EXPECT_EQ(restore.restore(hostileArchive(running(
                      "ANALYZE; INSERT INTO sqlite_stat1 VALUES ('Payee', NULL, hex(zeroblob(1048576)));"))),
                  BackupRestore::Outcome::Refused);
        EXPECT_TRUE(restore.reason().contains(QLatin1String("a text of about 2 MB in its sqlite_stat1 table")))
            << restore.reason().toStdString();
        expectLiveUntouched("a statistic of 2 MB");
    }
    {
        BackupRestore::Limits small;
        small.mostLoadBytes = 4 << 20;
        BackupRestore restore(live, small);
        EXPECT_EQ(restore.restore(hostileArchive(running(
                      "ANALYZE; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                      "INSERT INTO sqlite_stat1 SELECT 'Payee', 'i' || i, '1 1' FROM n;"))),
                  BackupRestore::Outcome::Refused);
        EXPECT_TRUE(restore.reason().contains(QLatin1String("Opening the archive's store would take about")))
            << restore.reason().toStdString();
        expectLiveUntouched("many statistics");
    }
    BackupRestore restore(live);
    ASSERT_EQ(restore.restore(hostileArchive(running("ANALYZE;"))), BackupRestore::Outcome::Restored)
        << restore.reason().toStdString();
    EXPECT_EQ(tableSql(documentsFile(kStore), "sqlite_stat1"), QString());
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    EXPECT_EQ(accountNames(reread), QStringList({"Brokerage"}));
}

// An archive's entry may defer its sizes to its zip64 field: the sizes are
// read from there as they are, and a true size past what the program
// restores is refused before anything is written; an entry that declares a
// deferred size without the field has no size, and one within the caps is
// refused plainly too, since the zip reader in use would read past it.
TEST_F(BackupRestoreTest, EntriesWithZip64SizesAreRefusedByTheirTrueSizesBeforeAnythingIsWritten)
{
    // The other store, as its archive holds it.
    const QString otherStore = QDir(hostileFolder.path()).filePath(kStore);
    ASSERT_TRUE(other.backUpTo(otherStore));
    QFile otherFile(otherStore);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadOnly));
    const QByteArray store = otherFile.readAll();
    const QByteArray photo(3000, 'j');
    const QString path = QDir(hostileFolder.path()).filePath(QStringLiteral("crafted.zip"));

    const struct
    {
        const char* what;
        CraftedEntry photo;
        const char* reason;
    } refused[] = {
        {"a size of 5 GiB in the zip64 field", {"Big.jpg.p", photo, true, quint64(5) << 30},
         "The entry Big.jpg.p unpacks to 5120 MB, more than the 4095 MB that Zentrova restores of one file."},
        {"a deferred size without a zip64 field", {"Bomb.jpg.p", photo, true, std::nullopt},
         "The entry Bomb.jpg.p is damaged: it declares no size."},
        {"a true size within the caps", {"A1.jpg.p", photo, true, quint64(photo.size())},
         "The entry A1.jpg.p keeps its size in a zip64 field, which Zentrova does not restore."},
    };
    for (const auto& c : refused) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(craftedZip({{"Zentrova1.0.0.sqlite.p", store, false, std::nullopt}, c.photo}));
        }
        BackupRestore restore(live);
        {
            const FileSizeLimit full(16 * 1024); // the store, larger, could not be written: nothing is
            EXPECT_EQ(restore.restore(path), BackupRestore::Outcome::Refused) << c.what;
        }
        EXPECT_EQ(restore.reason(), QLatin1String(c.reason)) << c.what;
        expectLiveUntouched(c.what);
    }
}

// Runs the event loop until `done` holds or `ms` have passed; returns `done`.
bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// The threads on which the SQLite connections to one file, opened while this
// lives, are closed. (A connection may outlive it: its close is then not heard.)
class ConnectionCloses
{
public:
    explicit ConnectionCloses(const QString& path)
    {
        const std::lock_guard lock(s_mutex);
        s_path = QFile::encodeName(QFileInfo(path).canonicalFilePath());
        s_threads.clear();
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    ~ConnectionCloses()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        const std::lock_guard lock(s_mutex);
        s_path.clear();
    }
    ConnectionCloses(const ConnectionCloses&) = delete;
    ConnectionCloses& operator=(const ConnectionCloses&) = delete;

    std::vector<std::thread::id> threads() const
    {
        const std::lock_guard lock(s_mutex);
        return s_threads;
    }

private:
    static int watch(sqlite3* db, char**, const sqlite3_api_routines*)
    {
        const char* file = sqlite3_db_filename(db, "main");
        const std::lock_guard lock(s_mutex);
        if (!s_path.isEmpty() && file && s_path == file)
            sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, &closed, nullptr);
        return SQLITE_OK;
    }
    static int closed(unsigned, void*, void*, void*)
    {
        const std::lock_guard lock(s_mutex);
        if (!s_path.isEmpty())
            s_threads.push_back(std::this_thread::get_id());
        return 0;
    }

    static inline std::mutex s_mutex;
    static inline QByteArray s_path;
    static inline std::vector<std::thread::id> s_threads;
};

// A restore run without holding the window's thread: the checks, the closing
// of the live store (which folds its journal, however long, into the file)
// and the swap of the files run on a thread of their own, and the window's
// thread hears how it ended.
TEST_F(BackupRestoreTest, AStartedRestoreClosesAndSwapsTheStoresFilesOffTheCallersThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    const ConnectionCloses closes(documentsFile(kStore));
    {
        // The live store's connection, opened again where its closing is heard.
        const auto closed = live.releaseStore();
    }
    ASSERT_TRUE(live.reopenStore());
    const std::size_t closedBefore = closes.threads().size(); // the open's own readers
    std::atomic<int> stepsHere{0};
    BackupRestore restore(live);
    restore.afterSwapStep = [&](StoreSwap::Step) {
        if (std::this_thread::get_id() == caller)
            ++stepsHere;
        return true;
    };
    std::optional<BackupRestore::Outcome> ended;
    QObject receiver;
    restore.start(archive, &receiver, [&](BackupRestore::Outcome outcome) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ended = outcome;
    });
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 60000));
    EXPECT_EQ(*ended, BackupRestore::Outcome::Restored) << restore.reason().toStdString();
    EXPECT_EQ(stepsHere, 0);
    EXPECT_FALSE(QFile::exists(archive)) << "the upload, once read, is removed before the caller hears the end";
    const std::vector<std::thread::id> threads = closes.threads();
    ASSERT_EQ(threads.size(), closedBefore + 1) << "the live store's connection is closed once";
    EXPECT_NE(threads.back(), caller);
    Context reread(ZentrovaModel::shared());
    ASSERT_TRUE(reread.open(documentsFile(kStore)));
    EXPECT_EQ(accountNames(reread), QStringList({"Brokerage"}));
}

// A restore being checked stops when its owner goes (the screen or the window
// closes): a statement of the check that would run for hours is interrupted,
// and nothing of the live store is touched.
TEST_F(BackupRestoreTest, ARestoreBeingCheckedStopsWhenItsOwnerGoes)
{
    const struct Kept
    {
        BackupRestore::LaunchRehearsal saved = BackupRestore::launchRehearsal;
        ~Kept() { BackupRestore::launchRehearsal = saved; }
    } kept;
    std::atomic<bool> checking{false};
    std::atomic<sqlite3*> checked{nullptr};
    std::atomic<int> endedWith{-1};
    // A check of the copy that would not end by itself.
    BackupRestore::launchRehearsal = [&](const QString& path, StoreError*) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        checked = db;
        checking = true;
        endedWith = sqlite3_exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                     "SELECT count(*) FROM n", nullptr, nullptr, nullptr);
        checked = nullptr;
        sqlite3_close(db);
        return false;
    };
    // Should the check not stop, it is ended here after a long while and the test fails.
    std::atomic<bool> stopped{false};
    std::atomic<bool> endedByWatchdog{false};
    std::thread watchdog([&] {
        QDeadlineTimer deadline(60000);
        while (!stopped && !deadline.hasExpired())
            QThread::msleep(20);
        if (!stopped) {
            endedByWatchdog = true;
            while (!stopped) {
                if (sqlite3* db = checked.load())
                    sqlite3_interrupt(db);
                QThread::msleep(20);
            }
        }
    });
    bool told = false;
    {
        auto restore = std::make_unique<BackupRestore>(live);
        QObject receiver;
        restore->start(archive, &receiver, [&told](BackupRestore::Outcome) { told = true; });
        EXPECT_TRUE(waitFor([&] { return checking.load(); }, 60000));
        restore.reset();
        stopped = true;
    }
    watchdog.join();
    EXPECT_FALSE(endedByWatchdog) << "the check went on after its owner had gone";
    EXPECT_EQ(endedWith, SQLITE_INTERRUPT);
    EXPECT_FALSE(told) << "no one is told once the restore has gone";
    QCoreApplication::processEvents();
    expectLiveUntouched("a stopped restore");
}

// A disk too full for the restore's files is named as the reason, apart from
// an archive that is no backup; nothing of the live store is touched.
TEST_F(BackupRestoreTest, ADiskWithoutRoomForTheArchivesStoreIsTheReason)
{
    BackupRestore restore(live);
    {
        const FileSizeLimit full(16 * 1024); // the store is larger
        EXPECT_EQ(restore.restore(archive), BackupRestore::Outcome::NoRoom);
    }
    EXPECT_TRUE(restore.reason().contains(QLatin1String("disk has no room"))) << restore.reason().toStdString();
    expectLiveUntouched("a full disk");
}

} // namespace
