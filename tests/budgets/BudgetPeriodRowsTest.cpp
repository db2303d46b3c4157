// A budget period's rows (the detail screen) and a budget's ended periods
// (the history), with the removal of one.
#include "BudgetLogicFixture.h"
#include "RefusedWrites.h"
#include "model/Payee.h"
#include "services/BudgetHistory.h"
#include "services/BudgetPeriodDetail.h"

using ::testing::ElementsAre;

namespace {

// On 15 March 2015: Auto (with the child "Auto: Gas") and Travel, monthly
// budgets of January to March that roll over.
class BudgetPeriodRowsTest : public BudgetLogicTest
{
protected:
    // The clock is set before the budgets are built, so the tests see 15 March: January and
    // February have ended and March is running, the split the history test counts on.
    void SetUp() override
    {
        BudgetLogicTest::SetUp();
        setNow("2015-03-15 12:00:00");
        autoCat = category(QStringLiteral("Auto"));
        gas = category(QStringLiteral("Auto: Gas"));
        autoBudget = monthly(autoCat, 100);
        travel = monthly(category(QStringLiteral("Travel")), 50);
    }

    // Adds the three periods by hand in date order, so periodsOf(b).at(0), at(1) and at(2) stand
    // for January, February and March in the tests.
    BudgetTemplate* monthly(Category* cat, double amount)
    {
        BudgetTemplate* b = budget(cat, amount, "Monthly", "2015-01-01");
        period(b, "2015-01-01", "2015-01-31");
        period(b, "2015-02-01", "2015-02-28");
        period(b, "2015-03-01", "2015-03-31");
        return b;
    }

    BudgetTransfer* datedTransfer(BudgetItem* from, BudgetItem* to, double amount, const char* when)
    {
        BudgetTransfer* t = transfer(from, to, amount);
        t->setDateTime(at(when));
        return t;
    }

    // Flattens each row to "memo | category", so one list comparison checks texts and order
    // together. A transfer between budgets has an empty category, which leaves "XFER To Travel |
    // ".
    static QStringList memos(const BudgetPeriodDetail::Rows& detail)
    {
        QStringList texts;
        for (const BudgetDetailClassType& row : detail.rows)
            texts.append(BudgetPeriodDetail::memoText(row) + " | " + BudgetPeriodDetail::categoryText(row));
        return texts;
    }

    Category* autoCat = nullptr;
    Category* gas = nullptr;
    BudgetTemplate* autoBudget = nullptr;
    BudgetTemplate* travel = nullptr;
};

} // namespace

// Spent is lunch's 10 plus the 3 moved out, 13; income is the refund's 5 plus the 2 moved in, 7.
// Gas's 7 and the 8 of the "transfer" transaction get rows without touching either sum, and the 99
// of 27 February falls outside the period.
TEST_F(BudgetPeriodRowsTest, APeriodListsTransactionsAndTransfersNewestFirstAndCountsItsOwn)
{
    BudgetItem* march = periodsOf(autoBudget).at(2);
    BudgetItem* travelMarch = periodsOf(travel).at(2);
    Transaction* lunch = expense(10, "2015-03-03 09:00:00", autoCat);
    Payee* shop = c->insert<Payee>();
    shop->setName(QStringLiteral("Garage"));
    lunch->setPayee(shop);
    income(5, "2015-03-05", autoCat)->setNotes(QStringLiteral("refund"));
    expense(7, "2015-03-06", gas);
    expense(99, "2015-02-27", autoCat);
    transaction("transfer", 8, "2015-03-07", autoCat);
    datedTransfer(march, travelMarch, 3, "2015-03-04");
    datedTransfer(travelMarch, march, 2, "2015-03-02");

    const BudgetPeriodDetail::Rows detail = BudgetPeriodDetail::build(
        march, march->startDate(), march->endDate(), BudgetPeriodDetail::Transfers::All);
    EXPECT_EQ(detail.spent, money(13)) << "the child's expense is listed, not counted";
    EXPECT_EQ(detail.income, money(7));
    // The rows' dates run 7, 6, 5, 4, 3, 2 March. A payee's name or the notes serve as the memo,
    // and a row with neither shows "-".
    EXPECT_EQ(memos(detail), QStringList({"- | Auto", "- | Auto: Gas", "refund | Auto", "XFER To Travel | ",
                                          "Garage | Auto", "XFER From Travel | "}));
    EXPECT_EQ(detail.rows.at(3).dct, BudgetDetailClassType::TransferOut);
    EXPECT_EQ(detail.rows.at(5).dct, BudgetDetailClassType::TransferIn);

    EXPECT_TRUE(BudgetPeriodDetail::build(nullptr, {}, {}, BudgetPeriodDetail::Transfers::All).rows.isEmpty());
}

// Both transfers belong to the March period, but the second is dated half an hour into April.
// DatedInRange goes by the date, so spent is 3 and not 7.
TEST_F(BudgetPeriodRowsTest, AMonthShowsOnlyTheTransfersMadeInIt)
{
    BudgetItem* march = periodsOf(autoBudget).at(2);
    datedTransfer(march, periodsOf(travel).at(2), 3, "2015-03-31 23:00:00");
    datedTransfer(march, periodsOf(travel).at(2), 4, "2015-04-01 00:30:00");
    const BudgetPeriodDetail::Rows detail = BudgetPeriodDetail::build(
        march, at("2015-03-01"), at("2015-03-31 23:59:59"), BudgetPeriodDetail::Transfers::DatedInRange);
    EXPECT_EQ(detail.rows.size(), 1);
    EXPECT_EQ(detail.spent, money(3));
}

// February has 100 of its own, 100 carried from an untouched January and 30 income, less 105 used
// (gas's 100 and the 5 moved out): 125 available. Unlike the detail's sums, the used figure
// includes the child category's expense.
TEST_F(BudgetPeriodRowsTest, TheHistoryListsEndedPeriodsNewestFirstWithTheirFigures)
{
    expense(100, "2015-02-10", gas);
    income(30, "2015-02-11", autoCat);
    datedTransfer(periodsOf(autoBudget).at(1), periodsOf(travel).at(1), 5, "2015-02-12");
    inAction([&] { zvdc->ReCountBudgetRollover(autoBudget); });

    const QList<BudgetHistoryCount> rows = BudgetHistory::endedPeriods(autoBudget, Clock::now());
    ASSERT_EQ(rows.size(), 2) << "March is running";
    EXPECT_EQ(rows[0].bi, periodsOf(autoBudget).at(1));
    EXPECT_EQ(rows[1].bi, periodsOf(autoBudget).at(0));
    EXPECT_EQ(BudgetHistory::span(rows), "Jan 01, 2015 ~ Feb 28, 2015");
    EXPECT_EQ(rows[0].usedAmount, money(105));
    EXPECT_EQ(rows[0].incomeAmount, money(30));
    EXPECT_EQ(rows[0].rolloverAmount, money(100));
    EXPECT_EQ(rows[0].availableAmount, money(125));
    EXPECT_EQ(zvnc.formatterString(rows[0].incomeAmount - rows[0].usedAmount), zvnc.formatterString(-75.0));

    setNow("2015-02-28 23:00:00");
    EXPECT_EQ(BudgetHistory::endedPeriods(autoBudget, Clock::now()).size(), 1) << "a period ending today runs";
    autoBudget->setIsRollover(false);
    EXPECT_EQ(BudgetHistory::endedPeriods(autoBudget, Clock::now()).at(0).rolloverAmount, Money());
    EXPECT_EQ(BudgetHistory::span({}), "");
}

// Auto's January ends at 100 + 40 - 10 - 130 = 0 and carries nothing; Travel's ends at 50 - 40 +
// 10 = 20, and February's 20 + 50 carries 70. With January and both transfers gone, Travel carries
// 50 and then 100, while Auto starts in February and carries 100 into March.
TEST_F(BudgetPeriodRowsTest, RemovingAPeriodRemovesItsTransfersAndRecountsBothSides)
{
    BudgetItem* january = periodsOf(autoBudget).at(0);
    datedTransfer(periodsOf(travel).at(0), january, 40, "2015-01-10");
    datedTransfer(january, periodsOf(travel).at(0), 10, "2015-01-11");
    expense(130, "2015-01-20", autoCat);
    inAction([&] {
        zvdc->ReCountBudgetRollover(autoBudget);
        zvdc->ReCountBudgetRollover(travel);
    });
    EXPECT_THAT(rolloversOf(autoBudget), ElementsAre(0, 0, 100));
    EXPECT_THAT(rolloversOf(travel), ElementsAre(0, 20, 70));

    {
        // The lock lasts for this block, so the action cannot save and has to undo the deletions.
        // The second attempt below uses january again and relies on that undo.
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(runAsAction(*c, [&] { BudgetHistory::removePeriod(*c, january); }));
    }
    EXPECT_FALSE(january->isDeleted()) << "a failed removal changes nothing";
    EXPECT_EQ(countOf<BudgetTransfer>(), 2);

    ASSERT_TRUE(runAsAction(*c, [&] { BudgetHistory::removePeriod(*c, january); }));
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(countOf<BudgetTransfer>(), 0);
    EXPECT_EQ(countOf<Transaction>(), 1) << "transactions stay";
    EXPECT_THAT(rolloversOf(autoBudget), ElementsAre(0, 100));
    EXPECT_THAT(rolloversOf(travel), ElementsAre(0, 50, 100));
}
