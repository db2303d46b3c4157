// A new store's rows, the launch repairs and the data migrations.
#include "MaintenanceFixture.h"

#include "model/AccountType.h"
#include "model/ApplicationDBVersion.h"

#include <QStringList>

namespace {

// Gives the tests the launch steps as two calls: launch() caches the version stamp and then runs
// the repairs and the first migration, and dailyRecalculation() runs the second migration unless
// the cached stamp is already 1.0.2. The order matters, because the second step decides by what
// the first one cached and not by the stored row. The tests fill a store with seeded, damaged or
// old rows, run these steps, and compare the rows and the stamp, in several cases again after
// reopening.
class SeedingTest : public MaintenanceTest
{
protected:
    // Expects exactly one row of that name, so a duplicate made by a repair fails here as well as
    // a missing one. With no row the result is null. The check is an EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    Category* named(const char* name) const
    {
        const QList<Category*> rows = c->fetch<Category>(
            [name](const Category* x) { return x->categoryName() == QString::fromUtf8(name); });
        EXPECT_EQ(rows.size(), 1) << name;
        return rows.value(0);
    }

    int countNamed(const char* name) const
    {
        return c->count<Category>([name](const Category* x) { return x->categoryName() == QString::fromUtf8(name); });
    }

    // Adds a row on each call and replaces none, so two calls leave two stamps in the store.
    void stamp(const char* version) { c->insert<ApplicationDBVersion>()->setVersionNumber(QString::fromLatin1(version)); }

    // Reads the first stored stamp, so at least one must exist. This is the row itself;
    // zvnc.dbVersionStr() is the copy cached at launch, and the two differ between the migrations.
    QString version() const { return c->fetch<ApplicationDBVersion>().value(0)->versionNumber(); }

    // The repairs and the first migration, in the order of every launch after
    // the first, with the stamp read before them as the launch does.
    void launch()
    {
        zvnc.setDBVerString(*c);
        inAction([&] { zvdc->CheckCategoryErrorIcon(); });
        inAction([&] { zvdc->CheckAccountTypeErrorName(); });
        inAction([&] { zvdc->AddCategory_V100ToV101(); });
        inAction([&] { zvdc->autoGenCategoryDataRelationShip(); });
        inAction([&] { zvdc->CheckErrorCategoryBudgetRelation(); });
        inAction([&] { zvdc->CheckErrorBudget(); });
    }

    // The part of the daily recalculation that finishes the migrations.
    void dailyRecalculation()
    {
        // On a 1.0.0 store the cached string still says 1.0.0 here although the row has moved to
        // 1.0.1. The test is therefore for anything but the final version, not for 1.0.1.
        if (zvnc.dbVersionStr() != QLatin1String("1.0.2"))
            inAction([&] { zvdc->autoReCountBudgetRollover_V101ToV102(); });
    }

    void seedPhoneStore()
    {
        settings(false);
        // With the final version stamped from the start, dailyRecalculation() passes over its
        // migration.
        stamp("1.0.2");
        saveOrFail(*c);
        inAction([&] { zvdc->initializeAccountType(); });
        inAction([&] { zvdc->initializeCategory(); });
    }
};

} // namespace

TEST_F(SeedingTest, NewPhoneStoreHasTheDefaultTypesAndCategories)
{
    seedPhoneStore();
    EXPECT_FALSE(c->hasChanges());
    // The rows below are read from the reopened store, not from the objects that the seeding left
    // in memory.
    reopen();

    QStringList types;
    for (const AccountType* t : c->fetch<AccountType>()) {
        types << t->typeName() + QLatin1Char('=') + t->iconName();
        EXPECT_TRUE(t->isDefault());
    }
    // One joined string checks the number, the order and the icons of the types together.
    EXPECT_EQ(types.join(QLatin1Char(',')),
              QStringLiteral("Asset=asset.png,Cash=cash.png,Checking=checking.png,Credit Card=credit-card.png,"
                             "Debit Card=Debt.png,Investing/Retirement=investing.png,Loan=loan.png,Savings=Saving.png"));

    const QList<Category*> categories = c->fetch<Category>();
    ASSERT_EQ(categories.size(), 48);
    EXPECT_EQ(categories.first()->categoryName(), QStringLiteral("Auto"));
    EXPECT_EQ(categories.last()->categoryName(), QStringLiteral("Utilities: Water"));
    const QStringList incomes = {QStringLiteral("Bonus"), QStringLiteral("Salary"), QStringLiteral("Savings Deposit")};
    for (const Category* x : categories) {
        EXPECT_TRUE(x->isSystemRecord()) << x->categoryName().toStdString();
        EXPECT_FALSE(x->hasBudget());
        EXPECT_EQ(x->isDefault(), x->categoryName() == QLatin1String("Not Sure"));
        if (x->categoryName() == QLatin1String("Not Sure"))
            continue;
        EXPECT_EQ(x->categoryType(), incomes.contains(x->categoryName()) ? QStringLiteral("INCOME") : QStringLiteral("EXPENSE"))
            << x->categoryName().toStdString();
    }
    const Category* notSure = named("Not Sure");
    // The type is set but empty. QString() compares equal to an empty string as well as to a null
    // one, so hasValue() is what tells this state from the tablet's, where the type was never set.
    EXPECT_TRUE(notSure->hasValue(Category::Attr::categoryType));
    EXPECT_EQ(notSure->categoryType(), QString());
    EXPECT_EQ(notSure->iconName(), QStringLiteral("uncategorized.png"));
    EXPECT_EQ(named("Utilities: Gas& Electric")->iconName(), QStringLiteral("utility_gas.png"));
}

TEST_F(SeedingTest, TabletLeavesTheDefaultCategoryWithoutType)
{
    inAction([&] { zvdc->initializeCategory_IPAD(); });
    reopen();
    EXPECT_EQ(countOf<Category>(), 48);
    EXPECT_FALSE(named("Not Sure")->hasValue(Category::Attr::categoryType));
    EXPECT_TRUE(named("Not Sure")->isDefault());
}

TEST_F(SeedingTest, SeededStoreNeedsNoRepair)
{
    seedPhoneStore();
    launch();
    dailyRecalculation();
    EXPECT_FALSE(c->hasChanges());
    // Still 48, so the relationship step found no parent category to add to the seeded list.
    EXPECT_EQ(countOf<Category>(), 48);
    EXPECT_EQ(version(), QStringLiteral("1.0.2"));
}

TEST_F(SeedingTest, RepairsMendTheSeededRowsOnly)
{
    category(QStringLiteral("Cash"))->setIconName(QStringLiteral("cash.png"));
    category(QStringLiteral("Loan"))->setIconName(QStringLiteral("loan.png"));
    category(QStringLiteral("Loan"))->setIconName(QStringLiteral("my-loan.png")); // two: the user's own
    AccountType* debit = c->insert<AccountType>();
    debit->setTypeName(QStringLiteral("Debt"));
    debit->setIconName(QStringLiteral("Debt.png"));
    // Neither "Tax" nor "Hobby" exists yet. The launch has to create one parent from the two Tax
    // children and one from the Hobby child.
    category(QStringLiteral("Tax: State"));
    category(QStringLiteral("Tax: Fed"));
    category(QStringLiteral("Hobby: Golf"), "INCOME");
    // Marked as having a budget though no budget is made for it, so the mark must be cleared.
    Category* flagged = category(QStringLiteral("Dining"));
    flagged->setHasBudget(true);
    BudgetTemplate* orphan = budget(nullptr, 100, "Monthly", "2015-01-01");

    launch();

    EXPECT_EQ(named("Cash")->iconName(), QStringLiteral("category_cash.png"));
    EXPECT_EQ(c->count<Category>([](const Category* x) { return x->iconName() == QLatin1String("category_loan.png"); }), 0);
    EXPECT_EQ(debit->typeName(), QStringLiteral("Debit Card"));
    const Category* tax = named("Tax");
    // Tax is a known default and gets its own icon and the system mark. Hobby is not, so it gets
    // the general icon, no mark, and the INCOME type of its child.
    EXPECT_EQ(tax->iconName(), QStringLiteral("tax-fed.png"));
    EXPECT_TRUE(tax->isSystemRecord());
    EXPECT_EQ(tax->categoryType(), QStringLiteral("EXPENSE"));
    const Category* hobby = named("Hobby");
    EXPECT_EQ(hobby->iconName(), QStringLiteral("uncategorized.png"));
    EXPECT_FALSE(hobby->isSystemRecord());
    EXPECT_FALSE(hobby->isDefault());
    EXPECT_EQ(hobby->categoryType(), QStringLiteral("INCOME"));
    EXPECT_FALSE(flagged->hasBudget());
    EXPECT_TRUE(orphan->isDeleted());
    EXPECT_FALSE(c->hasChanges());

    // The parents exist by now, so a second launch must not add them again.
    const int categories = countOf<Category>();
    launch();
    EXPECT_EQ(countOf<Category>(), categories);
    EXPECT_FALSE(c->hasChanges());
}

// A store of the first version meets a launch (1.0.0 to 1.0.1) and then a
// daily recalculation (1.0.1 to 1.0.2); later launches leave it alone.
TEST_F(SeedingTest, OldStoreIsMigratedTwice)
{
    stamp("1.0.0");
    category(QStringLiteral("House Hold"));
    category(QStringLiteral("Utilities"));
    Category* dining = category(QStringLiteral("Dining"));
    BudgetTemplate* b = budget(dining, 100, "Monthly", "2015-01-01");
    period(b, "2015-01-01", "2015-01-31");
    period(b, "2015-02-01", "2015-02-28")->setRolloverAmount(999); // stale
    expense(30, "2015-01-10 12:00:00", dining);
    saveOrFail(*c);

    launch();
    EXPECT_EQ(version(), QStringLiteral("1.0.1"));
    EXPECT_EQ(countNamed("House Hold"), 1);
    const Category* gasAndElectric = named("Utilities: Gas& Electric");
    EXPECT_EQ(gasAndElectric->categoryType(), QStringLiteral("EXPENSE"));
    EXPECT_EQ(gasAndElectric->iconName(), QStringLiteral("utility_gas.png"));
    EXPECT_TRUE(gasAndElectric->isSystemRecord());
    EXPECT_EQ(countNamed("Utilities"), 1);
    EXPECT_EQ(zvnc.dbVersionStr(), QStringLiteral("1.0.0")); // read before the migration

    dailyRecalculation();
    EXPECT_EQ(version(), QStringLiteral("1.0.2"));
    EXPECT_EQ(zvnc.dbVersionStr(), QStringLiteral("1.0.2"));
    // January's budget of 100 less its expense of 30 leaves 70 to carry over, which replaces the
    // 999 put into February.
    EXPECT_EQ(periodsOf(b).at(1)->rolloverAmount(), 70);
    EXPECT_FALSE(c->hasChanges());

    reopen();
    // This launch caches 1.0.2, so the daily step after it has nothing to migrate.
    launch();
    dailyRecalculation();
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(version(), QStringLiteral("1.0.2"));
    // The three categories made above and the added "Utilities: Gas& Electric".
    EXPECT_EQ(countOf<Category>(), 4);
}

TEST_F(SeedingTest, SeveralStampsBlockTheMigrations)
{
    stamp("1.0.0");
    stamp("1.0.1");
    launch();
    // Called directly, past the version check in dailyRecalculation(), so it is the migration
    // itself that has to decline.
    inAction([&] { zvdc->autoReCountBudgetRollover_V101ToV102(); });
    EXPECT_EQ(countOf<Category>(), 0);
    // Counted over the stamps, because version() would look at the first row alone.
    EXPECT_EQ(c->count<ApplicationDBVersion>([](const ApplicationDBVersion* v) {
                  return v->versionNumber() == QLatin1String("1.0.2");
              }),
              0);
}
