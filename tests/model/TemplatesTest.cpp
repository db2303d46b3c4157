/*
 * Runs the fetch templates against a small ledger whose right answers can be worked out by hand.
 * SetUp builds the ledger in a context and never saves it, so the templates are tested on live
 * records alone. Each test fetches with a template's predicate and compares the result with the
 * exact list of records expected. The last test needs no ledger and checks the month heading of a
 * transaction near midnight.
 */
#include "ModelFixture.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"

using namespace FetchTemplates;

namespace {

// A moment in January 2014 in local time, at noon unless an hour is given, which keeps it clear of
// the day's borders.
QDateTime day(int d, int h = 12) { return QDateTime(QDate(2014, 1, d), QTime(h, 0)); }

} // namespace

// One small ledger: two accounts, a parent and child category, a category whose
// name only looks like a prefix, a split, a transfer and a cleared income.
class TemplatesTest : public ModelTest
{
protected:
    void SetUp() override
    {
        c = openStore();
        cash = c->insert<Accounts>();
        bank = c->insert<Accounts>();
        // "Auto: Gas" is a child of "Auto" by the colon in its name. "Auto Loan" begins with the
        // same letters but is a category of its own, so a bare prefix match would wrongly take it
        // in.
        autoCat = category("Auto", "EXPENSE");
        gas = category("Auto: Gas", "EXPENSE");
        autoLoan = category("Auto Loan", "EXPENSE");
        salary = category("Salary", "INCOME");
        notSure = category("Not Sure", "");
        notSure->setIsDefault(true);
        shell = c->insert<Payee>();

        fuel = transaction("expense", 40, day(3), gas, cash);
        fuel->setPayee(shell);
        // The parent carries the whole 100 and no category; its two parts, 60 and 40, carry the
        // categories and add up to it. A list showing parent and parts together would count the
        // payment twice.
        split = transaction("expense", 100, day(10), nullptr, cash);
        splitGas = transaction("expense", 60, day(10), gas, cash);
        splitLoan = transaction("expense", 40, day(10), autoLoan, cash);
        splitGas->setParTransaction(split);
        splitLoan->setParTransaction(split);
        // Income has no account it leaves, only one it enters. The hour of 23 puts it near the end
        // of the month, still inside the January range used below.
        pay = transaction("income", 2000, day(31, 23), salary, nullptr);
        pay->setIncomeAccount(bank);
        pay->setIsClear(true);
        // A transfer uses both sides: it leaves bank as the expense account and enters cash as the
        // income account. Its recurring type makes it the one rule in the ledger.
        move = transaction("transfer", 300, day(20), nullptr, bank);
        move->setIncomeAccount(cash);
        move->setRecurringType(QStringLiteral("Monthly"));
        // Midnight on 1 February, one second after the January range ends, to catch a range that
        // reaches too far.
        late = transaction("expense", 5, QDateTime(QDate(2014, 2, 1), QTime(0, 0)), autoCat, cash);
    }

    Category* category(const char* name, const char* type)
    {
        Category* x = c->insert<Category>();
        x->setCategoryName(QString::fromUtf8(name));
        // An empty type leaves the attribute absent instead of storing empty text.
        if (*type)
            x->setCategoryType(QString::fromUtf8(type));
        return x;
    }

    Transaction* transaction(const char* type, double amount, const QDateTime& when, Category* cat, Accounts* from)
    {
        Transaction* t = c->insert<Transaction>();
        t->setTransactionType(QString::fromUtf8(type));
        t->setAmount(amount);
        t->setDateTime(when);
        t->setCategory(cat);
        t->setExpenseAccount(from);
        return t;
    }

    // No sort is passed, so the expected lists below stand in the order the records were inserted:
    // pay, of the 31st, comes before move, of the 20th.
    template <class T>
    QList<T*> rows(const Predicate<T>& p) { return c->fetch<T>(p); }

    // The pointers below belong to records of this context and are good only as long as it lives.
    std::unique_ptr<Context> c;
    Accounts *cash, *bank;
    Category *autoCat, *gas, *autoLoan, *salary, *notSure;
    Payee* shell;
    Transaction *fuel, *split, *splitGas, *splitLoan, *pay, *move, *late;
};

TEST_F(TemplatesTest, CategoryLookupsMatchWholeNamesAndTrueChildren)
{
    EXPECT_EQ(rows(fetchCategoryByName(QStringLiteral("Auto"))), QList<Category*>{autoCat});
    EXPECT_EQ(rows(fetchAllChildCategoyByName(QStringLiteral("Auto"))), QList<Category*>{gas});
    // Names are values: pattern characters match only themselves.
    EXPECT_TRUE(rows(fetchAllChildCategoyByName(QStringLiteral("A_to"))).isEmpty());
    EXPECT_TRUE(rows(fetchCategoryByName(QStringLiteral("Auto%"))).isEmpty());
    EXPECT_TRUE(rows(fetchAllChildCategoyByName(QStringLiteral(".*"))).isEmpty());
    EXPECT_EQ(rows(fetchChildCategoy()), QList<Category*>{gas});
    // notSure has no type and no parent, and is listed along with the income categories.
    EXPECT_EQ(rows(fetchParentIncomeCategory()), (QList<Category*>{salary, notSure}));
    EXPECT_EQ(rows(fetchDefaultCategory()), QList<Category*>{notSure});
    // autoCat is in only through late and autoLoan only through a split part; notSure has no
    // transaction and stays out.
    EXPECT_EQ(rows(ipad_fetchAllHasTranCategory()), (QList<Category*>{autoCat, gas, autoLoan, salary}));
    EXPECT_EQ(rows(ipad_fetchAllHasTranPayee()), QList<Payee*>{shell});
    EXPECT_EQ(gas->groupName(), QStringLiteral("A"));
}

TEST_F(TemplatesTest, TransactionListsCountEachPaymentOnce)
{
    // Both ends count: the range runs from midnight on the 1st to the last second of the 31st.
    const QDateTime start = day(1, 0), end = QDateTime(QDate(2014, 1, 31), QTime(23, 59, 59));
    struct Case { const char* name; Predicate<Transaction> p; QList<Transaction*> expected; };
    // The register and the analysis list cover the same money: 40 + 100 + 2000 + 300 and 40 + 60 +
    // 40 + 2000 + 300 are both 2440, one with the split's parent, the other with its parts. The
    // register of one account takes no dates, so late is in it, and it finds move by its income
    // side. A null payee asks for transactions without one. An invalid end date leaves the range
    // open upwards, and autoCat then yields late alone, without the payments of its child gas.
    const QList<Case> cases = {
        {"budget of gas in January", fetchBudgetTrsaction(gas, start, end), {fuel, splitGas}},
        {"register rows hide split parts", getAllTranscationsWithDate(start, end), {fuel, split, pay, move}},
        {"analysis rows hide split parents", fetchTransactionByDate(start, end), {fuel, splitGas, splitLoan, pay, move}},
        {"one account's register", getAllTranscationByAccountForParent(cash, cash), {fuel, split, move, late}},
        {"expense parts for the pie", iPad_fetchExpenseSplitTransactionByDate(start, end), {fuel, splitGas, splitLoan}},
        {"payee's expenses", iPad_fetchExpenseSplitTransactionByDateWithPayee(start, end, shell), {fuel}},
        {"without a payee", iPad_fetchExpenseSplitTransactionByDateWithPayee(start, end, nullptr), {splitGas, splitLoan}},
        {"transfers of bank", iPad_fetchTransferByAccountWithDateAll(bank, bank, start, end), {move}},
        {"transfers out of bank", iPad_fetchTransferByAccountWithDateExpense(bank, start, end), {move}},
        {"transfers into cash", iPad_fetchTransferByAccountWithDateIncome(cash, start, end), {move}},
        {"no transfer into bank", iPad_fetchTransferByAccountWithDateIncome(bank, start, end), {}},
        {"gas on either side of cash", iPad_fetchTranscationByAccountCategoryWithDateAll(cash, cash, start, end, gas),
         {fuel, splitGas}},
        {"salary into bank", iPad_fetchTranscationByAccountCategoryWithDateIncome(bank, start, end, salary), {pay}},
        {"no salary out of bank", iPad_fetchTranscationByAccountCategoryWithDateExpense(bank, start, end, salary), {}},
        {"expenses of gas", iPad_fetchExpenseTransactionByCategoryWithDate(start, end, gas), {fuel, splitGas}},
        {"no incomes of gas", iPad_fetchIncomeTransactionByCategoryWithDate(start, end, gas), {}},
        {"incomes of salary", iPad_fetchIncomeTransactionByCategoryWithDate(start, end, salary), {pay}},
        {"cleared register", iPad_fetchTransactionByDateWithCleared(start, end), {pay}},
        {"uncleared expenses of cash", iPad_fetchExpenseTranscationByAccountWithDateUnCleared(cash, start, end), {fuel, split}},
        {"incomes into bank", iPad_fetchIncomeTranscationByAccountWithDate(bank, start, end), {pay}},
        {"the recurring rules", getAllRuleTransactions(), {move}},
        {"an open end", fetchBudgetTrsaction(autoCat, start, QDateTime()), {late}},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(rows(testCase.p), testCase.expected) << testCase.name;
}

TEST_F(ModelTest, MonthSectionFollowsTheLocalZone)
{
    auto c = openStore();
    Transaction* t = c->insert<Transaction>();
    // Tests run in Berlin: 00:30 on 1 February is still 31 January in UTC, so a
    // section taken from the UTC date would put it in January.
    t->setDateTime(QDateTime(QDate(2014, 1, 31), QTime(23, 30)));
    // 23:30 in Berlin is 22:30 in UTC, so this side of the border is January by either clock.
    EXPECT_EQ(t->groupByDateString(), QStringLiteral("Jan 2014"));
    // The same record gets a new date, so the section must follow the date it has now and not an
    // answer given earlier.
    t->setDateTime(QDateTime(QDate(2014, 2, 1), QTime(0, 30)));
    EXPECT_EQ(t->groupByDateString(), QStringLiteral("Feb 2014"));
}
