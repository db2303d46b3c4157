/*
 * Drives the transaction form directly through its fields and methods and compares what it shows,
 * lists, rejects and saves. The helpers insert records into the fixture's context, hand one to a
 * form or leave the form new, and then call fill(), which loads the fields the tests read or
 * change. Phone and tablet forms are built from the same class and differ in defaults, so the
 * tests name the device where it matters. Payee memory runs as a parameterized suite over the
 * session's settings, and saving goes through the session's action runner, which reports the
 * outcome.
 */
#include <gmock/gmock.h>

#include "EditorFixture.h"
#include "model/Payee.h"
#include "transactions/TransactionEditForm.h"

namespace {

using Form = TransactionEditForm;
using ::testing::ElementsAre;

// The editors' store with one more category. Its records are made here
// unsaved, both accounts on a transfer's or income's row.
class TransactionEditFormTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        // Comes first because the accounts, categories and session used below belong to the base
        // fixture.
        EditorScreenTest::SetUp();
        rent = category("Rent", "EXPENSE");
    }

    // The type is compared as an exact lower-case word: "expense" is the one value that leaves the
    // income account unset. The amount is in whole currency units, so 42.5 shows as $42.50, while
    // the form's own amountNum is built from cents.
    Transaction* stored(const char* type, double amount, Category* cat, const char* recurring = "No Recurring")
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setCategory(cat);
        t->setExpenseAccount(cash);
        if (QLatin1String(type) != QLatin1String("expense"))
            t->setIncomeAccount(bank);
        t->setDateTime(at("2026-03-01 08:30:00"));
        t->setRecurringType(QString::fromLatin1(recurring));
        return t;
    }
    // Builds a split as one parent without a category plus one expense per part that points back
    // to it. The parent's amount is the sum of its parts: food 10 and rent 20 give 30, which the
    // form reports as 3000 cents.
    Transaction* splitOf(std::initializer_list<std::pair<Category*, double>> parts)
    {
        Transaction* parent = stored("expense", 0, nullptr);
        double total = 0;
        for (const auto& [cat, amount] : parts) {
            Transaction* part = stored("expense", amount, cat);
            // The memo carries the category's name, so a test can tell which part a line of the
            // form came from.
            part->setNotes(cat->categoryName() + QStringLiteral(" memo"));
            part->setParTransaction(parent);
            total += amount;
        }
        parent->setAmount(total);
        return parent;
    }
    std::unique_ptr<Form> editing(Transaction* t, Form::Device device = Form::Device::Phone,
                                  const QString& mode = Form::kEdit)
    {
        auto form = std::make_unique<Form>(session, device);
        // The record and the mode have to be set before fill(), because fill() copies the record's
        // values into the form's fields.
        form->setTransactionToEdit(t, mode);
        form->fill();
        return form;
    }
    std::unique_ptr<Form> adding(Form::Device device = Form::Device::Phone)
    {
        auto form = std::make_unique<Form>(session, device);
        // Set by hand because a new form with isShow off lists no rows, as the hidden case of the
        // rows test checks.
        form->isShow = true;
        form->fill();
        return form;
    }

    Category* rent = nullptr;
};

TEST_F(TransactionEditFormTest, NewTransactionOpensAsAClearedExpenseOfTodayInTheDefaultCategory)
{
    auto form = adding();
    EXPECT_EQ(form->transcationClassType, Form::Expense);
    // A literal time can match only because the fixture, not the wall clock, supplies the current
    // moment.
    EXPECT_EQ(text(form->bgdate), "2026-03-10 14:25:00");
    EXPECT_EQ(form->dateText(), QStringLiteral("Mar 10, 2026"));
    EXPECT_EQ(form->payeeText(), QStringLiteral("None"));
    EXPECT_TRUE(form->isClear);
    EXPECT_EQ(form->accounts, nullptr); // the phone chooses no account
    EXPECT_EQ(form->categoryText(), QStringLiteral("Not Sure"));
    EXPECT_EQ(form->categories, notSure);
    EXPECT_EQ(form->recurringType, QStringLiteral("No Recurring"));

    // A preset category stays; the tablet takes the first account by name.
    auto preset = std::make_unique<Form>(session, Form::Device::Tablet);
    preset->categories = rent;
    preset->fill();
    EXPECT_EQ(preset->categories, rent);
    // Bank sorts before Cash, so the tablet's choice is bank. The phone form above left the
    // account null in the same store.
    EXPECT_EQ(preset->accounts, bank);
}

TEST_F(TransactionEditFormTest, RowsFollowTheTypeTheModeAndTheSplit)
{
    const QStringList plain = {"Account", "Date", "Payee", "Note", "Category", "Amount", "Type", "Image", "Clear"};
    const QStringList transfer = {"FromAccount", "ToAccount", "Date", "Payee", "Note", "Amount", "Type", "Image", "Clear"};
    // Inserts before the last entry: both lists have nine rows, so the new one goes to index 8,
    // between Image and Clear, and Clear stays last. The list is taken by value, which leaves the
    // constants above unchanged.
    auto withRecurring = [](QStringList rows) {
        rows.insert(rows.size() - 1, QStringLiteral("Recurring"));
        return rows;
    };

    EXPECT_EQ(adding()->rows(), withRecurring(plain));
    // A stored transaction shows the Recurring row only when it already recurs, whereas the new
    // one above offers it from the start. The modes that follow check the same rule on the tablet.
    EXPECT_EQ(editing(stored("expense", 5, food))->rows(), plain);
    EXPECT_EQ(editing(stored("expense", 5, food, "Monthly"))->rows(), withRecurring(plain));
    EXPECT_EQ(editing(stored("transfer", 5, nullptr), Form::Device::Tablet, Form::kIpadEdit)->rows(), transfer);
    EXPECT_EQ(editing(stored("income", 5, salary, "Weekly"), Form::Device::Tablet, Form::kIpadSearchEdit)->rows(),
              withRecurring(plain));
    // A split of two lines offers no recurrence, even for a new one.
    auto split = editing(splitOf({{food, 10}, {rent, 20}}));
    // The mode is changed after fill(), so the form still holds its two chosen lines while it no
    // longer counts as a plain edit.
    split->typeOftodo = Form::kQuickAdd;
    EXPECT_EQ(split->rows(), plain);

    auto hidden = adding();
    hidden->isShow = false;
    EXPECT_TRUE(hidden->rows().isEmpty());

    auto form = adding();
    // The result tells the caller whether the switch changed anything: true for a move to another
    // type, false when the current type is set again.
    EXPECT_TRUE(form->setTransactionType(Form::Transfer));
    EXPECT_EQ(form->rows(), withRecurring(transfer));
    EXPECT_FALSE(form->setTransactionType(Form::Transfer));
    EXPECT_TRUE(form->setTransactionType(Form::Income));
    EXPECT_EQ(form->categories, notSure); // the phone keeps the category
}

TEST_F(TransactionEditFormTest, EditFillsTheFormFromTheTransaction)
{
    Transaction* t = stored("transfer", 42.5, nullptr, "Monthly");
    t->setNotes(QStringLiteral("savings"));
    t->setIsClear(true);
    auto* payee = context.insert<Payee>();
    payee->setName(QStringLiteral("Bank of Z"));
    t->setPayee(payee);
    // The form is filled last, after the note, the cleared state and the payee are on the record.
    // Values set on the record later would not be part of what this test checks.
    auto form = editing(t);

    EXPECT_EQ(form->fromAccountText(), QStringLiteral("Cash"));
    EXPECT_EQ(form->toAccountText(), QStringLiteral("Bank"));
    EXPECT_EQ(form->amountText(), QStringLiteral("$42.50"));
    // The editing text drops the currency sign but keeps two decimals, so 42.5 becomes 42.50 in
    // the field.
    EXPECT_EQ(form->amountEditingText(), QStringLiteral("42.50"));
    EXPECT_EQ(form->noteString, QStringLiteral("savings"));
    EXPECT_EQ(form->payeeText(), QStringLiteral("Bank of Z"));
    EXPECT_EQ(form->dateCaption(), QStringLiteral("Start Date"));
    EXPECT_TRUE(form->isClear);
    EXPECT_EQ(form->bgdate, t->dateTime());

    // The caption follows the form's current recurringType, not the record's: the record still
    // says Monthly, and no new fill() is needed.
    form->recurringType = QStringLiteral("No Recurring");
    EXPECT_EQ(form->dateCaption(), QStringLiteral("Date"));
}

TEST_F(TransactionEditFormTest, EditingASplitShowsItLockedWithItsLines)
{
    auto form = editing(splitOf({{food, 10}, {rent, 20}}));
    EXPECT_EQ(form->categoryText(), QStringLiteral("- Split -"));
    EXPECT_TRUE(form->isNeedLock);
    ASSERT_EQ(form->selectedSplitCount(), 2);
    // Adds up the chosen lines: 10.00 and 20.00 make 30.00, or 3000 cents.
    EXPECT_EQ(form->getAllSelectedSplitAmount(), Money::fromCents(3000));
    EXPECT_EQ(form->tranCategorySelectedArray[0]->memo, QStringLiteral("Food memo"));
    // The parent of a split has no category of its own; the categories sit on the lines, and the
    // caption "- Split -" stands in for a name.
    EXPECT_EQ(form->categories, nullptr);

    // Leaving the split editor without saving restores the chosen lines.
    form->removeSplitCategoryFlag();
    for (const auto& line : form->tranExpCategorySelectArray)
        EXPECT_FALSE(line->isSelect);
    // The isSelect flags and the list of chosen lines are separate. Restoring the flags is
    // therefore followed by setselectedSplitCategoryMemory(), which collects the flagged lines
    // again, before the count is read.
    form->backDataSplitCategoryFlag();
    form->setselectedSplitCategoryMemory();
    EXPECT_EQ(form->selectedSplitCount(), 2);

    // The phone rebuilds an existing list unchosen; the tablet keeps it.
    form->initAllSplitCategoryMemory();
    form->setselectedSplitCategoryMemory();
    EXPECT_EQ(form->selectedSplitCount(), 0);
    auto tablet = editing(splitOf({{food, 10}, {rent, 20}}), Form::Device::Tablet, Form::kIpadEdit);
    tablet->initAllSplitCategoryMemory();
    tablet->setselectedSplitCategoryMemory();
    EXPECT_EQ(tablet->selectedSplitCount(), 2);
}

// Each step repairs the problem just reported, so the next message shows what is checked next:
// amount, account, category, payee. For a transfer the two accounts are checked one after the
// other and then against each other.
TEST_F(TransactionEditFormTest, ValidationReportsTheFirstProblemInOrder)
{
    auto form = adding();
    // Validates anew on each call, since the lambda holds the form by reference. An empty string
    // means that nothing is wrong.
    const auto problem = [&] { return form->validate().toStdString(); };
    EXPECT_EQ(problem(), "Amount is required.");
    // A negative amount gets the same message as zero; the amount has to be above zero.
    form->amountNum = Money::fromCents(-500);
    EXPECT_EQ(problem(), "Amount is required.");
    form->amountNum = Money::fromCents(500);
    EXPECT_EQ(problem(), "Account is required.");
    form->accounts = cash;
    // fill() already put the default category in, so a missing one is brought about through a
    // category whose name is null. The form judges the name, not just the pointer.
    food->setCategoryName(QString());
    form->categories = food;
    EXPECT_EQ(problem(), "Category is required.");
    form->categories = rent;
    auto* nameless = context.insert<Payee>();
    // A payee without a name is refused, but no payee at all is accepted, as the null pointer
    // below shows.
    form->payees = nameless;
    EXPECT_EQ(problem(), "Payee is required.");
    form->payees = nullptr;
    EXPECT_EQ(problem(), "");

    // The account chosen for the expense does not carry over: a transfer reads fromAccounts and
    // toAccounts, which are still null here.
    form->setTransactionType(Form::Transfer);
    EXPECT_EQ(problem(), "From Account is required.");
    form->fromAccounts = cash;
    EXPECT_EQ(problem(), "To Account is required.");
    form->toAccounts = cash;
    EXPECT_EQ(problem(), "Accounts can not be same.");
    form->toAccounts = bank;
    EXPECT_EQ(problem(), "");
}

// The same switch on the phone keeps the chosen category, as the rows test checks. On the tablet,
// rent gives way to the default.
TEST_F(TransactionEditFormTest, TabletTypeSwitchPutsTheDefaultCategoryBack)
{
    auto form = adding(Form::Device::Tablet);
    form->categories = rent;
    form->setTransactionType(Form::Income);
    EXPECT_EQ(form->categories, notSure);
}

struct PayeeMemoryCase
{
    // Names the one setting to turn on. It has to match one of the strings compared in
    // afterChoosing(), because an unknown name would leave the six settings off.
    const char* flag;
    const char* expected; // what the form shows afterwards
};

// Compares the whole state of the form as one string, so a case fails not only when its own value
// is missing but also when a setting fills in something that is not its own.
class PayeeMemoryTest : public TransactionEditFormTest, public ::testing::WithParamInterface<PayeeMemoryCase>
{
protected:
    // Category, note, cleared, amount, type and whether the rows changed.
    std::string afterChoosing(bool on)
    {
        Setting* s = session.settings;
        const QString flag = QString::fromLatin1(GetParam().flag);
        // The six settings are written on both calls of a test, so the run with on set to false
        // really starts with them off.
        s->setPayeeCategory(on && flag == "payeeCategory");
        s->setPayeeMemo(on && flag == "payeeMemo");
        s->setPayeeTranClear(on && flag == "payeeTranClear");
        s->setPayeeTranAmount(on && flag == "payeeTranAmount");
        s->setPayeeTranType(on && flag == "payeeTranType");
        s->setPayeeName(on && flag == "payeeName");

        auto* payee = context.insert<Payee>();
        payee->setName(QStringLiteral("Employer"));
        payee->setCategory(salary);
        payee->setMemo(QStringLiteral("pay day"));
        payee->setTranAmount(1200);
        payee->setTranType(QStringLiteral("income"));
        // No remembered cleared state.

        auto form = adding(Form::Device::Tablet);
        // Transfer differs from the payee's remembered income, so a type that was filled in shows
        // up as 1 in place of 2, together with changed rows.
        form->setTransactionType(Form::Transfer);
        // A new form opens cleared. Without this line the payeeTranClear case would look the same
        // with and without its setting.
        form->isClear = false;
        form->payees = payee;
        const bool rowsChanged = form->setControlValueByPayee();
        // The parts are joined by bars, and an empty note leaves two bars side by side. With
        // payeeTranAmount on, the result is "Not Sure||open|$1,200.00|2|same".
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(form->categoryText(), form->noteString, form->isClear ? "cleared" : "open", form->amountText())
            .arg(form->transcationClassType)
            .arg(rowsChanged ? "rows" : "same")
            .toStdString();
    }
};

TEST_P(PayeeMemoryTest, EachSettingFillsInItsOwnRememberedValue)
{
    const std::string nothing = "Not Sure||open|$0.00|2|same";
    // The run with the settings off comes first and gives the baseline, so a difference in the
    // second run comes from the setting alone.
    EXPECT_EQ(afterChoosing(false), nothing);
    EXPECT_EQ(afterChoosing(true), GetParam().expected);
}

// payeeName expects the same string as no setting at all, since it changes none of the six values.
// The type case alone reports "rows", because income and transfer list different rows.
INSTANTIATE_TEST_SUITE_P(Flags, PayeeMemoryTest,
                         ::testing::Values(PayeeMemoryCase{"payeeName", "Not Sure||open|$0.00|2|same"},
                                           PayeeMemoryCase{"payeeCategory", "Salary||open|$0.00|2|same"},
                                           PayeeMemoryCase{"payeeMemo", "Not Sure|pay day|open|$0.00|2|same"},
                                           PayeeMemoryCase{"payeeTranClear", "Not Sure||cleared|$0.00|2|same"},
                                           PayeeMemoryCase{"payeeTranAmount", "Not Sure||open|$1,200.00|2|same"},
                                           PayeeMemoryCase{"payeeTranType", "Not Sure||open|$0.00|1|rows"}));

TEST_F(TransactionEditFormTest, RememberedAmountFillsInOnlyAnEmptyAmount)
{
    session.settings->setPayeeTranAmount(true);
    auto* payee = context.insert<Payee>();
    payee->setTranAmount(99);
    auto form = adding(Form::Device::Tablet);
    // Five dollars are already entered, so the remembered 99 must not replace them. In the suite
    // above the amount is still $0.00, and there the remembered 1,200 is taken.
    form->amountNum = Money::fromCents(500);
    form->payees = payee;
    form->setControlValueByPayee();
    EXPECT_EQ(form->amountNum, Money::fromCents(500));
}

TEST_F(TransactionEditFormTest, SaveStaysOnTheSavedRecordAndASecondSaveUpdatesIt)
{
    auto form = adding(Form::Device::Tablet);
    form->amountNum = Money::fromCents(1999);
    // Just a typed name, with no payee chosen. Saving has to turn it into a payee record and put
    // that into form->payees, which is checked below.
    form->payeeString = QStringLiteral("Corner shop");
    ASSERT_TRUE(savedByRunner(*form));
    // After the first save the form points at the record it wrote. The second save therefore
    // changes that record, and the count stays at one.
    Transaction* saved = form->transaction;
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(form->payees, nullptr);
    EXPECT_EQ(form->payees->name(), QStringLiteral("Corner shop"));
    form->amountNum = Money::fromCents(2500);
    ASSERT_TRUE(savedByRunner(*form));
    EXPECT_EQ(form->transaction, saved);
    EXPECT_DOUBLE_EQ(saved->amount(), 25.0);
    EXPECT_EQ(context.count<Transaction>(), 1);

    // The record was deleted under the editor (with its category, or by
    // another screen): it stays deleted, and the save writes nothing.
    ASSERT_TRUE(session.actions.perform([&] { session.zvdc->deleteTransactionRel(saved); }));
    form->thisTransisBeenDelete = true;
    const SaveOutcome outcome = session.actions.save([&] { return form->save(); });
    // A vanished record is an outcome of its own, and goneKind() names what was lost so that a
    // caller can tell the user.
    EXPECT_TRUE(outcome.recordIsGone());
    EXPECT_EQ(outcome.goneKind(), QStringLiteral("transaction"));
    // The form keeps its old pointer and does not start a new transaction. Only the address is
    // compared here.
    EXPECT_EQ(form->transaction, saved);
    EXPECT_EQ(context.count<Transaction>(), 0);
    EXPECT_FALSE(context.hasChanges());
}

} // namespace
