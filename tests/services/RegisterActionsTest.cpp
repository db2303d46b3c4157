// A register's row actions: cleared toggle, duplicate and delete, each saved
// whole or not at all by the action around it, and refused outside one.
#include "MaintenanceFixture.h"

#include <QFile>
#include <QFileInfo>

#include "RefusedWrites.h"
#include "model/Payee.h"
#include "services/RegisterActions.h"

using ::testing::SizeIs;

namespace {

// The clock stands at 20 June 2015 for every test here, which decides how many occurrences of a
// recurring row are due.
class RegisterActionsTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        setNow("2015-06-20 12:00:00");
        wallet = account(QStringLiteral("Wallet"));
        dining = category(QStringLiteral("Dining"));
        // Built last, since it takes the context and zvdc that the base SetUp prepares.
        actions = std::make_unique<RegisterActions>(*c, *zvdc, QFileInfo(storePath()).absolutePath());
    }

    // The copy, duplicated and saved as one action; none when the save failed.
    Transaction* duplicated(Transaction* source, StoreError* error = nullptr)
    {
        // The pointer is set inside the action, before the save is decided. It is handed out only
        // when the action succeeds, because after a failure it would point to a row that was taken
        // back.
        Transaction* copy = nullptr;
        return runAsAction(*c, [&] { copy = actions->duplicate(source); }, error) ? copy : nullptr;
    }

    Accounts* wallet = nullptr;
    Category* dining = nullptr;
    std::unique_ptr<RegisterActions> actions;
};

// The row is saved first, so the toggle is the only change the action has to write.
TEST_F(RegisterActionsTest, ClearedToggleIsSaved)
{
    Transaction* t = expense(5, "2015-06-01", dining, wallet);
    saveOrFail(*c);
    ASSERT_TRUE(runAsAction(*c, [&] { actions->setCleared(t, true); }));
    EXPECT_TRUE(t->isClear());
    EXPECT_FALSE(c->hasChanges());
}

// The copy keeps the source's date and does not take today's. Only a source without notes gives a
// copy noted "copy"; the last check shows that existing notes pass over unchanged.
TEST_F(RegisterActionsTest, DuplicateCopiesTheRowAndNamesAMemolessCopy)
{
    Transaction* t = expense(12.5, "2015-06-01 08:30:00", dining, wallet);
    Payee* deli = c->insert<Payee>();
    deli->setName(QStringLiteral("Deli"));
    t->setPayee(deli);
    t->setIsClear(true);
    saveOrFail(*c);

    Transaction* copy = duplicated(t);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, t);
    EXPECT_EQ(copy->dateTime(), t->dateTime());
    EXPECT_DOUBLE_EQ(copy->amount(), 12.5);
    EXPECT_EQ(copy->notes(), QStringLiteral("copy"));
    EXPECT_EQ(copy->transactionType(), QStringLiteral("expense"));
    EXPECT_EQ(copy->expenseAccount(), wallet);
    EXPECT_EQ(copy->payee(), deli);
    EXPECT_EQ(copy->category(), dining);
    EXPECT_TRUE(copy->isClear());
    EXPECT_EQ(copy->recurringType(), QStringLiteral("No Recurring"));
    EXPECT_FALSE(c->hasChanges());

    t->setNotes(QStringLiteral("lunch"));
    EXPECT_EQ(duplicated(t)->notes(), QStringLiteral("lunch"));
}

// Three rows, the parent and its two parts, become six. The source parts were never marked
// cleared, so the flag on the new ones comes from duplicating. The parts keep their order, which
// is why the first one is in Dining.
TEST_F(RegisterActionsTest, DuplicateOfASplitCopiesEveryPartClearedAndNotRecurring)
{
    Transaction* parent = expense(100, "2015-06-01", nullptr, wallet);
    Category* gas = category(QStringLiteral("Gas"));
    Transaction* a = expense(60, "2015-06-01", dining, wallet);
    Transaction* b = expense(40, "2015-06-01", gas, wallet);
    a->setParTransaction(parent);
    b->setParTransaction(parent);
    saveOrFail(*c);

    Transaction* copy = duplicated(parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->category(), nullptr);
    ASSERT_THAT(copy->childTransactions().toList(), SizeIs(2));
    for (Transaction* part : copy->childTransactions()) {
        EXPECT_TRUE(part->isClear());
        EXPECT_EQ(part->recurringType(), QStringLiteral("No Recurring"));
        EXPECT_EQ(part->expenseAccount(), wallet);
        EXPECT_NE(part, a);
        EXPECT_NE(part, b);
    }
    EXPECT_EQ(copy->childTransactions().at(0)->category(), dining);
    // Duplicating leaves this mark on the category of a copied part.
    EXPECT_EQ(dining->others(), QStringLiteral("HASUSE"));
    EXPECT_EQ(c->count<Transaction>(), 6);
}

// The duplicate is a monthly rule too and is run at once. It leaves copies for 1 April and 1 May
// and moves to 1 June itself, which makes three new rows.
TEST_F(RegisterActionsTest, DuplicateOfARecurringRowGetsItsDueCopies)
{
    Transaction* rent = expense(500, "2015-04-01 09:00:00", dining, wallet);
    rent->setRecurringType(QStringLiteral("Monthly"));
    saveOrFail(*c);
    const int before = c->count<Transaction>();
    ASSERT_TRUE(duplicated(rent));
    // The copy starts in April: May and June are due by June 20th.
    EXPECT_EQ(c->count<Transaction>(), before + 3);
}

// The expense lies in May, and its effect shows in June's rollover: 50 - 20 = 30 before, 50 - 40 =
// 10 once the duplicate counts as well. The recount belongs to the same action, so nothing is left
// unsaved.
TEST_F(RegisterActionsTest, DuplicateRecountsTheBudgetItCountsIn)
{
    BudgetTemplate* diningBudget = budget(dining, 50, "Monthly", "2015-05-01");
    period(diningBudget, "2015-05-01", "2015-05-31");
    BudgetItem* june = period(diningBudget, "2015-06-01", "2015-06-30");
    Transaction* t = expense(20, "2015-05-10", dining, wallet);
    inAction([&] { zvdc->ReCountBudgetRollover(diningBudget); });
    saveOrFail(*c);
    ASSERT_DOUBLE_EQ(june->rolloverAmount(), 30);

    ASSERT_TRUE(duplicated(t));
    EXPECT_DOUBLE_EQ(june->rolloverAmount(), 10);
    EXPECT_FALSE(c->hasChanges());
}

// Each row needs a file of its own, so that replacing or removing one photo cannot touch the other
// row's. The new name has 36 characters, the length of a UUID written with hyphens, and reading
// the file back shows that the contents were copied too.
TEST_F(RegisterActionsTest, DuplicateGivesThePhotoAFileOfItsOwn)
{
    const QString photo = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
    QFile file(actions->photoPath(photo));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg");
    file.close();
    Transaction* t = expense(5, "2015-06-01", dining, wallet);
    t->setPhotoName(photo);
    saveOrFail(*c);

    Transaction* copy = duplicated(t);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->photoName(), photo);
    EXPECT_EQ(copy->photoName().size(), 36);
    QFile copied(actions->photoPath(copy->photoName()));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("jpeg"));
}

TEST_F(RegisterActionsTest, ARefusedDuplicateLeavesNothing)
{
    Transaction* t = expense(5, "2015-06-01", dining, wallet);
    saveOrFail(*c);
    // Set only after the source row is saved, as that row would be refused as well.
    refuseNewTransactions(storePath(), true);
    StoreError error;
    EXPECT_EQ(duplicated(t, &error), nullptr);
    EXPECT_FALSE(error.message.isEmpty());
    // The failed action must take its insert back: the source is the only row, and no change waits
    // for a later save.
    EXPECT_EQ(c->count<Transaction>(), 1);
    EXPECT_FALSE(c->hasChanges());
}

// Only the parent is handed over, yet its part must go with it and not stay behind as a row
// without a parent.
TEST_F(RegisterActionsTest, DeleteTakesTheRowWithItsParts)
{
    Transaction* parent = expense(100, "2015-06-01", nullptr, wallet);
    expense(100, "2015-06-01", dining, wallet)->setParTransaction(parent);
    saveOrFail(*c);
    ASSERT_TRUE(runAsAction(*c, [&] { actions->remove(parent); }));
    EXPECT_EQ(c->count<Transaction>(), 0);
    EXPECT_FALSE(c->hasChanges());
}

// Each of the three calls counts as one refusal, duplicate included, although it would have set
// many fields. The row stays uncleared and undeleted, and nothing is left pending that a later
// save could write.
TEST_F(RegisterActionsTest, OutsideAnActionEveryRowActionIsRefused)
{
    Transaction* t = expense(5, "2015-06-01", dining, wallet);
    saveOrFail(*c);
    actions->setCleared(t, true);
    EXPECT_EQ(actions->duplicate(t), nullptr);
    actions->remove(t);
    EXPECT_EQ(c->changesOutsideScope(), 3);
    EXPECT_FALSE(t->isClear());
    EXPECT_FALSE(t->isDeleted());
    EXPECT_EQ(c->count<Transaction>(), 1);
    EXPECT_FALSE(c->hasChanges());
}

} // namespace
