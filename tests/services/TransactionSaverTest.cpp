/*
 * Turns drafts into stored transactions with TransactionSaver and checks the store afterwards. A
 * test fills a TransactionDraft, usually through expenseDraft(), and hands it to save(), which
 * runs the saver as an action and expects everything to be committed; pointing d.transaction at an
 * earlier result makes the next save an edit. The checks then cover the record and what hangs on
 * it: split parts, bill, payee, notifications, due copies and budget rollovers. Accounts, category
 * and clock are set up for each test. The last two tests bypass save(), because they expect
 * nothing to be written.
 */
#include "MaintenanceFixture.h"
#include "RefusedWrites.h"
#include "model/Payee.h"
#include "services/TransactionSaver.h"

namespace {

std::shared_ptr<CategorySelect> line(Category* category, qint64 cents, const char* memo = "")
{
    return std::make_shared<CategorySelect>(
        CategorySelect{category, true, Money::fromCents(cents), QString::fromLatin1(memo)});
}

class TransactionSaverTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        setNow("2026-03-10 14:25:00");
        cash = account(QStringLiteral("Cash"));
        bank = account(QStringLiteral("Bank"));
        food = category(QStringLiteral("Food"));
        // Stored up front, so pending changes seen later come from the test itself.
        saveOrFail(*c);
    }
    void TearDown() override { Clock::release(); }

    TransactionDraft expenseDraft(qint64 cents, Category* cat = nullptr)
    {
        TransactionDraft d;
        d.type = TransactionDraft::Expense;
        d.account = cash;
        d.category = cat ? cat : food;
        d.amount = Money::fromCents(cents);
        // Same day as the fixed now but another hour, so a test can tell whether the draft's time
        // or the clock's was stored.
        d.date = at("2026-03-10 09:00:00");
        d.recurringType = TransactionSaver::noRecurring();
        d.notes = QStringLiteral("lunch");
        return d;
    }

    // Returns the transaction written, new or edited. The lambda hands it out through saved, since
    // runAsAction() itself only reports success, and the hasChanges() check shows that the action
    // left nothing pending.
    Transaction* save(const TransactionDraft& d, const Setting* s = nullptr)
    {
        TransactionSaver saver(*c, zvnc, *zvdc);
        SavedTransaction saved;
        StoreError error;
        EXPECT_TRUE(runAsAction(*c, [&] { saved = saver.save(d, s); }, &error)) << error.message.toStdString();
        EXPECT_FALSE(c->hasChanges());
        return saved.transaction;
    }

    Accounts* cash = nullptr;
    Accounts* bank = nullptr;
    Category* food = nullptr;
};

struct KindCase
{
    int type;
    const char* storedType;
    bool expenseSide, incomeSide, keepsCategory;
};

class TransactionSaverKindTest : public TransactionSaverTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(TransactionSaverKindTest, WritesTypeAccountsAndCategoryOfEachKind)
{
    const KindCase k = GetParam();
    TransactionDraft d = expenseDraft(1250);
    d.type = k.type;
    // Set for every kind, so the checks also show that an expense ignores the target account and
    // an income goes to account, not to toAccount.
    d.fromAccount = cash;
    d.toAccount = bank;
    Transaction* t = save(d);

    EXPECT_EQ(t->transactionType(), QString::fromLatin1(k.storedType));
    EXPECT_EQ(t->expenseAccount(), k.expenseSide ? cash : nullptr);
    EXPECT_EQ(t->incomeAccount(), k.incomeSide ? (k.type == TransactionDraft::Transfer ? bank : cash) : nullptr);
    EXPECT_EQ(t->category(), k.keepsCategory ? food : nullptr);
    EXPECT_EQ(food->others(), QStringLiteral("HASUSE")); // marked even for a transfer
    EXPECT_DOUBLE_EQ(t->amount(), 12.50);
    EXPECT_EQ(t->notes(), QStringLiteral("lunch"));
    // A new record keeps the chosen day with the time of now.
    EXPECT_EQ(text(t->dateTime()), "2026-03-10 14:25:00");
    EXPECT_EQ(t->payee(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TransactionSaverKindTest,
                         ::testing::Values(KindCase{TransactionDraft::Expense, "expense", true, false, true},
                                           KindCase{TransactionDraft::Income, "income", false, true, true},
                                           KindCase{TransactionDraft::Transfer, "transfer", true, true, false}));

TEST_F(TransactionSaverTest, EditingKeepsTheStoredDateAndTime)
{
    Transaction* t = save(expenseDraft(500));
    TransactionDraft d = expenseDraft(700);
    // With a transaction in the draft, the saver changes that record in place: the same pointer
    // comes back and the count stays 1.
    d.transaction = t;
    d.date = t->dateTime();
    EXPECT_EQ(save(d), t);
    EXPECT_EQ(text(t->dateTime()), "2026-03-10 14:25:00");
    EXPECT_EQ(c->count<Transaction>(), 1);
}

TEST_F(TransactionSaverTest, SplitWritesOnePartPerLineAndEditingReplacesThem)
{
    Category* rent = category(QStringLiteral("Rent"));
    Category* fun = category(QStringLiteral("Fun"));
    TransactionDraft d = expenseDraft(6000);
    d.recurringType = QStringLiteral("Monthly"); // a split never repeats
    // The lines add up to the draft's 60.00. The draft still names Food, but with several lines
    // the parent gets no category and each part takes its line's category and memo.
    d.splitLines = {line(food, 1000, "bread"), line(rent, 3000, "march"), line(fun, 2000, "film")};
    Transaction* parent = save(d);

    EXPECT_EQ(parent->category(), nullptr);
    EXPECT_EQ(parent->recurringType(), QStringLiteral("No Recurring"));
    EXPECT_EQ(parent->notes(), QStringLiteral("lunch"));
    ASSERT_EQ(parent->childTransactions().size(), 3);
    QStringList parts;
    for (const Transaction* part : parent->childTransactions()) {
        parts << QStringLiteral("%1 %2 %3").arg(part->category()->categoryName(), part->notes()).arg(part->amount());
        EXPECT_TRUE(part->isClear());
        EXPECT_EQ(part->recurringType(), QStringLiteral("No Recurring"));
        EXPECT_EQ(part->expenseAccount(), cash);
        EXPECT_EQ(part->transactionType(), QStringLiteral("expense"));
        EXPECT_EQ(part->dateTime(), parent->dateTime());
    }
    EXPECT_THAT(parts, ::testing::UnorderedElementsAre("Food bread 10", "Rent march 30", "Fun film 20"));
    EXPECT_EQ(fun->others(), QStringLiteral("HASUSE"));

    d.transaction = parent;
    d.splitLines = {line(food, 4000), line(fun, 2000)};
    save(d);
    EXPECT_EQ(parent->childTransactions().size(), 2);
    // The parent and two parts: the three old parts are deleted, not just unlinked.
    EXPECT_EQ(c->count<Transaction>(), 3);

    // Down to one line: an ordinary transaction of that line's category.
    d.splitLines = {line(rent, 6000)};
    d.category = rent;
    save(d);
    EXPECT_TRUE(parent->childTransactions().isEmpty());
    EXPECT_EQ(parent->category(), rent);
    EXPECT_EQ(c->count<Transaction>(), 1);
}

TEST_F(TransactionSaverTest, LinesWithoutMoneyMakeNoPartAndATransferDropsTheParts)
{
    Category* rent = category(QStringLiteral("Rent"));
    TransactionDraft d = expenseDraft(3000);
    // One part is written for the two lines, but the parent still counts as split and has no
    // category. A draft with a single line becomes an ordinary transaction instead.
    d.splitLines = {line(food, 3000), line(rent, 0)};
    Transaction* parent = save(d);
    EXPECT_EQ(parent->childTransactions().size(), 1);
    EXPECT_EQ(parent->category(), nullptr);

    d.transaction = parent;
    // splitLines is still filled, yet the type wins: a transfer deletes the parts.
    d.type = TransactionDraft::Transfer;
    d.fromAccount = cash;
    d.toAccount = bank;
    save(d);
    EXPECT_TRUE(parent->childTransactions().isEmpty());
    EXPECT_EQ(c->count<Transaction>(), 1);
}

// The paid amount moves by the new amount minus the old: 80 - 50 + 20 = 50. In the last case 20 -
// 30 + 5 is -5, which is stored as 0, and the bill no longer counts as paid.
TEST_F(TransactionSaverTest, EditedBillPaymentPaysTheBillTheDifference)
{
    struct Case
    {
        double paid, before;
        qint64 afterCents;
        double expectedPaid;
        bool expectedHasPaid;
    };
    for (const Case& k : {Case{80, 50, 2000, 50, true}, Case{50, 30, 2000, 40, true}, Case{30, 30, 1000, 10, true},
                          Case{20, 30, 500, 0, false}}) {
        BillRule* bill = c->insert<BillRule>();
        bill->setAmountPaid(k.paid);
        bill->setHasPaid(true);
        // Saved before the bill is attached, so only the edit below can change the paid amount.
        Transaction* t = save(expenseDraft(Money::fromAmount(k.before).cents()));
        t->setBillItem(bill);
        TransactionDraft d = expenseDraft(k.afterCents);
        d.transaction = t;
        save(d);
        EXPECT_DOUBLE_EQ(bill->amountPaid(), k.expectedPaid) << k.paid << " " << k.before;
        EXPECT_EQ(bill->hasPaid(), k.expectedHasPaid) << k.paid << " " << k.before;
    }
}

TEST_F(TransactionSaverTest, TypedPayeeLinksTheExactNameOrIsCreated)
{
    Payee* grocer = c->insert<Payee>();
    grocer->setName(QStringLiteral("Grocer"));
    grocer->setTranAmount(3);
    saveOrFail(*c);

    TransactionDraft d = expenseDraft(1500);
    d.payeeName = QStringLiteral("Grocer");
    EXPECT_EQ(save(d)->payee(), grocer);
    EXPECT_DOUBLE_EQ(grocer->tranAmount(), 3); // linked, not changed

    // The draft has no transaction set, so this saves a second new record. The new payee takes its
    // amount, memo, category, type and cleared state from the draft.
    d.payeeName = QStringLiteral("grocer"); // another case is another payee
    d.type = TransactionDraft::Income;
    d.cleared = true;
    Payee* created = save(d)->payee();
    ASSERT_NE(created, grocer);
    EXPECT_EQ(created->name(), QStringLiteral("grocer"));
    EXPECT_DOUBLE_EQ(created->tranAmount(), 15);
    EXPECT_EQ(created->memo(), QStringLiteral("lunch"));
    EXPECT_EQ(created->category(), food);
    EXPECT_EQ(created->tranType(), QStringLiteral("income"));
    EXPECT_TRUE(created->tranCleared());
    EXPECT_EQ(c->count<Payee>(), 2);
}

TEST_F(TransactionSaverTest, ChosenPayeeRemembersTheTransactionButNotItsType)
{
    Payee* landlord = c->insert<Payee>();
    landlord->setName(QStringLiteral("Landlord"));
    landlord->setTranType(QStringLiteral("income"));
    TransactionDraft d = expenseDraft(90000);
    // A payee picked in the draft takes over amount, memo and category, unlike one found by its
    // typed name, which stays unchanged.
    d.payee = landlord;
    d.payeeName = QStringLiteral("Landlord");
    d.notes = QStringLiteral("rent");
    save(d);
    EXPECT_DOUBLE_EQ(landlord->tranAmount(), 900);
    EXPECT_EQ(landlord->memo(), QStringLiteral("rent"));
    EXPECT_EQ(landlord->category(), food);
    EXPECT_EQ(landlord->tranType(), QStringLiteral("income"));
}

TEST_F(TransactionSaverTest, FutureDayIsAnnouncedOnlyWhenTheSettingAsks)
{
    struct Case
    {
        const char* day;
        bool isBefore;
        int announced;
    };
    // A week ahead is announced with the setting on and not with it off; yesterday and today are
    // not announced even with it on.
    for (const Case& k : {Case{"2026-03-17", true, 1}, Case{"2026-03-17", false, 0}, Case{"2026-03-09", true, 0},
                          Case{"2026-03-10", true, 0}}) {
        notifications.scheduled.clear();
        TransactionDraft d = expenseDraft(800);
        d.date = at(k.day);
        save(d, settings(k.isBefore));
        ASSERT_EQ(notifications.scheduled.size(), k.announced) << k.day;
        if (k.announced) {
            EXPECT_EQ(notifications.scheduled[0].alertBody,
                      QStringLiteral("New expense log of $8.00 has been added to Food."));
        }
    }
}

TEST_F(TransactionSaverTest, RecurringRuleMakesItsDueCopies)
{
    TransactionDraft d = expenseDraft(1000);
    // The clock stands on March 10, and that day gets no copy yet: the rule itself rests on it, so
    // the store holds the rule and two copies.
    d.date = at("2026-01-10");
    d.recurringType = QStringLiteral("Monthly");
    Transaction* rule = save(d);
    // Copies for January and February; the rule moves on to March.
    EXPECT_EQ(c->count<Transaction>(), 3);
    EXPECT_EQ(rule->dateTime().date(), QDate(2026, 3, 10));
}

TEST_F(TransactionSaverTest, RecountsTheRolloverOfEveryCategoryTouchedWithParents)
{
    Category* autoParent = category(QStringLiteral("Auto"));
    Category* gas = category(QStringLiteral("Auto: Gas"));
    Category* fun = category(QStringLiteral("Fun"));
    BudgetTemplate* autoBudget = budget(autoParent, 100, "Monthly", "2026-02-01");
    BudgetTemplate* gasBudget = budget(gas, 50, "Monthly", "2026-02-01");
    BudgetTemplate* foodBudget = budget(food, 200, "Monthly", "2026-02-01");
    BudgetTemplate* funBudget = budget(fun, 30, "Monthly", "2026-02-01");
    for (BudgetTemplate* b : {autoBudget, gasBudget, foodBudget, funBudget}) {
        period(b, "2026-02-01", "2026-02-28");
        period(b, "2026-03-01", "2026-03-31");
    }
    saveOrFail(*c);

    TransactionDraft d = expenseDraft(2000, gas);
    d.date = at("2026-02-05");
    Transaction* t = save(d);
    // The first period has nothing before it, so 0. March receives what February left: 50 - 20 =
    // 30 for Gas and 100 - 20 = 80 for Auto, since a child's spending also counts against its
    // parent.
    EXPECT_THAT(rolloversOf(gasBudget), ::testing::ElementsAre(0, 30));
    EXPECT_THAT(rolloversOf(autoBudget), ::testing::ElementsAre(0, 80));

    // Edited into a split of Food and Fun: Gas and Auto get their money back.
    d.transaction = t;
    d.date = t->dateTime();
    d.splitLines = {line(food, 1500), line(fun, 500)};
    save(d);
    EXPECT_THAT(rolloversOf(gasBudget), ::testing::ElementsAre(0, 50));
    EXPECT_THAT(rolloversOf(autoBudget), ::testing::ElementsAre(0, 100));
    // 200 - 15 = 185, and for Fun 30 - 5 = 25. An edit has to recount the old category as well as
    // the new ones, or Gas would stay at 30.
    EXPECT_THAT(rolloversOf(foodBudget), ::testing::ElementsAre(0, 185));
    EXPECT_THAT(rolloversOf(funBudget), ::testing::ElementsAre(0, 25));
}

TEST_F(TransactionSaverTest, FailedSaveWritesNothingAndLeavesTheStoreAsItWas)
{
    Payee* grocer = c->insert<Payee>();
    grocer->setName(QStringLiteral("Grocer"));
    saveOrFail(*c);
    refuseNewTransactions(storePath(), true);

    TransactionDraft d = expenseDraft(1200);
    d.payee = grocer;
    d.payeeName = QStringLiteral("Grocer");
    TransactionSaver saver(*c, zvnc, *zvdc);
    const Setting* announcing = settings(true);
    StoreError error;
    EXPECT_FALSE(runAsAction(*c, [&] { saver.save(d, announcing); }, &error));
    EXPECT_FALSE(error.message.isEmpty());
    EXPECT_EQ(c->count<Transaction>(), 0);
    // A successful save would have left 12.00 on the chosen payee; 0 shows that the object in
    // memory is back to its old state as well.
    EXPECT_DOUBLE_EQ(grocer->tranAmount(), 0);
    EXPECT_FALSE(c->hasChanges());
    EXPECT_TRUE(notifications.scheduled.isEmpty());

    refuseNewTransactions(storePath(), false);
    // Reopening reads the store again, so the last count no longer rests on objects kept in
    // memory.
    reopen();
    EXPECT_EQ(c->count<Transaction>(), 0);
}

TEST_F(TransactionSaverTest, OutsideAnActionNothingIsWrittenOrAnnounced)
{
    TransactionDraft d = expenseDraft(1200);
    // Two days ahead with the setting on: if the saver did write, a notification would be due.
    d.date = at("2026-03-12 09:00:00");
    const Setting* announcing = settings(true);
    saveOrFail(*c);

    EXPECT_EQ(TransactionSaver(*c, zvnc, *zvdc).save(d, announcing).transaction, nullptr);
    // The refused attempt is counted once; the caller gets a null transaction and must check for
    // it.
    EXPECT_EQ(c->changesOutsideScope(), 1);
    EXPECT_EQ(c->count<Transaction>(), 0);
    EXPECT_FALSE(c->hasChanges());
    EXPECT_TRUE(notifications.scheduled.isEmpty());
}

} // namespace
