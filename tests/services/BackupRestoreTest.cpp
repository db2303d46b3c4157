#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include "TempDocuments.h"
#include "model/Accounts.h"
#include "model/ZentrovaModel.h"
#include "services/BackupArchive.h"
#include "services/BackupRestore.h"
#include "store/Context.h"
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

    Context live{ZentrovaModel::shared()};
    QTemporaryDir otherFolder;
    Context other{ZentrovaModel::shared()};
    QString archive;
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
    EXPECT_FALSE(QDir(BackupArchive::scratchFolder(documents())).exists(QStringLiteral("restore")));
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
    const QString scratch = BackupArchive::scratchFolder(documents());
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

} // namespace
