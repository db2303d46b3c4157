#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
