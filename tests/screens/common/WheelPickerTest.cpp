/*
 * Drives the wheel pickers of the bill and budget editors, in phone and tablet form, and checks
 * what they write back. A test fills a fake editor, showWheel() pushes a picker over it, the wheel
 * may be turned, and back() hands the choice to the editor, whose fields are then compared. The
 * last test stands apart: it lays out a single picker row and checks how its text is drawn.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "PickerFixture.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "screens/common/PickerRowView.h"
#include "screens/common/WheelPicker.h"
#include "store/Clock.h"

class WheelPickerTest : public PickerTest
{
protected:
    // Kind and editors are set before the push, so the picker has them by the time it is shown.
    // Pass a bill or a budget: the bill is the opener when there is one, otherwise the budget is.
    WheelPicker* showWheel(PickerDevice device, int kind, FakeBillEditor* bill, FakeBudgetEditor* budget = nullptr)
    {
        // The cast gives both branches of the conditional one type, which two unrelated pointer
        // types would not have.
        WheelPicker* picker = device == PickerDevice::Phone
            ? static_cast<WheelPicker*>(new PickerSelectViewController(session))
            : new ipad_PickerSelectViewController(session);
        picker->setPSType(kind);
        picker->billEditViewController = bill;
        picker->budgetEditViewController = budget;
        ViewController* opener = bill ? static_cast<ViewController*>(bill) : budget;
        return push(opener, picker);
    }

    // A time other than midnight, so a lost time of day would show in the comparisons.
    const QDateTime due{QDate(2026, 3, 5), QTime(9, 0)};
};

// The wheel is never turned here; leaving is enough to apply the rule. On the phone a repeating
// cycle clears the end date and "Only Once" sets it to the start, while the tablet leaves the end
// as it was.
TEST_F(WheelPickerTest, LeavingTheRecurrenceAtOnceAppliesThePhoneEndDateRule)
{
    struct Case
    {
        PickerDevice device;
        const char* cycle;
        QDateTime end; // after leaving
    };
    // Differs from the start, so an untouched end can be told from one set to the start.
    const QDateTime earlierEnd(QDate(2026, 9, 1), QTime(0, 0));
    const Case cases[] = {
        {PickerDevice::Phone, "Monthly", QDateTime()},
        {PickerDevice::Phone, "Only Once", due},
        {PickerDevice::Tablet, "Monthly", earlierEnd},
        {PickerDevice::Tablet, "Only Once", earlierEnd},
    };
    for (const Case& c : cases) {
        auto* bill = new FakeBillEditor;
        bill->cycle = QString::fromLatin1(c.cycle);
        bill->start = due;
        bill->end = earlierEnd;
        WheelPicker* picker = showWheel(c.device, WheelPickerRules::BillCycle, bill);
        EXPECT_EQ(picker->titleLabel()->text(), "Set Recurring");
        EXPECT_EQ(picker->contextLabel->text(), QString::fromLatin1(c.cycle));
        picker->back();
        EXPECT_EQ(bill->cycle, QString::fromLatin1(c.cycle));
        EXPECT_EQ(bill->end, c.end) << c.cycle;
        EXPECT_TRUE(pickerIsOnTop(bill));
    }
}

TEST_F(WheelPickerTest, TurningTheWheelChangesOnlyTheLabelUntilLeaving)
{
    auto* bill = new FakeBillEditor;
    WheelPicker* picker = showWheel(PickerDevice::Phone, WheelPickerRules::Reminder, bill);
    EXPECT_EQ(picker->pickerArray().size(), 7);
    // Row 4, counted from 0, is the fifth of the seven reminders.
    picker->selectPicker->spinToRow(4, 0);
    EXPECT_EQ(picker->contextLabel->text(), "1 week before");
    EXPECT_EQ(bill->remind, "No Reminder");
    picker->back();
    EXPECT_EQ(bill->remind, "1 week before");
}

TEST_F(WheelPickerTest, TheAccountWheelStartsAtTheBillsAccountOrTheFirstByName)
{
    auto* bill = new FakeBillEditor;
    WheelPicker* empty = showWheel(PickerDevice::Tablet, WheelPickerRules::Account, bill);
    EXPECT_EQ(empty->selectPicker->numberOfRowsInComponent(0), 0);
    empty->back();
    EXPECT_EQ(bill->account, nullptr) << "no accounts: nothing changes";

    // Savings is inserted first, so starting at Checking shows that the rows go by name and not by
    // insertion.
    Accounts* savings = account(QStringLiteral("Savings"));
    Accounts* checking = account(QStringLiteral("Checking"));
    save();
    WheelPicker* picker = showWheel(PickerDevice::Tablet, WheelPickerRules::Account, bill = new FakeBillEditor);
    EXPECT_EQ(picker->contextLabel->text(), "Checking");
    picker->back();
    EXPECT_EQ(bill->account, checking);
    EXPECT_EQ(bill->accountCaption, "Checking");

    bill = new FakeBillEditor;
    bill->account = savings;
    picker = showWheel(PickerDevice::Phone, WheelPickerRules::Account, bill);
    // By name Checking is row 0 and Savings row 1, so the wheel opens on the bill's own account.
    EXPECT_EQ(picker->selectPicker->selectedRowInComponent(0), 1);
    picker->selectPicker->spinToRow(0, 0);
    picker->back();
    EXPECT_EQ(bill->account, checking);
    EXPECT_TRUE(bill->accountCaption.isEmpty()) << "the phone bill editor shows the account itself";
}

TEST_F(WheelPickerTest, BudgetCycleAndStartDate)
{
    auto* budget = new FakeBudgetEditor;
    WheelPicker* picker = showWheel(PickerDevice::Phone, WheelPickerRules::BudgetCycle, nullptr, budget);
    EXPECT_EQ(picker->contextLabel->text(), "No Cycle");
    EXPECT_EQ(picker->pickerArray().value(4), "Every 4 Weeks");
    // Leaving an untouched wheel still writes the row it shows, both as the cycle and as its
    // caption.
    picker->back();
    EXPECT_EQ(budget->cycle, "No Cycle");
    EXPECT_EQ(budget->cycleCaption, "No Cycle");

    budget = new FakeBudgetEditor;
    budget->start = due;
    picker = showWheel(PickerDevice::Phone, WheelPickerRules::StartDate, nullptr, budget);
    EXPECT_EQ(picker->titleLabel()->text(), "Set Start Date");
    EXPECT_EQ(picker->contextLabel->text(), "Mar 05, 2026");
    picker->datePicker->spinToDate(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    EXPECT_EQ(picker->contextLabel->text(), "Apr 01, 2026");
    picker->back();
    EXPECT_EQ(budget->start, QDateTime(QDate(2026, 4, 1), QTime(9, 0))) << "the time of day is kept";
}

// The chosen value of a tablet sheet's row, a name of 60 letters, is drawn
// as large as the row holds it: it is not shrunk a size further than the
// room it leaves at the row's end asks.
TEST_F(WheelPickerTest, AChosenNameOnATabletRowShrinksOnlyAsFarAsTheRowNeeds)
{
    // Braces are needed: with parentheses the line would declare a function.
    PickerRowView row{QString()};
    row.resize(502, 44);
    // Two runs of 22 characters and a last one of 16 make the 60, spaces counted.
    row.valueLabel()->setText(QStringLiteral("Everyday Checking and Everyday Checking and Everyday Checkin"));
    row.show();
    settle();
    const QStringList faults = screenTextFaults(&row, TextCheck::Usual | TextCheck::Room);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
