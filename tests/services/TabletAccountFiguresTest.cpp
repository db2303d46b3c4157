// The tablet's account figures: the list rows, the register with its running
// balance and sums, and the twelve-month chart.
#include "MaintenanceFixture.h"

#include "services/AccountBalances.h"
#include "services/AccountChart.h"
#include "services/RunningBalanceRegister.h"
#include "store/Clock.h"

namespace {

// Checks the account list, the register and the chart against balances worked out by hand, with
// the clock held at 20 June 2015. Its helpers create accounts with an opening amount and transfers
// between two accounts, and turn a register into plain numbers that can be compared. The recurring
// rules are that a split counts once, that a transfer changes single accounts but not their sum,
// and that a null account stands for the row or register of all accounts.
class TabletAccountFiguresTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        // The chart's window is worked out from this date, so it ends with June 2015.
        Clock::setFixedNow(at("2015-06-20 12:00:00"));
        dining = category(QStringLiteral("Dining"));
    }
    void TearDown() override
    {
        // The fixed time would otherwise last into tests that expect the real clock.
        Clock::release();
        MaintenanceTest::TearDown();
    }

    // Hides the base fixture's account(), which is why the call inside is qualified. The default
    // opening date lies before the dates the tests use, so the opening amount is in force
    // throughout unless a test passes a later date.
    Accounts* account(const char* name, double opening, const char* opened = "2010-01-01 00:00:00")
    {
        Accounts* a = MaintenanceTest::account(QString::fromLatin1(name));
        a->setAmount(opening);
        a->setDateTime(at(opened));
        return a;
    }
    // The paying account goes in as the transaction's expense side and the receiving one as its
    // income side; there is no category.
    Transaction* transfer(double amount, const char* when, Accounts* from, Accounts* to)
    {
        Transaction* t = transaction("transfer", amount, when, nullptr, from);
        t->setIncomeAccount(to);
        return t;
    }

    // The register's balances and rows in display order, as cents and amounts.
    static QList<qint64> balances(const RunningRegister& reg)
    {
        // Ends up holding whole units, not cents: 7000 cents become 70. The division drops a
        // remainder, so the tests keep to whole amounts.
        QList<qint64> cents;
        for (Money m : reg.runningBalanceArray)
            cents.append(m.cents() / 100);
        return cents;
    }
    // Amounts carry no sign, so an expense of 30 shows as 30. Its direction can be seen in the
    // balances alone.
    static QList<double> amounts(const RunningRegister& reg)
    {
        QList<double> shown;
        for (const TransactionCount& row : reg.transactionArray)
            shown.append(row.t->amount());
        return shown;
    }
    // Start and end are left unset, which takes in every date. As the filter checks below show,
    // kind 1 keeps both kinds, 2 expenses and 3 incomes; cleared 1 keeps both states, 2 the
    // cleared and 3 the uncleared rows.
    static RegisterChoice allDates(bool ascending, int kind = 1, int cleared = 1)
    {
        RegisterChoice choice;
        choice.ascending = ascending;
        choice.EIBtnType = kind;
        choice.CLEARBtnType = cleared;
        return choice;
    }

    Category* dining = nullptr;
};

TEST_F(TabletAccountFiguresTest, ListRowsByNameWithOpeningsApartAndTheAllRowSummingThem)
{
    // Savings is created first, yet Checking must come first in the rows, which are sorted by
    // name.
    Accounts* savings = account("Savings", 200);
    Accounts* checking = account("Checking", 100);
    expense(30, "2015-01-02", dining, checking);
    income(20, "2015-01-03", nullptr, savings);
    transfer(50, "2015-02-01", checking, savings);
    // The parent's 100 equals its parts, 60 and 40, so counting both would double it.
    Transaction* parent = expense(100, "2015-03-10", nullptr, checking);
    expense(60, "2015-03-10", dining, checking)->setParTransaction(parent);
    expense(40, "2015-03-10", dining, checking)->setParTransaction(parent);

    const QList<AccountCount> rows = AccountBalances::tabletAccountRows(*c);
    ASSERT_EQ(rows.size(), 3);
    // The row for all accounts comes first and is marked by a null account.
    EXPECT_EQ(rows[0].accountsItem, nullptr);
    EXPECT_EQ(rows[1].accountsItem, checking);
    EXPECT_EQ(rows[2].accountsItem, savings);
    EXPECT_EQ(rows[1].totalIncome.cents(), 0);                  // the opening stands apart
    EXPECT_EQ(rows[1].totalExpense.cents(), (30 + 50 + 100) * 100); // the split once
    EXPECT_EQ(rows[1].totalBalance.cents(), (100 - 180) * 100);
    EXPECT_EQ(rows[1].defaultAmount.cents(), 100 * 100);
    EXPECT_EQ(rows[2].totalBalance.cents(), (200 + 20 + 50) * 100);
    EXPECT_EQ(rows[0].defaultAmount.cents(), 300 * 100);
    // Unlike an account's own row, this one takes the openings into its income: 300 of openings,
    // 20 earned and 50 transferred in.
    EXPECT_EQ(rows[0].totalIncome.cents(), (300 + 20 + 50) * 100);
    // The transfer takes 50 from one account and gives 50 to the other, so it cancels out: -80 and
    // 270 make 190.
    EXPECT_EQ(rows[0].totalBalance, rows[1].totalBalance + rows[2].totalBalance);
    // Net worth is read from the row for all accounts. Summing the whole list would count each
    // account twice.
    EXPECT_EQ(AccountBalances::netWorth(rows), rows[0].totalBalance);

    c->deleteObject(savings);
    const QList<AccountCount> one = AccountBalances::tabletAccountRows(*c);
    // With a single account there is no row for all accounts, and net worth has to come from the
    // one row left.
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(AccountBalances::netWorth(one), one[0].totalBalance);
}

TEST_F(TabletAccountFiguresTest, RunningBalanceWalksInDateOrderWhateverTheDisplayOrder)
{
    Accounts* a = account("Checking", 100);
    expense(30, "2015-05-10 09:00:00", dining, a)->setIsClear(true);
    income(50, "2015-06-10 09:00:00", nullptr, a);
    const Money opening = Money::fromAmount(100);

    const RunningRegister asc = RunningBalanceRegister::build(*c, a, opening, allDates(true));
    EXPECT_EQ(amounts(asc), (QList<double>{30, 50}));
    // 100 less 30 is 70, and 50 more makes 120.
    EXPECT_EQ(balances(asc), (QList<qint64>{70, 120}));
    const RunningRegister desc = RunningBalanceRegister::build(*c, a, opening, allDates(false));
    EXPECT_EQ(amounts(desc), (QList<double>{50, 30}));
    // Newest first turns both lists round together, so a balance stays beside the row it was
    // reached with.
    EXPECT_EQ(balances(desc), (QList<qint64>{120, 70}));
    EXPECT_EQ(desc.totalExpense.cents(), 3000);
    EXPECT_EQ(desc.totalIncome.cents(), 5000);
    // The cleared and uncleared sums hold signed changes without the opening: -30 for the cleared
    // expense, 50 for the open income.
    EXPECT_EQ(desc.accClear.cents(), -3000);
    EXPECT_EQ(desc.accUnClear.cents(), 5000);

    // A range that leaves the expense out starts from the opening all the same.
    RegisterChoice june = allDates(false);
    june.startDate = at("2015-06-01 00:00:00");
    june.endDate = at("2015-06-30 23:59:59");
    // 100 and 50; the expense of May is not carried in, which would give 120.
    EXPECT_EQ(balances(RunningBalanceRegister::build(*c, a, opening, june)), (QList<qint64>{150}));

    // Expenses only; then cleared and uncleared.
    const RunningRegister spent = RunningBalanceRegister::build(*c, a, opening, allDates(false, 2));
    EXPECT_EQ(amounts(spent), (QList<double>{30}));
    EXPECT_EQ(balances(spent), (QList<qint64>{70}));
    EXPECT_EQ(amounts(RunningBalanceRegister::build(*c, a, opening, allDates(false, 3))), (QList<double>{50}));
    EXPECT_EQ(amounts(RunningBalanceRegister::build(*c, a, opening, allDates(false, 1, 2))), (QList<double>{30}));
    EXPECT_EQ(amounts(RunningBalanceRegister::build(*c, a, opening, allDates(false, 1, 3))), (QList<double>{50}));
}

// Rows entered out of date order are walked by their moment. Two of the same
// moment keep the order they come in: an account's expenses before its
// incomes, every account's in the order entered; newest first reverses it all.
TEST_F(TabletAccountFiguresTest, RowsEnteredOutOfOrderWalkInDateOrderAndTiesKeepTheOrderTheyComeIn)
{
    Accounts* a = account("Checking", 100);
    income(7, "2015-06-10 09:00:00", nullptr, a);
    expense(1, "2015-05-10 09:00:00", dining, a);
    expense(2, "2015-06-10 09:00:00", dining, a);
    income(40, "2015-04-01 09:00:00", nullptr, a);
    const Money opening = Money::fromAmount(100);

    const RunningRegister asc = RunningBalanceRegister::build(*c, a, opening, allDates(true));
    EXPECT_EQ(amounts(asc), (QList<double>{40, 1, 2, 7}));
    // The expense of 2 comes before the income of 7 at the same moment: 139 - 2 = 137, then 144.
    EXPECT_EQ(balances(asc), (QList<qint64>{140, 139, 137, 144}));
    const RunningRegister desc = RunningBalanceRegister::build(*c, a, opening, allDates(false));
    EXPECT_EQ(amounts(desc), (QList<double>{7, 2, 1, 40}));
    EXPECT_EQ(balances(desc), (QList<qint64>{144, 137, 139, 140}));

    const RunningRegister all = RunningBalanceRegister::build(*c, nullptr, opening, allDates(true));
    // Without an account the tie follows the order of entry, so 7 comes before 2 and the balance
    // passes through 146 instead of 137. The last balance is 144 either way.
    EXPECT_EQ(amounts(all), (QList<double>{40, 1, 7, 2}));
    EXPECT_EQ(balances(all), (QList<qint64>{140, 139, 146, 144}));
    const RunningRegister allDesc = RunningBalanceRegister::build(*c, nullptr, opening, allDates(false));
    EXPECT_EQ(amounts(allDesc), (QList<double>{2, 7, 1, 40}));
    EXPECT_EQ(balances(allDesc), (QList<qint64>{144, 146, 139, 140}));
}

TEST_F(TabletAccountFiguresTest, TransfersBySideSplitsOnceAndTheAllRegisterIgnoresTransfers)
{
    Accounts* a = account("Checking", 100);
    Accounts* b = account("Savings", 0);
    income(50, "2015-06-01 09:00:00", nullptr, a);
    transfer(20, "2015-06-02 09:00:00", a, b);
    Transaction* parent = expense(10, "2015-06-03 09:00:00", nullptr, a);
    expense(4, "2015-06-03 09:00:00", dining, a)->setParTransaction(parent);
    expense(6, "2015-06-03 09:00:00", dining, a)->setParTransaction(parent);

    const RunningRegister own = RunningBalanceRegister::build(*c, a, Money::fromAmount(100), allDates(true));
    EXPECT_EQ(amounts(own), (QList<double>{50, 20, 10}));
    // The transfer out takes 20 and the split takes 10 once, through its parent: 150, 130, 120.
    EXPECT_EQ(balances(own), (QList<qint64>{150, 130, 120}));
    EXPECT_EQ(own.totalExpense.cents(), 3000);
    const RunningRegister into = RunningBalanceRegister::build(*c, b, Money(), allDates(true));
    // Seen from the receiving account the same transfer is an income, so its balance rises from 0
    // to 20.
    EXPECT_EQ(balances(into), (QList<qint64>{20}));
    EXPECT_EQ(into.totalIncome.cents(), 2000);

    const RunningRegister all = RunningBalanceRegister::build(*c, nullptr, Money::fromAmount(100), allDates(true));
    EXPECT_EQ(amounts(all), (QList<double>{50, 20, 10}));
    // The transfer keeps its row but leaves the balance at 150, and it is missing from the expense
    // total as well, which is 10.
    EXPECT_EQ(balances(all), (QList<qint64>{150, 150, 140}));
    EXPECT_EQ(all.totalExpense.cents(), 1000);
    // The income of 50 less the split's 10; the transfer adds nothing here.
    EXPECT_EQ(all.accUnClear.cents(), 4000);
}

TEST_F(TabletAccountFiguresTest, ClearingMovesTheChangeBetweenTheSumsWithoutTouchingTheBalances)
{
    Accounts* a = account("Checking", 0);
    Accounts* b = account("Savings", 0);
    Transaction* out = transfer(20, "2015-06-02 09:00:00", a, b);
    Transaction* in = income(50, "2015-06-03 09:00:00", nullptr, a);
    RunningRegister reg = RunningBalanceRegister::build(*c, a, Money(), allDates(true));
    const QList<Money> before = reg.runningBalanceArray;

    // The flag is set first and clearedChanged() called after it, because the call moves the
    // amount to the side the flag now names. Before this the sums were 0 cleared and 30 uncleared.
    out->setIsClear(true);
    RunningBalanceRegister::clearedChanged(reg, out, a);
    EXPECT_EQ(reg.accClear.cents(), -2000);
    EXPECT_EQ(reg.accUnClear.cents(), 5000);
    in->setIsClear(true);
    RunningBalanceRegister::clearedChanged(reg, in, a);
    EXPECT_EQ(reg.accClear.cents(), 3000);
    EXPECT_EQ(reg.accUnClear.cents(), 0);
    out->setIsClear(false);
    RunningBalanceRegister::clearedChanged(reg, out, a);
    // Undoing the mark takes the -20 back out of the cleared sum, so 30 rises to 50 and the
    // uncleared sum falls to -20.
    EXPECT_EQ(reg.accClear.cents(), 5000);
    EXPECT_EQ(reg.accUnClear.cents(), -2000);
    EXPECT_EQ(reg.runningBalanceArray, before);

    RunningRegister all = RunningBalanceRegister::build(*c, nullptr, Money(), allDates(true));
    const Money cleared = all.accClear;
    // For all accounts a transfer counts as no change, so there is nothing to move.
    RunningBalanceRegister::clearedChanged(all, out, nullptr);
    EXPECT_EQ(all.accClear, cleared);
}

TEST_F(TabletAccountFiguresTest, ChartWindowIsTheCurrentMonthAndTheElevenBefore)
{
    const QDateTime start = AccountChart::getChartStartDate();
    // The window is made of whole calendar months: it starts on the first of July and runs past
    // today to the end of June.
    EXPECT_EQ(start, at("2014-07-01 00:00:00"));
    EXPECT_EQ(AccountChart::getChartEndDate(start), at("2015-06-30 23:59:59"));
}

TEST_F(TabletAccountFiguresTest, ChartValuesAreMonthEndBalancesOfTheShownRow)
{
    // Window: July 2014 (month 0) to June 2015 (month 11).
    Accounts* a = account("Checking", 100, "2014-12-05 00:00:00"); // opened in month 5
    // Opened before the window, so its 1000 is there from month 0.
    Accounts* b = account("Savings", 1000, "2012-01-01 00:00:00");
    income(50, "2014-09-15 09:00:00", nullptr, a);        // month 2
    expense(30, "2015-02-01 09:00:00", dining, a);         // month 7
    transfer(20, "2015-04-30 09:00:00", a, b);             // month 9
    Transaction* parent = expense(10, "2015-06-01 09:00:00", nullptr, a); // month 11, once
    expense(10, "2015-06-01 09:00:00", dining, a)->setParTransaction(parent);
    expense(5, "2013-03-01 09:00:00", dining, b);          // before the window: counts
    expense(99, "2015-07-01 09:00:00", dining, a);         // after it: does not
    const QDateTime start = AccountChart::getChartStartDate();
    const QDateTime end = AccountChart::getChartEndDate(start);
    const QList<AccountCount> rows = AccountBalances::tabletAccountRows(*c); // All, Checking, Savings

    // Does the chart's two steps for one row. The read returns the transactions inside the window
    // and the summed change before it, and the second step turns them into twelve month-end
    // balances. The row for all accounts passes a null account on.
    auto valuesOf = [&](int index) {
        const Accounts* shown = rows.value(index).accountsItem;
        const AccountChart::Rows read = AccountChart::transactionsOf(*c, shown, start, end);
        return AccountChart::twelveValues(rows, index, read.inWindow, read.changeBefore, start);
    };
    // The income of month 2 shows before the account has opened; the opening of 100 joins in month
    // 5. Then 150 - 30 = 120, less the transfer 100, less the split 90.
    EXPECT_EQ(valuesOf(1), (QList<float>{0, 0, 50, 50, 50, 150, 150, 120, 120, 100, 100, 90}));
    // The expense of 2013 comes in through the change before the window: 1000 - 5 = 995. The
    // transfer adds 20 from month 9.
    EXPECT_EQ(valuesOf(2), (QList<float>{995, 995, 995, 995, 995, 995, 995, 995, 995, 1015, 1015, 1015}));
    // The All row: the transfer changes nothing.
    EXPECT_EQ(valuesOf(0), (QList<float>{995, 995, 1045, 1045, 1045, 1145, 1145, 1115, 1115, 1115, 1115, 1105}));
    // An index without a row gives twelve zeros, not an empty list.
    EXPECT_EQ(AccountChart::twelveValues(rows, -1, {}, Money(), start), QList<float>(12, 0.0f));
}

} // namespace
