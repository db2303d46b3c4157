// A restore swaps the store's files; the program may die at any step of it.
// The next launch must find the user's data whole, old or new, never a new
// empty store.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PhoneShellFixture.h"
#include "model/Accounts.h"
#include "services/BackupArchive.h"
#include "services/StoreSwap.h"
#include "store/UnitOfWork.h"

namespace {

using Step = StoreSwap::Step;
const QStringList kOldAccounts{QStringLiteral("Checking"), QStringLiteral("Savings")};
const QStringList kNewAccounts{QStringLiteral("Brokerage")};

void addAccount(Context& context, const QString& name)
{
    UnitOfWork work(context);
    context.insert<Accounts>()->setAccName(name);
    ASSERT_TRUE(work.save());
}

class InterruptedRestoreTest : public PhoneShellTest
{
protected:
    void SetUp() override
    {
        PhoneShellTest::SetUp();
        writeOldStore();
        writeNewStore();
    }

    // The live store as a running program leaves it: "Savings" is only in its
    // "-wal", which must stay with the store it belongs to.
    void writeOldStore()
    {
        const QString side = m_side.filePath(QStringLiteral("Zentrova1.0.0.sqlite"));
        {
            Context earlier(ZentrovaModel::shared());
            ASSERT_TRUE(earlier.open(side));
            addAccount(earlier, kOldAccounts.at(0));
        }
        Context running(ZentrovaModel::shared());
        ASSERT_TRUE(running.open(side));
        addAccount(running, kOldAccounts.at(1));
        for (const char* companion : {"", "-wal", "-shm"})
            ASSERT_TRUE(QFile::copy(side + QLatin1String(companion), storePath() + QLatin1String(companion)));
        ASSERT_GT(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0);
    }

    // The store a restore has checked, staged in the scratch folder.
    void writeNewStore()
    {
        const QString staging = QDir(BackupArchive::scratchFolder(documents())).filePath(QStringLiteral("restore"));
        ASSERT_TRUE(QDir().mkpath(staging));
        newStore = QDir(staging).filePath(QStringLiteral("Zentrova1.0.0.sqlite"));
        Context other(ZentrovaModel::shared());
        ASSERT_TRUE(other.open(newStore));
        addAccount(other, kNewAccounts.at(0));
    }

    QStringList launchedAccounts()
    {
        launch();
        QStringList names;
        for (Accounts* account : context().fetch<Accounts>(nullptr, sortBy(&Accounts::accName)))
            names << account->accName();
        return names;
    }

    QStringList documentFiles() const
    {
        return QDir(documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QString newStore;

private:
    QTemporaryDir m_side;
};

class InterruptedSwapTest : public InterruptedRestoreTest,
                            public ::testing::WithParamInterface<std::pair<Step, const char*>>
{
};

TEST_P(InterruptedSwapTest, TheNextLaunchFindsTheOldOrTheNewDataWhole)
{
    const Step diesAfter = GetParam().first;
    StoreSwap swap(storePath());
    swap.afterStep = [diesAfter](Step step) { return step != diesAfter; };
    swap.swapIn(newStore);

    const bool newStoreWasIn = diesAfter == Step::NewStoreMovedIn || diesAfter == Step::MarkerRemoved;
    EXPECT_EQ(launchedAccounts(), newStoreWasIn ? kNewAccounts : kOldAccounts);
    const QStringList files = documentFiles();
    EXPECT_FALSE(files.contains(QStringLiteral("Zentrova1.0.0.sqlite.swapping")));
    EXPECT_FALSE(files.contains(QString::fromLatin1(BackupArchive::kScratchFolder)));
    EXPECT_EQ(files.contains(QStringLiteral("Zentrova1.0.0.sqlite.pre-restore")), newStoreWasIn);

    // And the launch after that finds the same.
    quit();
    EXPECT_EQ(launchedAccounts(), newStoreWasIn ? kNewAccounts : kOldAccounts);
}

const std::pair<Step, const char*> kSteps[] = {
    {Step::KeptFilesRemoved, "KeptFilesRemoved"}, {Step::MarkerWritten, "MarkerWritten"},
    {Step::WalSetAside, "WalSetAside"},           {Step::ShmSetAside, "ShmSetAside"},
    {Step::StoreSetAside, "StoreSetAside"},       {Step::NewStoreMovedIn, "NewStoreMovedIn"},
    {Step::MarkerRemoved, "MarkerRemoved"},
};

INSTANTIATE_TEST_SUITE_P(DiesAfter, InterruptedSwapTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.second); });

TEST_F(InterruptedRestoreTest, AKeptStoreWithoutALiveOneIsBroughtBackRatherThanANewStoreMade)
{
    // What a restore of an earlier version left when it died between its renames.
    for (const char* companion : {"", "-wal", "-shm"}) {
        const QString live = storePath() + QLatin1String(companion);
        ASSERT_TRUE(QFile::rename(live, StoreSwap::keptPath(live)));
    }
    EXPECT_EQ(launchedAccounts(), kOldAccounts);
}

} // namespace
