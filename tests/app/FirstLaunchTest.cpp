// The first launch is one unit of work: the settings row, the account types and
// the categories reach the store together or not at all, and a store that an
// earlier program left half set up gets what it lacks, once.
#include "PhoneShellFixture.h"
#include "RefusedWrites.h"
#include "SavedAction.h"
#include "model/AccountType.h"
#include "model/ApplicationDBVersion.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"

namespace {

class FirstLaunchTest : public PhoneShellTest
{
protected:
    QString storeFile() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }

    // What a store set up in full holds, read from the file.
    void expectSetUpOnce()
    {
        EXPECT_EQ(countInFile<Setting>(), 1);
        EXPECT_EQ(countInFile<ApplicationDBVersion>(), 1);
        EXPECT_EQ(countInFile<AccountType>(), 8);
        EXPECT_EQ(countInFile<Category>(), 48);
        EXPECT_EQ(countInFile<Category>(FetchTemplates::fetchDefaultCategory()), 1) << "one \"Not Sure\"";
    }

    // A store written by another program: `seed` makes its rows.
    void prepareStore(const std::function<void(Context&, ZVDataBaseModifyClass&)>& seed)
    {
        Context earlier(ZentrovaModel::shared());
        ASSERT_TRUE(earlier.open(storeFile()));
        earlier.allowChangesOutsideScope(true);
        ZVNormalClass zvnc;
        ZVDataBaseModifyClass zvdc(earlier, zvnc);
        ASSERT_TRUE(runAsAction(earlier, [&] { seed(earlier, zvdc); }));
    }
};

} // namespace

TEST_F(FirstLaunchTest, AFirstLaunchWhoseSaveFailsLeavesAStoreTheNextLaunchCompletes)
{
    prepareStore([](Context&, ZVDataBaseModifyClass&) {}); // the empty file, tables made
    // The launch ends before its last rows are written, as a killed one would.
    refuseNewRows(storeFile(), QStringLiteral("Category"), true);
    launch();
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->title(), QStringLiteral("Not Saved"));
    EXPECT_EQ(countInFile<Setting>(), 0);
    EXPECT_EQ(countInFile<AccountType>(), 0);
    EXPECT_EQ(countInFile<Category>(), 0);
    EXPECT_FALSE(context().hasChanges()) << "nothing left for a later save";
    quit();

    refuseNewRows(storeFile(), QStringLiteral("Category"), false);
    launch();
    expectSetUpOnce();
    launch();
    expectSetUpOnce();
}

TEST_F(FirstLaunchTest, AHalfSeededStoreGetsOnlyWhatItLacks)
{
    struct Case
    {
        const char* name;
        bool settings, accountTypes, categories;
    };
    const Case cases[] = {
        {"settings and account types, no categories", true, true, false},
        {"settings and categories, no account types", true, false, true},
        {"data without a settings row", false, true, true},
        {"account types only", false, true, false},
    };
    for (const Case& k : cases) {
        prepareStore([&k](Context& context, ZVDataBaseModifyClass& zvdc) {
            if (k.settings) {
                context.insert<Setting>()->setCurrency(QStringLiteral("$ - US Dollar"));
                context.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.2"));
            }
            if (k.accountTypes)
                zvdc.initializeAccountType();
            if (k.categories)
                zvdc.initializeCategory();
        });
        launch();
        EXPECT_EQ(countInFile<Setting>(), 1) << k.name;
        EXPECT_EQ(countInFile<AccountType>(), 8) << k.name;
        EXPECT_EQ(countInFile<Category>(), 48) << k.name;
        EXPECT_EQ(countInFile<Category>(FetchTemplates::fetchDefaultCategory()), 1) << k.name;
        launch();
        EXPECT_EQ(countInFile<AccountType>(), 8) << k.name << ": once";
        EXPECT_EQ(countInFile<Category>(), 48) << k.name << ": once";
        quit();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(storeFile() + QLatin1String(suffix));
    }
}
