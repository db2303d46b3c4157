// Deletions that remove or adjust the records depending on the deleted one.
#include "MaintenanceFixture.h"

#include "model/Payee.h"

using ::testing::ElementsAre;

namespace {

// Deletes transactions, budget transfers, accounts, categories and budgets through zvdc and checks
// the records that hung on them. Splits shrink or dissolve, bills lose payments, and the rollover
// of the budgets concerned is counted again, a parent category's included. Where budgets matter, a
// test first recounts them to get a figure with the record in place, then deletes inside an action
// and compares. Deleted objects are still asked for isDeleted() while the context is open; after
// reopen() the tests fetch records anew from c instead of using the pointers they held.
class CascadeDeletesTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        wallet = account(QStringLiteral("Wallet"));
        autoCat = category(QStringLiteral("Auto"));
        // The name's prefix makes this a child of Auto, so spending on it counts in both budgets.
        gas = category(QStringLiteral("Auto: Gas"));
        dining = category(QStringLiteral("Dining"));
    }

    // Builds a split: a parent without a category that holds the total, and one expense per part
    // on the same date and account, linked to it. Tests pick parts from childTransactions() by
    // their place in this list.
    Transaction* splitOf(std::initializer_list<std::pair<double, Category*>> parts)
    {
        double total = 0;
        for (const auto& part : parts)
            total += part.first;
        Transaction* parent = expense(total, "2015-01-10 12:00:00", nullptr, wallet);
        for (const auto& part : parts)
            expense(part.first, "2015-01-10 12:00:00", part.second, wallet)->setParTransaction(parent);
        return parent;
    }

    // A bill paid by the given payments.
    BillRule* billPaidBy(std::initializer_list<Transaction*> payments)
    {
        BillRule* bill = c->insert<BillRule>();
        bill->setAmountDue(100);
        // Added up as plain doubles, so amountPaid can be a hair off whole cents; the bill test in
        // whole cents relies on that.
        double paid = 0;
        for (Transaction* t : payments) {
            t->setBillItem(bill);
            paid += t->amount();
        }
        bill->setAmountPaid(paid);
        bill->setHasPaid(true);
        bill->setPaidDate(at("2015-01-10 12:00:00"));
        return bill;
    }

    // A monthly budget of January and February with rollover.
    BudgetTemplate* twoMonthBudget(Category* cat, double amount)
    {
        BudgetTemplate* b = budget(cat, amount, "Monthly", "2015-01-01");
        period(b, "2015-01-01", "2015-01-31");
        period(b, "2015-02-01", "2015-02-28");
        inAction([&] { zvdc->ReCountBudgetRollover(b); });
        return b;
    }

    // Only January's money moves this figure: its amount, less spending and transfers given, plus
    // transfers received. at(1) needs a budget that has both periods.
    double februaryRollover(const BudgetTemplate* b) const { return periodsOf(b).at(1)->rolloverAmount(); }

    Accounts* wallet = nullptr;
    Category* autoCat = nullptr;
    Category* gas = nullptr;
    Category* dining = nullptr;
};

} // namespace

TEST_F(CascadeDeletesTest, SplitLosesItsPartsOneByOne)
{
    Transaction* parent = splitOf({{30, gas}, {20, dining}, {10, autoCat}});
    // A copy, because the parent's own collection shrinks as parts are deleted.
    const QList<Transaction*> parts = parent->childTransactions().toList();
    saveOrFail(*c);

    inAction([&] { zvdc->deleteTransactionRel(parts[2]); });
    EXPECT_EQ(parent->amount(), 50);
    EXPECT_EQ(parent->childTransactions().size(), 2);

    // The first deletion left 60 - 10 = 50 and two parts. With this one gone a single part would
    // remain, so the parent is deleted and the last part stands as an expense of its own.
    inAction([&] { zvdc->deleteTransactionRel(parts[1]); });
    EXPECT_TRUE(parent->isDeleted());
    EXPECT_EQ(parts[0]->parTransaction(), nullptr);
    EXPECT_EQ(parts[0]->amount(), 30);
    EXPECT_EQ(parts[0]->category(), gas);
    EXPECT_EQ(parts[0]->expenseAccount(), wallet);
    EXPECT_FALSE(c->hasChanges());

    reopen();
    ASSERT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(c->fetch<Transaction>().first()->amount(), 30);
}

TEST_F(CascadeDeletesTest, DeletingASplitDeletesItsParts)
{
    Transaction* parent = splitOf({{30, gas}, {20, dining}});
    expense(5, "2015-01-11 12:00:00", dining, wallet);
    inAction([&] { zvdc->deleteTransactionRel(parent); });
    EXPECT_EQ(countOf<Transaction>(), 1);
}

TEST_F(CascadeDeletesTest, BillIsPaidLessWhenAPaymentGoes)
{
    Transaction* first = expense(40, "2015-01-10 12:00:00", dining, wallet);
    Transaction* second = expense(60, "2015-01-12 12:00:00", dining, wallet);
    BillRule* bill = billPaidBy({first, second});

    inAction([&] { zvdc->deleteTransactionRel(second); });
    EXPECT_EQ(bill->amountPaid(), 40);
    EXPECT_TRUE(bill->hasPaid());

    // With the last payment gone the paid fields are cleared, not set to 0: amountPaid has no
    // value and paidDate is invalid.
    inAction([&] { zvdc->deleteTransactionRel(first); });
    EXPECT_FALSE(bill->hasPaid());
    EXPECT_FALSE(bill->hasValue(BillRule::Attr::amountPaid));
    EXPECT_FALSE(bill->paidDate().isValid());
    EXPECT_TRUE(bill->transaction().isEmpty());
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(CascadeDeletesTest, BillIsPaidLessInWholeCents)
{
    // 10.10 + 20.20 is 30.299999999999997 in binary; less 20.20 it is 10.10.
    Transaction* first = expense(10.10, "2015-01-10 12:00:00", dining, wallet);
    Transaction* second = expense(20.20, "2015-01-12 12:00:00", dining, wallet);
    BillRule* bill = billPaidBy({first, second});
    inAction([&] { zvdc->deleteTransactionRel(second); });
    // Compared exactly, so the remainder has to come out as the double nearest 10.10.
    EXPECT_EQ(bill->amountPaid(), 10.10);
    EXPECT_TRUE(bill->hasPaid());

    // Paid 0.10 + 0.20 (0.30000000000000004), then the 0.30 goes: what is left
    // is nothing, not a sliver that still reads as paid.
    Transaction* payment = expense(0.3, "2015-01-10 12:00:00", dining, wallet);
    // Stays on the bill when the other payment goes, so that the bill does not simply run out of
    // payments and the remainder itself has to come out as 0.
    Transaction* nothing = expense(0, "2015-01-12 12:00:00", dining, wallet);
    BillRule* tenths = billPaidBy({payment, nothing});
    tenths->setAmountPaid(0.1 + 0.2);
    inAction([&] { zvdc->deleteTransactionRel(payment); });
    EXPECT_EQ(tenths->amountPaid(), 0);
    EXPECT_FALSE(tenths->hasPaid());
}

TEST_F(CascadeDeletesTest, SplitLosesAPartInWholeCents)
{
    Transaction* parent = splitOf({{10.10, gas}, {20.20, dining}, {0.3, autoCat}});
    parent->setAmount(10.10 + 20.20 + 0.3);
    // Two parts stay, so the split is kept and only its amount changes.
    inAction([&] { zvdc->deleteTransactionRel(parent->childTransactions().at(2)); });
    EXPECT_EQ(parent->amount(), 30.30);
}

TEST_F(CascadeDeletesTest, DeletingAChildCategoryExpenseRecountsBothBudgets)
{
    BudgetTemplate* parentBudget = twoMonthBudget(autoCat, 100);
    BudgetTemplate* childBudget = twoMonthBudget(gas, 50);
    Transaction* fuel = expense(30, "2015-01-10 12:00:00", gas, wallet);
    inAction([&] { zvdc->ReCountBudgetRollover(parentBudget); });
    inAction([&] { zvdc->ReCountBudgetRollover(childBudget); });
    // An expense on the child counts in the parent's budget too: 100 - 30 = 70. The child's own
    // figure falls to 50 - 30 = 20.
    EXPECT_EQ(februaryRollover(parentBudget), 70);

    inAction([&] { zvdc->deleteTransactionRel(fuel); });

    EXPECT_EQ(februaryRollover(parentBudget), 100);
    EXPECT_EQ(februaryRollover(childBudget), 50);
    reopen();
    EXPECT_EQ(countOf<Transaction>(), 0);
}

// The editor turning a split into a transfer removes the parts and keeps the
// transaction it is saving.
TEST_F(CascadeDeletesTest, RemovingSplitPartsKeepsTheParent)
{
    BudgetTemplate* diningBudget = twoMonthBudget(dining, 100);
    Transaction* parent = splitOf({{30, gas}, {20, dining}});
    // The bill hangs on the dining part, its only payment, so removing the parts has to mark it
    // unpaid.
    BillRule* bill = billPaidBy({parent->childTransactions().at(1)});
    inAction([&] { zvdc->ReCountBudgetRollover(diningBudget); });
    EXPECT_EQ(februaryRollover(diningBudget), 80);

    inAction([&] { zvdc->deleteChildTransactionRel(parent); });

    EXPECT_FALSE(parent->isDeleted());
    // Unlike deleting a part by itself, this leaves the parent's amount as it was.
    EXPECT_EQ(parent->amount(), 50);
    EXPECT_TRUE(parent->childTransactions().isEmpty());
    EXPECT_FALSE(bill->hasPaid());
    EXPECT_EQ(februaryRollover(diningBudget), 100);
    reopen();
    ASSERT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(c->fetch<Transaction>().first()->amount(), 50);
}

TEST_F(CascadeDeletesTest, DeletingABudgetTransferRecountsBothSidesAndSaves)
{
    BudgetTemplate* giver = twoMonthBudget(autoCat, 100);
    BudgetTemplate* taker = twoMonthBudget(dining, 100);
    BudgetTransfer* move = transfer(periodsOf(giver).at(0), periodsOf(taker).at(0), 25);
    inAction([&] { zvdc->ReCountBudgetRollover(giver); });
    inAction([&] { zvdc->ReCountBudgetRollover(taker); });
    EXPECT_EQ(februaryRollover(giver), 75);
    EXPECT_EQ(februaryRollover(taker), 125);
    saveOrFail(*c);

    inAction([&] { zvdc->deleteTransferRel(move); });

    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    EXPECT_FALSE(c->hasChanges());
    reopen();
    // Read from the store again: each budget carries January's full 100 into February, so neither
    // the giver's 75 nor the taker's 125 was left behind.
    for (const BudgetTemplate* b : c->fetch<BudgetTemplate>())
        EXPECT_THAT(rolloversOf(b), ElementsAre(0.0, 100.0));
}

TEST_F(CascadeDeletesTest, DeletingAnAccountDeletesItsTransactionsAndBillsToPay)
{
    Accounts* bank = account(QStringLiteral("Bank"));
    BudgetTemplate* parentBudget = twoMonthBudget(autoCat, 100);
    BudgetTemplate* childBudget = twoMonthBudget(gas, 100);
    Transaction* fuel = expense(40, "2015-01-10 12:00:00", gas, wallet);
    Transaction* fromBank = expense(60, "2015-01-12 12:00:00", gas, bank);
    // Paid from both accounts: losing the wallet's 40 leaves it paid with 60.
    BillRule* shared = billPaidBy({fuel, fromBank});
    BillRule* onlyFromWallet = billPaidBy({expense(30, "2015-01-13 12:00:00", dining, wallet)});
    // Its account to pay from is the bank, so it outlives the wallet and only loses its payment.
    onlyFromWallet->setFromAccount(bank);
    BillRule* toPayFromWallet = c->insert<BillRule>();
    toPayFromWallet->setFromAccount(wallet);
    // A bill goes with the account it is paid from, not with the one it pays into.
    BillRule* toPayIntoWallet = c->insert<BillRule>();
    toPayIntoWallet->setToAccount(wallet);
    splitOf({{30, gas}, {20, dining}});
    Transaction* move = transaction("transfer", 200, "2015-01-15 12:00:00", nullptr, wallet);
    move->setIncomeAccount(bank);
    income(500, "2015-01-20 12:00:00", category(QStringLiteral("Salary"), "INCOME"), wallet);
    inAction([&] { zvdc->ReCountBudgetRollover(parentBudget); });
    inAction([&] { zvdc->ReCountBudgetRollover(childBudget); });
    saveOrFail(*c);

    inAction([&] { zvdc->deleteAccountRel(wallet); });

    EXPECT_TRUE(wallet->isDeleted());
    ASSERT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(c->fetch<Transaction>().first(), fromBank);
    EXPECT_EQ(shared->amountPaid(), 60);
    EXPECT_TRUE(shared->hasPaid());
    EXPECT_FALSE(onlyFromWallet->hasPaid());
    EXPECT_FALSE(onlyFromWallet->hasValue(BillRule::Attr::amountPaid));
    EXPECT_FALSE(onlyFromWallet->paidDate().isValid());
    EXPECT_TRUE(toPayFromWallet->isDeleted());
    EXPECT_FALSE(toPayIntoWallet->isDeleted());
    // Before, 40 + 60 + 30 on gas had overspent January by 30. Only the bank's 60 is left, so 100
    // - 60 = 40 is carried, in the parent's budget as well.
    EXPECT_EQ(februaryRollover(parentBudget), 40);
    EXPECT_EQ(februaryRollover(childBudget), 40);
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(CascadeDeletesTest, DeletingACategoryDeletesItsTransactionsBillsAndBudget)
{
    Category* child = category(QStringLiteral("Auto: Service"));
    BudgetTemplate* parentBudget = twoMonthBudget(autoCat, 100);
    BudgetTemplate* gasBudget = twoMonthBudget(gas, 100);
    BudgetTemplate* diningBudget = twoMonthBudget(dining, 100);
    transfer(periodsOf(gasBudget).at(0), periodsOf(diningBudget).at(0), 25);
    expense(40, "2015-01-10 12:00:00", gas, wallet);
    Transaction* parent = splitOf({{30, gas}, {20, dining}});
    const Transaction* diningPart = parent->childTransactions().at(1);
    BillRule* gasBill = c->insert<BillRule>();
    gasBill->setCategory(gas);
    Payee* station = c->insert<Payee>();
    station->setCategory(gas);
    inAction([&] { zvdc->ReCountBudgetRollover(parentBudget); });
    inAction([&] { zvdc->ReCountBudgetRollover(diningBudget); });
    // 100 less the 40 and 30 spent on gas. The 25 moved out of the child's budget does not count
    // in the parent's.
    EXPECT_EQ(februaryRollover(parentBudget), 30);
    // 100 plus 25 received, less the dining part of 20; once the transfer is gone this becomes 80.
    EXPECT_EQ(februaryRollover(diningBudget), 105);

    inAction([&] { zvdc->deleteCategoryAndDeleteRel(gas); });

    EXPECT_TRUE(gas->isDeleted());
    EXPECT_TRUE(gasBudget->isDeleted());
    EXPECT_TRUE(gasBill->isDeleted());
    // Six periods less the two of the gas budget.
    EXPECT_EQ(countOf<BudgetItem>(), 4);
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    // The split dissolves into its dining part.
    EXPECT_TRUE(parent->isDeleted());
    ASSERT_EQ(countOf<Transaction>(), 1);
    EXPECT_EQ(c->fetch<Transaction>().first(), diningPart);
    EXPECT_EQ(diningPart->parTransaction(), nullptr);
    EXPECT_FALSE(child->isDeleted());
    EXPECT_FALSE(station->isDeleted());
    EXPECT_EQ(februaryRollover(parentBudget), 100);
    EXPECT_EQ(februaryRollover(diningBudget), 80);
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(CascadeDeletesTest, TheDefaultCategoryIsNeverDeleted)
{
    Category* notSure = category(QStringLiteral("Not Sure"));
    notSure->setIsDefault(true);
    Transaction* filed = expense(10, "2015-01-10 12:00:00", notSure, wallet);
    saveOrFail(*c);

    // Refused as a whole: the category's transaction stays too, and nothing is left to save.
    inAction([&] { zvdc->deleteCategoryAndDeleteRel(notSure); });
    EXPECT_FALSE(notSure->isDeleted());
    EXPECT_FALSE(filed->isDeleted());
    EXPECT_FALSE(c->hasChanges());
}

TEST_F(CascadeDeletesTest, DeletingAParentCategoryLeavesItsChildren)
{
    inAction([&] { zvdc->deleteCategoryAndDeleteRel(autoCat); });
    EXPECT_FALSE(gas->isDeleted());
    // The next launch gives the child its parent back.
    inAction([&] { zvdc->autoGenCategoryDataRelationShip(); });
    // The missing parent is made again from the name of its child, and only once.
    EXPECT_EQ(c->count<Category>([](const Category* x) { return x->categoryName() == QLatin1String("Auto"); }), 1);
}

TEST_F(CascadeDeletesTest, DeletingABudgetRemovesTheTransfersItReceived)
{
    BudgetTemplate* giver = twoMonthBudget(autoCat, 100);
    BudgetTemplate* taker = twoMonthBudget(dining, 100);
    BudgetItem* giverJan = periodsOf(giver).at(0);
    transfer(giverJan, periodsOf(taker).at(0), 25);
    inAction([&] { zvdc->ReCountBudgetRollover(giver); });
    EXPECT_EQ(februaryRollover(giver), 75);

    inAction([&] { zvdc->deleteBudgetRel(taker); });

    EXPECT_TRUE(taker->isDeleted());
    // The category outlives its budget, so its flag and its link are both reset.
    EXPECT_FALSE(dining->hasBudget());
    EXPECT_EQ(dining->budgetTemplate(), nullptr);
    EXPECT_TRUE(giverJan->fromTransfer().isEmpty());
    EXPECT_EQ(countOf<BudgetItem>(), 2);
    // The giver has its 25 back without the test asking for a recount.
    EXPECT_EQ(februaryRollover(giver), 100);
    EXPECT_FALSE(c->hasChanges());
}
