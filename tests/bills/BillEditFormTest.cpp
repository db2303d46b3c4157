// The bill editor's form: rows, validation texts, change detection and the
// save and delete answers, each in one action of the session's runner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Moments.h"
#include "RefusedWrites.h"
#include "screens/ScreenSessionFixture.h"
#include "bills/BillEditForm.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "store/Clock.h"

using ::testing::ElementsAre;

namespace {

// Fixture with a fixed clock, one default category and two accounts already saved. The helpers go
// through BillEditForm itself, so the tests start from records as the form stores them.
class BillEditFormTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        // The form takes a new bill's start from this time: the StartDate row reads "Jan 01, 2016"
        // and a saved series begins at 09:00 that day. It has to be set before a form is filled.
        Clock::setFixedNow(at("2016-01-01 09:00:00"));
        food = context.insert<Category>();
        food->setCategoryName(QStringLiteral("Food"));
        food->setIsDefault(true);
        checking = account("Checking");
        savings = account("Savings");
        // Saved here so that a test starts without pending changes of the fixture's own. A fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(context.save());
    }
    // The fixed time is static state, so it would carry over into later tests if it were not
    // released.
    void TearDown() override { Clock::release(); }

    // A monthly bill from January 1, saved through a new form.
    BillRule* monthlyRent()
    {
        // The form lives only inside this helper, while the returned record stays usable because
        // it belongs to the context.
        BillEditForm form(session, BillEditForm::Device::Phone);
        form.setNewBill(BillEditForm::Bill, BillEditForm::kAdd);
        form.fill();
        form.nameText = QStringLiteral("Rent");
        form.amountNum = Money::fromCents(50000);
        form.cycleText = QStringLiteral("Monthly");
        // An invalid date stands for a series without an end; the stored endDate() is then invalid
        // too and the row reads "No End Date".
        form.endtime = QDateTime();
        // EXPECT rather than ASSERT, since an ASSERT macro returns without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_EQ(form.validate(), QString());
        EXPECT_EQ(run([&] { return form.save(); }), SaveOutcome::Status::Saved);
        return form.billRule;
    }

    // Opens the form on the one occurrence of the record that falls due at the given time; fill()
    // then loads the values that later edits are compared with.
    std::unique_ptr<BillEditForm> editing(BillRule* record, const char* due)
    {
        auto form = std::make_unique<BillEditForm>(session, BillEditForm::Device::Tablet);
        form->setOccurrenceToEdit(record, at(due), BillEditForm::kIpadEdit);
        form->fill();
        return form;
    }

    // Counts stored records, not occurrences: an endless monthly series is 1, and the number grows
    // only when an edit splits it.
    int bills() const { return context.count<BillRule>(); }

    // A save or an answer as the screen runs it: one action of the runner.
    SaveOutcome::Status run(const std::function<SaveOutcome()>& change) { return session.actions.save(change).status(); }

    Category* food = nullptr;
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
};

} // namespace

TEST_F(BillEditFormTest, RowsFollowTheKindAndTheCycle)
{
    BillEditForm form(session, BillEditForm::Device::Phone);
    form.setNewBill(BillEditForm::Bill, BillEditForm::kAdd);
    form.fill();
    EXPECT_EQ(form.title(), "New Bill");
    // A new bill starts as a one-time bill, so there is no EndDate row until a repeating cycle is
    // chosen.
    EXPECT_THAT(form.rows(), ElementsAre("Name", "Amount", "Payee", "Category", "StartDate", "Cycle", "Remind", "Notes"));
    form.cycleText = QStringLiteral("Weekly");
    EXPECT_THAT(form.rows(),
                ElementsAre("Name", "Amount", "Payee", "Category", "StartDate", "Cycle", "EndDate", "Remind", "Notes"));
    // Title and rows follow the fields as they are now, so changing the kind needs no new fill().
    form.btnIndex = BillEditForm::IncomeReminder;
    EXPECT_EQ(form.title(), "New Income Reminder");
    // The cycle is still weekly, so the nine rows above stay and Account comes in after Name,
    // which makes ten.
    EXPECT_EQ(form.rows().size(), 10);
    EXPECT_EQ(form.rows()[1], "Account");
    form.btnIndex = BillEditForm::Transfer;
    form.cycleText = BillEditForm::kOnlyOnce;
    EXPECT_THAT(form.rows(), ElementsAre("FAccount", "TAcccount", "Amount", "Payee", "StartDate", "Cycle", "Remind", "Notes"));
    // A new bill takes the default category; labels read as the rows show them.
    EXPECT_EQ(form.categories, food);
    EXPECT_EQ(form.valueText(BillEditForm::kPayeeRow), "None");
    EXPECT_EQ(form.valueText(BillEditForm::kStartDateRow), "Jan 01, 2016");
}

// Within a kind, a case mostly mends what the case before it lacked, so the next check in line
// becomes the one that reports. Bills and income reminders ask for the name first, then the
// amount; income then asks for the account. Transfers never ask for a name, and check both
// accounts before the amount.
TEST_F(BillEditFormTest, EachValidationTextInOrder)
{
    struct Case
    {
        int kind;
        const char* name;
        qint64 cents;
        Accounts* account;
        Accounts* from;
        Accounts* to;
        // Empty when the form is valid; a null QString from validate() compares equal to it.
        const char* problem;
    };
    const Case cases[] = {
        {BillEditForm::Bill, "", 0, nullptr, nullptr, nullptr, "Name is required."},
        {BillEditForm::Bill, "  ", 500, nullptr, nullptr, nullptr, "Name is required."},
        {BillEditForm::Bill, "Rent", 0, nullptr, nullptr, nullptr, "Amount is required."},
        {BillEditForm::Bill, "Rent", 500, nullptr, nullptr, nullptr, ""},
        {BillEditForm::IncomeReminder, "Pay", 0, nullptr, nullptr, nullptr, "Amount is required."},
        {BillEditForm::IncomeReminder, "Pay", 500, nullptr, nullptr, nullptr, "Account is required."},
        {BillEditForm::IncomeReminder, "Pay", 500, checking, nullptr, nullptr, ""},
        {BillEditForm::Transfer, "", 0, nullptr, nullptr, nullptr, "From Account is required."},
        {BillEditForm::Transfer, "", 0, nullptr, checking, nullptr, "To Account is required."},
        {BillEditForm::Transfer, "", 0, nullptr, checking, checking,
         "From Account and To Account must be different"},
        {BillEditForm::Transfer, "", 0, nullptr, checking, savings, "Amount is required."},
        {BillEditForm::Transfer, "", 500, nullptr, checking, savings, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.problem);
        BillEditForm form(session, BillEditForm::Device::Phone);
        // fill() is not called, so validate() judges the values set below without the defaults
        // that filling brings in, such as the category.
        form.setNewBill(k.kind, BillEditForm::kAdd);
        form.nameText = QString::fromLatin1(k.name);
        form.amountNum = Money::fromCents(k.cents);
        form.accounts = k.account;
        form.fromaccounts = k.from;
        form.toaccounts = k.to;
        EXPECT_EQ(form.validate(), QString::fromLatin1(k.problem));
    }
}

// March 1 is the third occurrence after January 1 and February 1. Saving it untouched must not
// move the series' start to March or split it.
TEST_F(BillEditFormTest, UnchangedSaveOfTheThirdOccurrenceKeepsTheSeries)
{
    BillRule* rent = monthlyRent();
    rent->setNotes(QString()); // a bill without notes is unchanged too
    ASSERT_TRUE(context.save());
    auto form = editing(rent, "2016-03-01 09:00:00");
    EXPECT_EQ(form->cycleText, "Monthly");
    EXPECT_EQ(form->valueText(BillEditForm::kEndDateRow), "No End Date");
    EXPECT_FALSE(form->shouleSaveWhenEidt());
    // Saved at once, without the Waiting answer that a changed occurrence of the same series gets.
    EXPECT_EQ(run([&] { return form->save(); }), SaveOutcome::Status::Saved);
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(rent->startDate(), at("2016-01-01 09:00:00"));
    EXPECT_EQ(rent->cycle(), "Monthly");
    EXPECT_TRUE(rent->isRule());
}

TEST_F(BillEditFormTest, AChangedOccurrenceAsksWhichOccurrencesThenCutsTheSeries)
{
    BillRule* rent = monthlyRent();
    auto form = editing(rent, "2016-03-01 09:00:00");
    form->remindText = QStringLiteral("1 day before");
    // Waiting means that the save has stopped for the user's choice; editOccurrences() completes
    // it with the values still held by the form.
    EXPECT_EQ(run([&] { return form->save(); }), SaveOutcome::Status::Waiting);
    EXPECT_EQ(bills(), 1); // nothing stored while the sheet asks
    EXPECT_EQ(run([&] { return form->editOccurrences(BillEditForm::EditChoice::ThisOnly); }), SaveOutcome::Status::Saved);
    // One record becomes three. The original turns into the edited March occurrence, with the new
    // reminder and no longer a rule, and two records are added beside it.
    EXPECT_EQ(bills(), 3);
    EXPECT_EQ(rent->remind(), "1 day before");
    EXPECT_FALSE(rent->isRule());
}

TEST_F(BillEditFormTest, AOneTimeBillSwitchedToMonthlyBecomesOneSeries)
{
    BillEditForm add(session, BillEditForm::Device::Phone);
    add.setNewBill(BillEditForm::Bill, BillEditForm::kAdd);
    add.fill();
    add.nameText = QStringLiteral("Gym");
    add.amountNum = Money::fromCents(3000);
    ASSERT_EQ(run([&] { return add.save(); }), SaveOutcome::Status::Saved);
    BillRule* gym = add.billRule;
    EXPECT_FALSE(gym->isRule());
    // A one-time bill is stored with its end equal to its start, whereas an endless series has an
    // invalid end.
    EXPECT_EQ(gym->endDate(), gym->startDate());

    auto form = editing(gym, "2016-01-01 09:00:00");
    EXPECT_EQ(form->deleteSheet().destructive, "Delete this bill");
    form->cycleText = QStringLiteral("Monthly");
    form->endtime = QDateTime();
    // A one-time bill has no other occurrences to ask about, so the change is saved directly and
    // the same record becomes the series.
    EXPECT_EQ(run([&] { return form->save(); }), SaveOutcome::Status::Saved);
    EXPECT_EQ(bills(), 1);
    EXPECT_TRUE(gym->isRule());
    EXPECT_FALSE(gym->endDate().isValid());
}

TEST_F(BillEditFormTest, DeleteSheetsAndTheirAnswers)
{
    BillRule* rent = monthlyRent();
    auto form = editing(rent, "2016-03-01 09:00:00");
    const BillEditForm::Sheet sheet = form->deleteSheet();
    EXPECT_EQ(sheet.title, "This is a repeating bill");
    EXPECT_THAT(sheet.others, ElementsAre("Delete this bill only", "Delete future bills too"));
    BillEditForm::DeleteChoice choice{};
    // The indexes follow the sheet's other buttons, 0 for this bill only and 1 for future bills
    // too. Index 2 lies past them, so the call returns false and there is no choice to act on.
    EXPECT_FALSE(form->deleteChoiceAt(2, &choice)); // Cancel
    ASSERT_TRUE(form->deleteChoiceAt(1, &choice));
    EXPECT_TRUE(session.actions.perform([&] { form->deleteOccurrences(choice); }));
    // Deleting from March 1 onward ends the series at the occurrence before it, so January 1 and
    // February 1 remain.
    EXPECT_EQ(rent->endDate().date(), QDate(2016, 2, 1));
}

// Deleted with its category or by another screen, the bill stays deleted:
// neither a save nor an answer to the occurrences sheet stores it again.
TEST_F(BillEditFormTest, ABillDeletedMeanwhileIsNotSavedAgain)
{
    BillRule* rent = monthlyRent();
    auto form = editing(rent, "2016-01-01 09:00:00");
    context.deleteObject(rent);
    ASSERT_TRUE(context.save());
    // The form still points at the deleted record, so this flag is what tells it that the bill is
    // gone.
    form->thisBillisBeenDelete = true;
    form->categories = nullptr;
    // A repeating bill's changed occurrence writes nothing before the answer
    // which occurrences; the answer's change is the one refused.
    EXPECT_EQ(run([&] { return form->save(); }), SaveOutcome::Status::Waiting);
    for (const auto choice : {BillEditForm::EditChoice::ThisOnly, BillEditForm::EditChoice::Future})
        EXPECT_EQ(run([&] { return form->editOccurrences(choice); }), SaveOutcome::Status::RecordGone);
    EXPECT_EQ(bills(), 0);
    // A refusal must not leave an insert or edit pending either, because the next save of the
    // context would write it.
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(BillEditFormTest, AFailedSaveStoresNothingAndKeepsTheForm)
{
    BillRule* rent = monthlyRent();
    auto form = editing(rent, "2016-03-01 09:00:00");
    form->amountNum = Money::fromCents(60000);
    {
        // The lock lasts only for this block, so the retry further down finds the store writable
        // again.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        // The answer can be given without a save() before it; the form already knows its record
        // and occurrence.
        EXPECT_EQ(run([&] { return form->editOccurrences(BillEditForm::EditChoice::Future); }),
                  SaveOutcome::Status::Failed);
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(bills(), 1);
    // The cut had to set an end date on the old series, so an invalid one shows that the failed
    // change was undone in memory as well. The amount is likewise back at 500, that is 50000
    // cents, while the form keeps the 60000 typed in.
    EXPECT_FALSE(rent->endDate().isValid());
    EXPECT_EQ(rent->amountDue(), 500);
    EXPECT_EQ(form->amountNum, Money::fromCents(60000));
    // Once the store can be written again the same answer goes through.
    EXPECT_EQ(run([&] { return form->editOccurrences(BillEditForm::EditChoice::Future); }),
              SaveOutcome::Status::Saved);
    // The original record and one for the future occurrences. A leftover from the failed attempt
    // would make it more than two.
    EXPECT_EQ(bills(), 2);
}
