// Account balances, the register's rows and totals, and the transaction search.
#include "MaintenanceFixture.h"

#include "model/Payee.h"
#include "services/AccountBalances.h"
#include "services/AccountRegister.h"
#include "services/TransactionSearch.h"

using ::testing::ElementsAre;

namespace {

class AccountFiguresTest : public MaintenanceTest
{
protected:
    // Hides the base helper of the same name, hence the qualified call below. The opening balance
    // is stored as the account's amount, and the order index decides its place among the account
    // rows.
    Accounts* account(const QString& name, double opening, int order)
    {
        Accounts* a = MaintenanceTest::account(name);
        a->setAmount(opening);
        a->setOrderIndex(order);
        return a;
    }

    // A transfer is one record with two accounts and no category: the base helper takes the paying
    // account, and the receiving one is set afterwards.
    Transaction* transfer(double amount, const char* when, Accounts* from, Accounts* to)
    {
        Transaction* t = transaction("transfer", amount, when, nullptr, from);
        t->setIncomeAccount(to);
        return t;
    }

    // Builds a parent holding the sum and one child expense for each part, all in the same
    // account. For {60, 40} that is a parent of 100 with children of 60 and 40, so code that
    // counted parents and children alike would reach 200. The parent has no category; the children
    // take dining, which SetUp() must have made.
    Transaction* split(Accounts* acc, std::initializer_list<double> parts)
    {
        double total = 0;
        for (double part : parts)
            total += part;
        Transaction* parent = expense(total, "2015-03-10 12:00:00", nullptr, acc);
        for (double part : parts)
            expense(part, "2015-03-10 12:00:00", dining, acc)->setParTransaction(parent);
        return parent;
    }

    // Whole cents compare exactly, where sums of doubles such as 10.10 and 20.20 may be off by a
    // hair.
    static qint64 cents(Money m) { return m.cents(); }

    void SetUp() override
    {
        MaintenanceTest::SetUp();
        dining = category(QStringLiteral("Dining"));
    }

    Category* dining = nullptr;
};

TEST_F(AccountFiguresTest, BalanceIsOpeningPlusIncomesLessExpensesSplitsOnceTransfersOnBothSidesFutureIncluded)
{
    Accounts* a = account(QStringLiteral("Checking"), 100, 0);
    Accounts* b = account(QStringLiteral("Savings"), -50, 1);
    expense(30, "2015-01-02", dining, a);
    income(20, "2015-01-03", nullptr, b);
    split(a, {60, 40});                             // counts 100, not 200
    transfer(50, "2015-02-01", a, b);               // A -50, B +50
    expense(10.10, "2099-01-01", dining, a);         // a future date counts already
    // Cleared or not makes no difference to a balance; this amount is subtracted like the others.
    expense(20.20, "2015-01-05", dining, a)->setIsClear(true);

    // In cents: -8000 - 1010 - 2020 = -11030, so the account ends at -110.30.
    EXPECT_EQ(cents(AccountBalances::balanceOf(a)), (100 - 30 - 100 - 50) * 100 - 1010 - 2020);
    EXPECT_EQ(cents(AccountBalances::balanceOf(b)), (-50 + 20 + 50) * 100);

    // With two accounts the list holds three rows: a total row, marked by a null account, and then
    // the accounts by order index.
    const QList<AccountCount> rows = AccountBalances::accountRows(*c);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].accountsItem, nullptr);
    EXPECT_EQ(rows[1].accountsItem, a);
    EXPECT_EQ(rows[2].accountsItem, b);
    // The "All" row: all openings and incomes against all expenses; the
    // transfer cancels out.
    EXPECT_EQ(cents(rows[0].totalIncome), (100 - 50 + 20 + 50) * 100);
    // 18000 + 3030 = 21030 cents of expenses against 12000 of incomes gives -9030, the same as
    // -11030 for Checking plus 2000 for Savings. The transfer's 50 stands on both sides, so it
    // changes the two totals but not the balance.
    EXPECT_EQ(cents(rows[0].totalExpense), (30 + 100 + 50) * 100 + 1010 + 2020);
    EXPECT_EQ(rows[0].totalBalance, rows[1].totalBalance + rows[2].totalBalance);
    // The opening balance is counted as income, and nothing else came in to Checking.
    EXPECT_EQ(cents(rows[1].totalIncome), 100 * 100);
    EXPECT_EQ(cents(rows[1].totalExpense), (30 + 100 + 50) * 100 + 1010 + 2020);
}

TEST_F(AccountFiguresTest, AllRowOnlyWithTwoAccountsOrMoreAndRowsFollowOrderIndex)
{
    EXPECT_TRUE(AccountBalances::accountRows(*c).isEmpty());
    Accounts* second = account(QStringLiteral("Second"), 5, 1);
    // A single account gets its own row without a total row, which would only repeat it.
    ASSERT_EQ(AccountBalances::accountRows(*c).size(), 1);
    EXPECT_EQ(AccountBalances::accountRows(*c)[0].accountsItem, second);

    // Inserted after Second but with the lower order index, so it must come before it.
    Accounts* first = account(QStringLiteral("First"), 7, 0);
    const QList<AccountCount> rows = AccountBalances::accountRows(*c);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].accountsItem, nullptr);
    EXPECT_EQ(cents(rows[0].totalBalance), 1200);
    EXPECT_EQ(rows[1].accountsItem, first);
    EXPECT_EQ(rows[2].accountsItem, second);
}

// The split makes three records but one row, its parent. A transfer shows up in the register of
// either account, and a null account stands for the register of all of them.
TEST_F(AccountFiguresTest, RegisterListsTopLevelRowsNewestFirstAndAllAccountsWithoutAnAccount)
{
    Accounts* a = account(QStringLiteral("A"), 0, 0);
    Accounts* b = account(QStringLiteral("B"), 0, 1);
    Transaction* old = expense(1, "2014-01-01", dining, a);
    Transaction* parent = split(a, {2, 3});
    Transaction* move = transfer(4, "2016-01-01", b, a);
    Transaction* other = income(9, "2017-01-01", nullptr, b);

    // By date this is 2016, 2015, 2014; the income of 2017 belongs to B alone and is missing here.
    EXPECT_THAT(AccountRegister::transactionsOf(*c, a), ElementsAre(move, parent, old));
    EXPECT_THAT(AccountRegister::transactionsOf(*c, nullptr), ElementsAre(other, move, parent, old));

    // A transfer from an account to itself is one row.
    Transaction* loop = transfer(1, "2018-01-01", a, a);
    // The account is both payer and receiver of this transfer, so a list joined from the two sides
    // would hold it twice.
    EXPECT_THAT(AccountRegister::transactionsOf(*c, a), ElementsAre(loop, move, parent, old));
}

// The amounts are signed from the side of the account passed in, which should be the one the rows
// were listed for. The opening of 100 must not show up in any sum.
TEST_F(AccountFiguresTest, PanelSumsClearedAndOutstandingWithoutTheOpening)
{
    Accounts* a = account(QStringLiteral("A"), 100, 0);
    Accounts* b = account(QStringLiteral("B"), 0, 1);
    expense(30, "2015-01-01", dining, a)->setIsClear(true);
    income(50, "2015-01-02", nullptr, a);
    transfer(40, "2015-01-03", a, b)->setIsClear(true);

    RegisterPanel panel = AccountRegister::panelOf(AccountRegister::transactionsOf(*c, a), a);
    // Cleared is -30 for the expense and -40 for the outgoing transfer; the uncleared income of 50
    // is outstanding, which leaves a balance of -20.
    EXPECT_EQ(cents(panel.cleared), -7000);
    EXPECT_EQ(cents(panel.outstanding), 5000);
    EXPECT_EQ(cents(panel.balance()), -2000);

    // The same transfer seen from the receiving side counts as +40.
    panel = AccountRegister::panelOf(AccountRegister::transactionsOf(*c, b), b);
    EXPECT_EQ(cents(panel.cleared), 4000);

    // Every account: the transfer takes no part.
    panel = AccountRegister::panelOf(AccountRegister::transactionsOf(*c, nullptr), nullptr);
    // Just the cleared expense of 30 is left; counting the transfer's paying side as well would
    // give -7000.
    EXPECT_EQ(cents(panel.cleared), -3000);
    EXPECT_EQ(cents(panel.outstanding), 5000);
}

TEST_F(AccountFiguresTest, ReconcileReadsOnWithoutAValueAndForEveryAccount)
{
    Accounts* a = account(QStringLiteral("A"), 0, 0);
    // No value has been set by this test yet, and that reads as on; an explicit false is what
    // turns it off.
    EXPECT_TRUE(AccountRegister::isReconciled(a));
    a->setReconcile(false);
    EXPECT_FALSE(AccountRegister::isReconciled(a));
    a->setReconcile(true);
    EXPECT_TRUE(AccountRegister::isReconciled(a));
    // A null account, the register of all accounts, has no flag to read and counts as on.
    EXPECT_TRUE(AccountRegister::isReconciled(nullptr));
}

TEST_F(AccountFiguresTest, RowTextsAndAmountsBySideOfTheRegister)
{
    Accounts* a = account(QStringLiteral("A"), 0, 0);
    Accounts* b = account(QStringLiteral("B"), 0, 1);
    Transaction* move = transfer(40, "2015-01-03", a, b);
    EXPECT_EQ(AccountRegister::nameOf(move), QStringLiteral("A > B"));
    using Tone = RegisterAmount::Tone;
    // The account passed in picks sign and tone: the payer sees -40 as spent, the receiver +40 as
    // received, and without an account the amount is shown unsigned in a neutral tone.
    EXPECT_EQ(AccountRegister::amountOf(move, a).tone, Tone::Spent);
    EXPECT_EQ(cents(AccountRegister::amountOf(move, a).shown), -4000);
    EXPECT_EQ(AccountRegister::amountOf(move, b).tone, Tone::Received);
    EXPECT_EQ(cents(AccountRegister::amountOf(move, b).shown), 4000);
    EXPECT_EQ(AccountRegister::amountOf(move, nullptr).tone, Tone::Neutral);
    EXPECT_EQ(cents(AccountRegister::amountOf(move, nullptr).shown), 4000);

    Transaction* bare = expense(5, "2015-01-01", nullptr, a);
    // Without a category the name falls back to a fixed text, and without payee and notes the memo
    // is a dash.
    EXPECT_EQ(AccountRegister::nameOf(bare), QStringLiteral("Not Sure"));
    EXPECT_EQ(AccountRegister::memoOf(bare), QStringLiteral("-"));
    EXPECT_EQ(cents(AccountRegister::amountOf(bare, a).shown), -500);
    bare->setNotes(QStringLiteral("lunch"));
    EXPECT_EQ(AccountRegister::memoOf(bare), QStringLiteral("lunch"));
    Payee* payee = c->insert<Payee>();
    bare->setPayee(payee);
    EXPECT_EQ(AccountRegister::memoOf(bare), QStringLiteral("lunch")); // a nameless payee says nothing
    payee->setName(QStringLiteral("Deli"));
    // Once the payee has a name, it takes the place of the notes.
    EXPECT_EQ(AccountRegister::memoOf(bare), QStringLiteral("Deli"));

    // The split's parent has no category either, yet being a split decides its name before the
    // fallback does.
    EXPECT_EQ(AccountRegister::nameOf(split(a, {1, 2})), QStringLiteral("- Split -"));
    EXPECT_EQ(AccountRegister::nameOf(income(1, "2015-01-01", dining, a)), QStringLiteral("Dining"));
}

// Each of the first five transactions holds "12" in a different field: notes, account name,
// amount, category and payee. The sixth has none and serves the wildcard checks.
TEST_F(AccountFiguresTest, SearchMatchesEveryFieldInAnyCaseAndTakesWildcardsLiterally)
{
    Accounts* savings = account(QStringLiteral("Savings 12"), 0, 0);
    Accounts* wallet = account(QStringLiteral("Wallet"), 0, 1);
    Transaction* byNotes = expense(1, "2015-01-01", nullptr, wallet);
    byNotes->setNotes(QStringLiteral("Room A12"));
    Transaction* byAccount = income(1, "2015-01-02", nullptr, savings);
    // Found by its amount written as text: "112.5" contains "12".
    Transaction* byAmount = expense(112.5, "2015-02-03", nullptr, wallet);
    Transaction* byCategory = expense(1, "2015-02-04", category(QStringLiteral("Tax: 12b")), wallet);
    Transaction* byPayee = expense(1, "2015-03-05", nullptr, wallet);
    Payee* payee = c->insert<Payee>();
    payee->setName(QStringLiteral("SHOP12"));
    byPayee->setPayee(payee);
    Transaction* none = expense(3, "2015-03-06", dining, wallet);
    none->setNotes(QStringLiteral("100% sure_x"));

    const QList<SearchSection> found = TransactionSearch::search(*c, QStringLiteral("12"));
    ASSERT_EQ(found.size(), 3);
    // A section is known by the first day of its month; sections run from the newest month to the
    // oldest, and so do the rows within them.
    EXPECT_EQ(found[0].month, QDate(2015, 3, 1));
    EXPECT_THAT(found[0].rows, ElementsAre(byPayee));
    EXPECT_THAT(found[1].rows, ElementsAre(byCategory, byAmount));
    EXPECT_THAT(found[2].rows, ElementsAre(byAccount, byNotes));
    EXPECT_TRUE(TransactionSearch::matches(byAccount, QStringLiteral("savINGS")));

    // As a wildcard "%" would match the March payee row too; taken literally it finds just the
    // note with a percent sign.
    EXPECT_THAT(TransactionSearch::search(*c, QStringLiteral("%"))[0].rows, ElementsAre(none));
    // As a pattern "1_0" would match the "100" in the note, and "Sav%" below would match the
    // savings account.
    EXPECT_TRUE(TransactionSearch::search(*c, QStringLiteral("1_0")).isEmpty());
    EXPECT_TRUE(TransactionSearch::search(*c, QStringLiteral("Sav%")).isEmpty());
    EXPECT_EQ(TransactionSearch::search(*c, QString()).size(), 3);
}

// With TextOnly the amount is left out of the search, unlike the default fields used in the test
// before.
TEST_F(AccountFiguresTest, TheSearchScreensLookInTheTextFieldsOnlyAndFoldEveryAlphabetsCase)
{
    Accounts* wallet = account(QStringLiteral("Wallet"), 0, 0);
    // Has no notes, so "12" could find it by its amount alone.
    Transaction* amount12 = expense(12, "2015-01-01", nullptr, wallet);
    Transaction* notes12 = expense(1, "2015-01-02", nullptr, wallet);
    notes12->setNotes(QStringLiteral("gate 12"));
    Transaction* rent = expense(500, "2015-02-01", category(QStringLiteral("Rent")), wallet);
    Transaction* cafe = expense(4, "2015-02-02", category(QStringLiteral("Café")), wallet);
    Transaction* literal = expense(2, "2015-02-03", nullptr, wallet);
    literal->setNotes(QStringLiteral("50% off_now"));

    struct Case
    {
        const char* text;
        QList<Transaction*> rows; // newest first
    };
    // For "0_" the note "50% off_now" is the trap: its "0%" would match if the underscore stood
    // for any character.
    const Case cases[] = {
        {"12", {notes12}}, // the amount is not searched here
        {"rent", {rent}},
        {"RENT", {rent}},
        {"%", {literal}},
        {"_", {literal}},
        {"0_", {}}, // not "0" and any one letter
        {"CAFÉ", {cafe}},
        {"wallet", {literal, cafe, rent, notes12, amount12}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // The month sections are joined in their order, newest first, so one flat list can be
        // compared with the expected rows.
        QList<Transaction*> rows;
        for (const SearchSection& section :
             TransactionSearch::search(*c, QString::fromUtf8(k.text), TransactionSearch::Fields::TextOnly))
            rows += section.rows;
        EXPECT_EQ(rows, k.rows);
    }
    // The account list's search finds the amount as well.
    EXPECT_TRUE(TransactionSearch::matches(amount12, QStringLiteral("12")));
}

TEST_F(AccountFiguresTest, SearchAmountTextAndRowTexts)
{
    EXPECT_EQ(TransactionSearch::amountText(112.5), QStringLiteral("112.5"));
    EXPECT_EQ(TransactionSearch::amountText(30), QStringLiteral("30"));
    EXPECT_EQ(TransactionSearch::amountText(10.1), QStringLiteral("10.1"));
    // A large amount is written out in full: short number formats would turn it into 1e+06, and a
    // search for its digits would miss it.
    EXPECT_EQ(TransactionSearch::amountText(1000000), QStringLiteral("1000000"));

    Accounts* a = account(QStringLiteral("A"), 0, 0);
    Accounts* b = account(QStringLiteral("B"), 0, 1);
    Transaction* move = transfer(4, "2015-01-01", a, b);
    // The text names the paying account while accountOf() gives the receiving one, so the two
    // together tell both sides of the transfer.
    EXPECT_EQ(TransactionSearch::categoryText(move), QStringLiteral("XFER From A"));
    EXPECT_EQ(TransactionSearch::accountOf(move), b);
    Transaction* spent = expense(1, "2015-01-01", nullptr, a);
    EXPECT_EQ(TransactionSearch::categoryText(spent), QStringLiteral("Not Sure"));
    EXPECT_EQ(TransactionSearch::accountOf(spent), a);
    EXPECT_EQ(TransactionSearch::categoryText(split(a, {1, 1})), QStringLiteral("- Split -"));
}

} // namespace
