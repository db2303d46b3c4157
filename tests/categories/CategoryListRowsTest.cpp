/*
 * Exercises the row model behind the settings lists without a window: how saved categories become
 * parent, child and single rows, and what a removal takes with it. SetUp() saves seven categories
 * and rebuilds the rows, so the tests can address rows by position. After a removal they read the
 * rows again with no rebuild of their own, then check the store.
 */
#include <gtest/gtest.h>

#include "categories/CategoryFixture.h"
#include "RefusedWrites.h"
#include "categories/CategoryListRows.h"

class CategoryListRowsTest : public CategoryTest
{
protected:
    void SetUp() override
    {
        CategoryTest::SetUp();
        autoCat = category(QStringLiteral("Auto"), QStringLiteral("EXPENSE"), true);
        // A stored name carries its parent before ": ", so this one is a child of "Auto", while
        // "Auto Loan" shares only the first letters.
        gas = category(QStringLiteral("Auto: Gas"), QStringLiteral("EXPENSE"), true);
        service = category(QStringLiteral("Auto: Service"));
        loan = category(QStringLiteral("Auto Loan"));
        loanFee = category(QStringLiteral("Auto Loan: Fee"));
        dining = category(QStringLiteral("Dining"));
        // The empty type puts this category in both the expense and the income rows.
        notSure = category(QStringLiteral("Not Sure"), QString(), true);
        saveAll();
        // The rows were constructed with the fixture, before these categories existed, so they are
        // built again once the ledger is saved.
        rows.rebuild();
    }

    QStringList shown() const
    {
        QStringList lines;
        for (const CategoryCount& row : rows.shown())
            lines.append(QStringLiteral("%1 %2").arg(row.pcType).arg(row.cateName));
        return lines;
    }

    CategoryListRows rows{session};
    Category *autoCat, *gas, *service, *loan, *loanFee, *dining, *notSure;
};

// Removing the parent row takes its children, a split part and a paid bill
// the way a transaction's deletion does, in one save; the look-alike parent
// "Auto Loan" and its child stay.
TEST_F(CategoryListRowsTest, RemovingAParentRowTakesItsChildrenWithTheirTransactionsAndBills)
{
    EXPECT_EQ(shown(), QStringList({"1 Auto", "2 - Gas", "2 - Service", "1 Auto Loan", "2 - Fee", "3 Dining",
                                    "3 Not Sure"}));
    // One split of 50 has a part of 30 under a removed category and a part of 20 under one that
    // stays.
    Transaction* split = expense(50, nullptr);
    Transaction* gasPart = expense(30, gas);
    Transaction* diningPart = expense(20, dining);
    gasPart->setParTransaction(split);
    diningPart->setParTransaction(split);
    Transaction* payment = expense(40, service);
    BillRule* bill = context.insert<BillRule>();
    bill->setAmountDue(40);
    bill->setAmountPaid(40);
    bill->setHasPaid(true);
    bill->setCategory(gas);
    payment->setBillItem(bill);
    Transaction* loanPayment = expense(70, loanFee);
    saveAll();
    rows.rebuild();

    EXPECT_EQ(rows.removalQuestion(0), QStringLiteral("Delete Auto will cause to also delete all its transactions, "
                                                      "sub-categories ,related bills and budgets."));
    // Dining has no children, so its question leaves out the sub-categories.
    EXPECT_EQ(rows.removalQuestion(5), QStringLiteral("Delete Dining will cause to also delete all its "
                                                      "transactions, related bills and budgets."));
    ASSERT_TRUE(rows.remove(0));

    EXPECT_FALSE(context.hasChanges());
    EXPECT_TRUE(rows.needReflsh);
    EXPECT_EQ(names(), QStringList({"Auto Loan", "Auto Loan: Fee", "Dining", "Not Sure"}));
    EXPECT_TRUE(bill->isDeleted());
    EXPECT_TRUE(payment->isDeleted());
    EXPECT_TRUE(gasPart->isDeleted());
    // The split dissolves into its dining part.
    EXPECT_TRUE(split->isDeleted());
    EXPECT_FALSE(diningPart->isDeleted());
    EXPECT_EQ(diningPart->parTransaction(), nullptr);
    EXPECT_FALSE(loanPayment->isDeleted());
    EXPECT_EQ(shown(), QStringList({"1 Auto Loan", "2 - Fee", "3 Dining", "3 Not Sure"}));
}

TEST_F(CategoryListRowsTest, RemovingAChildOrTheDefaultTakesItAloneAndRebuildsBothLists)
{
    // Rows are 0 Auto, 1 Gas, 2 Service, 3 Auto Loan, 4 Fee, 5 Dining, 6 Not Sure.
    ASSERT_TRUE(rows.remove(2)); // Auto: Service
    EXPECT_EQ(shown(), QStringList({"1 Auto", "2 - Gas", "1 Auto Loan", "2 - Fee", "3 Dining", "3 Not Sure"}));
    rows.showsIncome = true;
    EXPECT_EQ(shown(), QStringList({"3 Not Sure"}));
    ASSERT_TRUE(rows.remove(0));
    EXPECT_TRUE(rows.categoryIncArray.isEmpty());
    // Six expense rows were left after the first removal; taking "Not Sure" from the income rows
    // drops it here too, leaving five.
    EXPECT_EQ(rows.categoryExpArray.size(), 5);
    EXPECT_TRUE(notSure->isDeleted());
}

TEST_F(CategoryListRowsTest, OnlyTheUsersCategoriesOpenAndTheFirstChildShowsTheShadow)
{
    EXPECT_FALSE(rows.opensEditor(0)); // Auto, seeded
    EXPECT_TRUE(rows.opensEditor(2));  // Auto: Service
    EXPECT_TRUE(rows.showsSubShadow(1));
    EXPECT_FALSE(rows.showsSubShadow(2));
    EXPECT_FALSE(rows.showsSubShadow(0));
}

TEST_F(CategoryListRowsTest, RefusedRemovalRemovesNothing)
{
    {
        // The inner block ends the lock's life before the checks below.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_FALSE(rows.remove(0));
    }
    EXPECT_FALSE(autoCat->isDeleted());
    EXPECT_FALSE(gas->isDeleted());
    EXPECT_EQ(rows.shown().size(), 7);
}
