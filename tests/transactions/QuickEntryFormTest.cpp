/*
 * Exercises the quick entry form without any screen: keys go into its calculator, fields are set
 * directly, and the outcome is read from the form or from the stored transactions. A test starts
 * from loaded(), which builds a form on the shared session and lets it fill in its default account
 * and category. Amounts become final when "=" is pressed; saving and handing over do that
 * themselves, while a test calling validate() directly presses it first. Phone and tablet forms
 * are compared where they differ, in the order of accounts, the category kept and the life of the
 * split list. The clock is fixed throughout, so saved times can be compared exactly.
 */
#include <gmock/gmock.h>

#include "kit/Palette.h"
#include "Moments.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "store/Clock.h"
#include "transactions/QuickEntryForm.h"
#include "transactions/TransactionEditForm.h"

namespace {

using Form = QuickEntryForm;

// The accounts are chosen so that the two orders disagree: by orderIndex Cash (1) comes before
// Bank (2), by name Bank comes first. Not Sure is the default category, which a form falls back on
// when nothing else is chosen.
class QuickEntryFormTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        bank = account("Bank", 2);
        cash = account("Cash", 1);
        notSure = category("Not Sure", "EXPENSE");
        notSure->setIsDefault(true);
        food = category("Food", "EXPENSE");
        rent = category("Rent", "EXPENSE");
        travel = category("Travel", "EXPENSE");
        salary = category("Salary", "INCOME");
    }
    // The fixed time is shared by the whole process, so it has to be released here or it would
    // carry over into tests that run later.
    void TearDown() override { Clock::release(); }

    Accounts* account(const char* name, int order)
    {
        auto* a = context.insert<Accounts>();
        a->setAccName(QString::fromLatin1(name));
        a->setOrderIndex(order);
        return a;
    }
    Category* category(const char* name, const char* type)
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromLatin1(name));
        c->setCategoryType(QString::fromLatin1(type));
        return c;
    }
    // The defaults describe a plain expense payee with no amount and no category, so a test names
    // only what matters to it.
    Payee* payee(const char* name, const char* type = "expense", double amount = 0, Category* cat = nullptr)
    {
        auto* p = context.insert<Payee>();
        p->setName(QString::fromLatin1(name));
        p->setTranType(QString::fromLatin1(type));
        p->setTranAmount(amount);
        p->setCategory(cat);
        return p;
    }
    // Each call gives an independent form on the same session and store. Settings and payees that
    // should affect load() must be in place before it.
    std::unique_ptr<Form> loaded(Form::Device device = Form::Device::Phone)
    {
        auto form = std::make_unique<Form>(session, device);
        form->load();
        return form;
    }
    // Every character is sent with the digit tag, so this is for digits only; operators need
    // calculateBtnPressed with their own tag.
    static void type(Form& form, const char* digits)
    {
        for (const char* d = digits; *d; ++d)
            form.calculator.calculateBtnPressed(KeypadCalculator::digitTag, QString(QLatin1Char(*d)));
    }
    // Overwrites the matching line in place, so the list keeps the same line object. A category
    // that is not in the current list is passed over silently, and initAllSplitCategoryMemory()
    // must therefore have filled the list beforehand.
    static void tick(Form& form, Category* category, double amount, const char* memo = "")
    {
        for (const auto& line : *form.currentSplitList())
            if (line->category == category)
                *line = CategorySelect{category, true, Money::fromAmount(amount), QString::fromLatin1(memo)};
    }
    // Largest amount first. Tests that save several times use rising amounts, such as 10, 11 and
    // 12, so that first() is the latest entry.
    QList<Transaction*> stored() const
    {
        return context.fetch<Transaction>({}, sortBy(&Transaction::amount, false));
    }

    Accounts* bank = nullptr;
    Accounts* cash = nullptr;
    Category* notSure = nullptr;
    Category* food = nullptr;
    Category* rent = nullptr;
    Category* travel = nullptr;
    Category* salary = nullptr;
};

TEST_F(QuickEntryFormTest, AnExpenseInThreeTapsIsSavedWithTheTimeOfSaving)
{
    auto form = loaded();
    EXPECT_EQ(form->accountFieldText(), QStringLiteral("Cash")); // phone: first by orderIndex
    EXPECT_EQ(form->categoryFieldText(), QStringLiteral("Not Sure"));
    EXPECT_EQ(form->dateText(), QStringLiteral("Mar 10, 2026"));
    EXPECT_EQ(form->amountText(), QStringLiteral("$0.00"));
    type(*form, "42");
    // The day is taken from the form and the time from the moment of saving. With 8 March 09:00 in
    // the form and the clock moved on to 14:30:05, the stored value is 8 March 14:30:05.
    form->date = at("2026-03-08 09:00:00");
    Clock::setFixedNow(at("2026-03-10 14:30:05"));
    ASSERT_TRUE(savedByRunner(*form));

    // An assertion that stops the test, because first() below must not be called on an empty list.
    ASSERT_EQ(stored().size(), 1);
    const Transaction* t = stored().first();
    EXPECT_EQ(t->amount(), 42);
    EXPECT_EQ(text(t->dateTime()), "2026-03-08 14:30:05");
    EXPECT_EQ(t->transactionType(), QStringLiteral("expense"));
    EXPECT_EQ(t->expenseAccount(), cash);
    EXPECT_EQ(t->category(), notSure);
    EXPECT_TRUE(t->isClear());
    EXPECT_EQ(t->recurringType(), QStringLiteral("No Recurring"));
    EXPECT_EQ(t->payee(), nullptr); // no payee typed: none made
    EXPECT_EQ(context.count<Payee>(), 0);
    EXPECT_EQ(notSure->others(), QStringLiteral("HASUSE"));
    EXPECT_EQ(form->transaction, t);
}

TEST_F(QuickEntryFormTest, ChecksRefuseWithTheirMessages)
{
    struct Case
    {
        const char* what;
        // Brings a freshly loaded form into the state that validate() should refuse.
        std::function<void(Form&)> arrange;
        const char* message;
    };
    // Keys by title: digits and the operators used here.
    auto keys = [](const char* titles) {
        const QStringList list = QString::fromUtf8(titles).split(QLatin1Char(' '));
        // The list is captured by value because the returned function is called long after keys()
        // has returned.
        return [list](Form& f) {
            for (const QString& k : list)
                f.calculator.calculateBtnPressed(k == QStringLiteral("÷")   ? 15
                                                 : k == QStringLiteral("-") ? 13
                                                 : k == QStringLiteral("x") ? 14
                                                                            : 0,
                                                 k);
        };
    };
    // The figures sit on both sides of what is accepted: 5 - 8 gives -3, and 1 ÷ 9 ÷ 9 ÷ 9 is
    // about 0.0014, less than a cent. 9999999999 x 10 passes the ten digits allowed before the
    // point, and its negative counterpart is also reported as too large, not as missing. In the
    // transfer to itself, Cash is set as the source before the switch, which then proposes Cash as
    // the target too.
    const Case cases[] = {
        {"nothing typed", [](Form&) {}, "Amount is required."},
        {"a negative result", keys("5 - 8"), "Amount is required."},
        {"below a cent", keys("1 ÷ 9 ÷ 9 ÷ 9"), "Amount is required."},
        {"a result past the limit", keys("9 9 9 9 9 9 9 9 9 9 x 1 0"), "Amount is too large."},
        {"a negative one past it", keys("0 - 9 9 9 9 9 9 9 9 9 9 x 1 0"), "Amount is too large."},
        {"an infinite result",
         [](Form& f) { f.setCurrentNumber(std::numeric_limits<double>::infinity()); }, "Amount is too large."},
        {"not a number", [](Form& f) { f.setCurrentNumber(std::nan("")); }, "Amount is required."},
        {"no account", [&](Form& f) { type(f, "5"); f.accounts = nullptr; }, "Account is required."},
        {"no category", [&](Form& f) { type(f, "5"); f.categories = nullptr; }, "Category is required."},
        {"transfer to itself",
         [&](Form& f) { type(f, "5"); f.fromAccounts = cash; f.setTransactionType(Form::Transfer); },
         "Accounts can not be same."},
        {"transfer without a To account",
         [&](Form& f) { type(f, "5"); f.setTransactionType(Form::Transfer); f.toAccounts = nullptr; },
         "To Account is required."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, so that an account or category set to null does not leak into
        // the next one.
        auto form = loaded();
        c.arrange(*form);
        // Until "=" is pressed, "5 - 8" is only an 8 on the display with a subtraction pending,
        // and validate() would not see the -3.
        form->calculator.inputDoubleOperator(QStringLiteral("="));
        EXPECT_EQ(form->validate(), QString::fromLatin1(c.message));
    }
}

// Three presses go from expense to income to transfer and back to expense. On a transfer the
// category field stands for the target account, so the saved transaction has two accounts and no
// category.
TEST_F(QuickEntryFormTest, TypeCyclesAndTransferProposesAccounts)
{
    auto phone = loaded();
    phone->categories = food;
    phone->btnExpenseModuleAction();
    EXPECT_EQ(phone->transcationClassType, Form::Income);
    EXPECT_EQ(phone->categories, food); // the phone keeps the chosen category
    phone->btnExpenseModuleAction();
    EXPECT_EQ(phone->transcationClassType, Form::Transfer);
    EXPECT_EQ(phone->accountTitleString(), QStringLiteral("From Account"));
    EXPECT_EQ(phone->categoryTitleString(), QStringLiteral("To Account"));
    EXPECT_EQ(phone->accountFieldText(), QStringLiteral("Bank")); // the second by orderIndex
    EXPECT_EQ(phone->categoryFieldText(), QStringLiteral("Cash"));
    type(*phone, "9");
    ASSERT_TRUE(savedByRunner(*phone));
    const Transaction* t = stored().first();
    EXPECT_EQ(t->transactionType(), QStringLiteral("transfer"));
    EXPECT_EQ(t->expenseAccount(), bank);
    EXPECT_EQ(t->incomeAccount(), cash);
    EXPECT_EQ(t->category(), nullptr);
    phone->btnExpenseModuleAction();
    EXPECT_EQ(phone->transcationClassType, Form::Expense);
    EXPECT_EQ(phone->accountTitleString(), QStringLiteral("Account"));

    // The tablet orders accounts by name and takes the default category again.
    auto tablet = loaded(Form::Device::Tablet);
    // By name Bank comes before Cash, so the tablet starts with a different account from the phone
    // although the store is the same.
    EXPECT_EQ(tablet->accountFieldText(), QStringLiteral("Bank"));
    tablet->categories = food;
    tablet->btnExpenseModuleAction();
    EXPECT_EQ(tablet->categories, notSure);
    EXPECT_FALSE(tablet->dateText().isEmpty());
    EXPECT_NE(tablet->dateText(), phone->dateText()); // long date style
}

TEST_F(QuickEntryFormTest, AccountWheelTakesTheSameOrTheFirstAccount)
{
    auto form = loaded();
    form->setTransactionType(Form::Transfer);
    form->fromAccounts = nullptr;
    // The returned number is the wheel row to select. With no account set, the first one is taken
    // into the form as well, so row 0 and fromAccounts agree.
    EXPECT_EQ(form->beginAccountChoice(Form::FromAccount), 0);
    EXPECT_EQ(form->fromAccounts, cash);
    form->chooseAccountRow(1);
    EXPECT_EQ(form->fromAccounts, bank);
    EXPECT_EQ(form->beginAccountChoice(Form::FromAccount), 1);
    // The call also decides which field the next chooseAccountRow() changes. The target was Cash,
    // row 0, and picking row 1 makes it Bank. Both sides are Bank now: the wheel permits that, and
    // validate() is what refuses it.
    EXPECT_EQ(form->beginAccountChoice(Form::ToAccount), 0);
    form->chooseAccountRow(1);
    EXPECT_EQ(form->categoryFieldText(), QStringLiteral("Bank"));
}

// "Grent" contains "re" but does not start with it, so it must stay out of the list. Letter case
// plays no part in the search.
TEST_F(QuickEntryFormTest, TypeAheadListsPrefixMatchesByNameDescending)
{
    payee("Rent", "expense", 12.5, rent);
    payee("Restaurant", "income", 30);
    payee("Alpha", "transfer", 4);
    payee("Grent");
    auto form = loaded();

    for (const char* typed : {"re", "RE", "Re"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(form->payeeTextEditChange(QString::fromLatin1(typed)));
        // Stops the test on a wrong count, since the rows are then read by index.
        ASSERT_EQ(form->payeesArray.size(), 2);
        EXPECT_EQ(form->payeeRow(0).payee, QStringLiteral("Restaurant"));
        EXPECT_EQ(form->payeeRow(1).payee, QStringLiteral("Rent"));
    }
    const Form::PayeeRow rentRow = form->payeeRow(1);
    EXPECT_EQ(rentRow.amount, QStringLiteral("- $12.50"));
    EXPECT_EQ(rentRow.amountColour, Palette::expenseDeep);
    EXPECT_EQ(rentRow.category, QStringLiteral("Rent"));
    // Restaurant was stored without a category, so its row shows the default one. A transfer has
    // no category to show and gives "N/A" further down.
    EXPECT_EQ(form->payeeRow(0).category, QStringLiteral("Not Sure"));
    EXPECT_EQ(form->payeeRow(0).amountColour, Palette::incomeDeep);
    EXPECT_FALSE(form->payeeTextEditChange(QStringLiteral("zz")));
    EXPECT_TRUE(form->payeeTextEditChange(QStringLiteral("a")));
    EXPECT_EQ(form->payeeRow(0).category, QStringLiteral("N/A"));

    // After a row is taken, the next change does not search; the one after does.
    form->payeeTextEditChange(QStringLiteral("re"));
    // Taking a row writes the payee's name into the field, which arrives as another text change.
    // The flag absorbs that one change: "Rent" would match but reports false, and "Ren" is
    // searched again.
    form->takePayeeRow(1);
    EXPECT_TRUE(form->isSelectPayee);
    EXPECT_FALSE(form->payeeTextEditChange(QStringLiteral("Rent")));
    EXPECT_TRUE(form->payeeTextEditChange(QStringLiteral("Ren")));
}

TEST_F(QuickEntryFormTest, PayeeMemoryFollowsEachFlag)
{
    // Every remembered value differs from what a new form holds: income against expense, 12.5
    // against 0, Rent against Not Sure, not cleared against cleared. A value copied without its
    // flag would therefore be noticed.
    Payee* chosen = payee("Rent", "income", 12.5, rent);
    chosen->setMemo(QStringLiteral("monthly"));
    chosen->setTranCleared(false);
    // Plain functions rather than pointers to members: the sanitizer's type
    // check misreads a call through a member pointer held in a local table.
    struct Flag
    {
        const char* name;
        void (*set)(Setting*, bool);
    };
    const Flag flags[] = {{"none", nullptr},
                          {"payeeName", [](Setting* s, bool on) { s->setPayeeName(on); }},
                          {"payeeCategory", [](Setting* s, bool on) { s->setPayeeCategory(on); }},
                          {"payeeMemo", [](Setting* s, bool on) { s->setPayeeMemo(on); }},
                          {"payeeTranClear", [](Setting* s, bool on) { s->setPayeeTranClear(on); }},
                          {"payeeTranAmount", [](Setting* s, bool on) { s->setPayeeTranAmount(on); }},
                          {"payeeTranType", [](Setting* s, bool on) { s->setPayeeTranType(on); }}};
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.name);
        // Turns on the flag of this round and turns off all the others, because the settings
        // record is shared and keeps what the previous round set. In the "none" round every flag
        // ends up off.
        for (const Flag& each : flags)
            if (each.set)
                each.set(session.settings, &each == &flag);
        // Loaded after the flags are set, so the form starts under the settings of this round.
        auto form = loaded();
        form->payeeText = QStringLiteral("re");
        form->payees = chosen;
        form->setControlValueByPayee();
        const QString name = QString::fromLatin1(flag.name);
        EXPECT_EQ(form->payeeText, name == "payeeName" ? QStringLiteral("Rent") : QStringLiteral("re"));
        EXPECT_EQ(form->categories, name == "payeeCategory" ? rent : notSure);
        EXPECT_EQ(form->noteText, name == "payeeMemo" ? QStringLiteral("monthly") : QString());
        EXPECT_EQ(form->isClear, name != "payeeTranClear");
        EXPECT_EQ(form->currentNumber(), name == "payeeTranAmount" ? 12.5 : 0);
        EXPECT_EQ(form->transcationClassType, name == "payeeTranType" ? Form::Income : Form::Expense);
    }

    // Both devices keep an amount typed, committed or not.
    session.settings->setPayeeTranAmount(true);
    auto phone = loaded();
    // The typed 7 has to win over the payee's 12.5 even though the amount flag is on. The phone
    // has it committed by "=" beforehand, while on the tablet it is still only on the display when
    // the payee is applied.
    type(*phone, "7");
    phone->calculator.inputDoubleOperator(QStringLiteral("="));
    phone->payees = chosen;
    phone->setControlValueByPayee();
    EXPECT_EQ(phone->currentNumber(), 7);
    auto tablet = loaded(Form::Device::Tablet);
    type(*tablet, "7");
    tablet->payees = chosen;
    tablet->setControlValueByPayee();
    ASSERT_TRUE(savedByRunner(*tablet)); // its "=" commits the 7 typed
    EXPECT_EQ(stored().first()->amount(), 7);

    // A payee remembered as a transfer switches to transfer with accounts.
    session.settings->setPayeeTranType(true);
    chosen->setTranType(QStringLiteral("transfer"));
    auto transfer = loaded();
    transfer->payees = chosen;
    transfer->setControlValueByPayee();
    EXPECT_EQ(transfer->transcationClassType, Form::Transfer);
    EXPECT_EQ(transfer->toAccounts, cash);
}

// Three ways to a payee. A typed name that matches exactly links the stored record and leaves it
// alone; a name differing only in case makes a new record from the entry; a payee set on the form
// beforehand is rewritten with the values of the entry.
TEST_F(QuickEntryFormTest, SavedPayeeIsFoundByExactNameCreatedOrRewritten)
{
    Payee* rentPayee = payee("Rent", "expense", 3, rent);
    rentPayee->setMemo(QStringLiteral("old"));

    auto typed = loaded();
    type(*typed, "10");
    typed->payeeText = QStringLiteral("Rent");
    ASSERT_TRUE(savedByRunner(*typed));
    EXPECT_EQ(stored().first()->payee(), rentPayee);
    EXPECT_EQ(rentPayee->tranAmount(), 3); // found by name: left as it was
    EXPECT_EQ(rentPayee->memo(), QStringLiteral("old"));

    auto otherCase = loaded();
    type(*otherCase, "11");
    otherCase->payeeText = QStringLiteral("rent");
    otherCase->noteText = QStringLiteral("note");
    ASSERT_TRUE(savedByRunner(*otherCase));
    // 11 is larger than the 10 saved before, so first() is the transaction just stored.
    Payee* created = stored().first()->payee();
    ASSERT_NE(created, rentPayee);
    EXPECT_EQ(created->name(), QStringLiteral("rent"));
    EXPECT_EQ(created->tranAmount(), 11);
    EXPECT_EQ(created->tranType(), QStringLiteral("expense"));
    EXPECT_EQ(created->category(), notSure);

    auto chosen = loaded();
    type(*chosen, "12");
    // This pointer is what separates the last way from the first: the name is again "Rent", but
    // now the amount, memo, category and cleared state of the record are replaced.
    chosen->payees = rentPayee;
    chosen->payeeText = QStringLiteral("Rent");
    chosen->noteText = QStringLiteral("new");
    chosen->categories = food;
    chosen->isClear = false;
    ASSERT_TRUE(savedByRunner(*chosen));
    EXPECT_EQ(rentPayee->tranAmount(), 12);
    EXPECT_EQ(rentPayee->memo(), QStringLiteral("new"));
    EXPECT_EQ(rentPayee->category(), food);
    EXPECT_FALSE(rentPayee->tranCleared());
    EXPECT_EQ(rentPayee->tranType(), QStringLiteral("expense"));
}

TEST_F(QuickEntryFormTest, MoreHandsOverTheEntryAndThePayeeOfTheNameAndCategory)
{
    payee("Alpha");
    auto form = loaded();
    form->categories = rent;
    type(*form, "12");
    // Leaves 12 + 3 uncomputed on purpose. Handing over has to finish the sum, and the editor
    // receives 15.00 as 1500 cents.
    form->calculator.calculateBtnPressed(12, QStringLiteral("+"));
    type(*form, "3");
    form->payeeText = QStringLiteral("Rent");
    form->noteText = QStringLiteral("March");
    form->date = at("2026-03-01 08:00:00");
    form->isClear = false;

    TransactionEditForm editor(session, TransactionEditForm::Device::Phone);
    form->handOver(editor);
    EXPECT_EQ(editor.typeOftodo, QStringLiteral("QUICKADD"));
    EXPECT_EQ(editor.amountNum, Money::fromCents(1500)); // "=" pressed first
    EXPECT_EQ(editor.accounts, cash);
    EXPECT_EQ(editor.categories, rent);
    EXPECT_EQ(editor.payees, nullptr); // only Alpha is stored
    EXPECT_EQ(editor.payeeString, QStringLiteral("Rent"));
    EXPECT_EQ(editor.noteString, QStringLiteral("March"));
    // As with saving, the day comes from the form and the time from the clock, so the 08:00 that
    // was set is replaced by 14:25.
    EXPECT_EQ(text(editor.bgdate), "2026-03-01 14:25:00");
    EXPECT_TRUE(editor.isShow);
    EXPECT_FALSE(editor.isRule);
    EXPECT_FALSE(editor.isClear);

    // Two payees now share the name. Only the one whose category is also the form's Rent may be
    // handed over, so the one under Food must be skipped.
    payee("Rent", "expense", 0, food); // the name, but another category
    Payee* rentPayee = payee("Rent", "expense", 0, rent);
    TransactionEditForm second(session, TransactionEditForm::Device::Phone);
    form->handOver(second);
    EXPECT_EQ(second.payees, rentPayee);
    EXPECT_EQ(context.count<Transaction>(), 0); // quick entry stores nothing
}

TEST_F(QuickEntryFormTest, SplitOfThreeLinesThenClearedThenOne)
{
    auto form = loaded();
    form->noteText = QStringLiteral("shopping");
    form->initAllSplitCategoryMemory();
    tick(*form, food, 10, "bread");
    tick(*form, rent, 20, "room");
    tick(*form, travel, 5.5, "bus");
    // Only the ticked lines are handed to commitSplit(); the list itself also holds the categories
    // left unticked, here Not Sure.
    CategorySelectList rows;
    for (const auto& line : *form->currentSplitList())
        if (line->isSelect)
            rows << line;
    form->commitSplit(rows);
    EXPECT_TRUE(form->isNeedLock);
    // The sum of the lines, 10 + 20 + 5.5, replaces the amount of the form.
    EXPECT_EQ(form->currentNumber(), 35.5);
    EXPECT_EQ(form->categoryFieldText(), QStringLiteral("-Split-"));
    form->calculator.inputDoubleOperator(QStringLiteral("="));
    EXPECT_EQ(form->currentNumber(), 35.5); // the keypad does not undo the split's sum
    ASSERT_TRUE(savedByRunner(*form));

    // The parent carries the full 35.5 and its largest part only 20, so the parent comes first in
    // the descending order.
    const Transaction* parent = stored().first();
    EXPECT_EQ(parent->amount(), 35.5);
    EXPECT_EQ(parent->category(), nullptr);
    EXPECT_EQ(parent->notes(), QStringLiteral("shopping"));
    QStringList parts;
    for (const Transaction* part : parent->childTransactions()) {
        parts << QStringLiteral("%1 %2 %3").arg(part->category()->categoryName()).arg(part->amount()).arg(part->notes());
        EXPECT_EQ(part->expenseAccount(), cash);
        EXPECT_EQ(part->dateTime(), parent->dateTime());
        EXPECT_TRUE(part->isClear());
    }
    // Sorted so that the comparison does not depend on the order in which the parent returns its
    // parts.
    parts.sort();
    EXPECT_THAT(parts, ::testing::ElementsAre("Food 10 bread", "Rent 20 room", "Travel 5.5 bus"));
    EXPECT_EQ(travel->others(), QStringLiteral("HASUSE"));

    // Cleared: no split, the category field shows the category again.
    form->removeSplitCategoryFlag();
    form->commitSplit({});
    EXPECT_FALSE(form->isNeedLock);
    EXPECT_EQ(form->categoryFieldText(), QStringLiteral("Not Sure"));

    // One line: a plain transaction in that line's category.
    tick(*form, rent, 8);
    form->commitSplit({form->currentSplitList()->at(2)}); // Food, Not Sure, Rent, Travel
    EXPECT_EQ(form->categoryFieldText(), QStringLiteral("Rent"));
    ASSERT_TRUE(savedByRunner(*form));
    // Found by its amount because the earlier save stored larger ones, and the largest-first order
    // of stored() would not reliably put the 8 in front.
    const Transaction* single = context.fetch<Transaction>([](const Transaction* t) { return t->amount() == 8; }).first();
    EXPECT_EQ(single->category(), rent);
    EXPECT_TRUE(single->childTransactions().isEmpty());
}

// Salary is the only income category, so the income list has one line. A second request gives the
// phone a new list without ticks, while the tablet returns the list it already built, with Food
// still ticked.
TEST_F(QuickEntryFormTest, IncomeSplitListsIncomeCategoriesAndTheTabletKeepsItsList)
{
    auto phone = loaded();
    phone->setTransactionType(Form::Income);
    phone->initAllSplitCategoryMemory();
    ASSERT_EQ(phone->currentSplitList()->size(), 1);
    EXPECT_EQ(phone->currentSplitList()->first()->category, salary);
    tick(*phone, salary, 3);
    phone->initAllSplitCategoryMemory(); // the phone rebuilds, unticked
    EXPECT_FALSE(phone->currentSplitList()->first()->isSelect);

    auto tablet = loaded(Form::Device::Tablet);
    // Checked before the first request, so that the later check on the kept tick is known to
    // concern the list built by that request.
    EXPECT_TRUE(tablet->tranExpCategorySelectArray.isEmpty()); // built on first request only
    tablet->initAllSplitCategoryMemory();
    tick(*tablet, food, 3);
    tablet->initAllSplitCategoryMemory();
    EXPECT_TRUE(tablet->currentSplitList()->at(0)->isSelect); // Food
}

} // namespace
