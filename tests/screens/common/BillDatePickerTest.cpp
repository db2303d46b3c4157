/*
 * Drives the phone and tablet date pickers through their common BillDatePicker type, against a
 * fake bill editor and a clock fixed at 5 March 2026, 15:30. showDates() gives the picker its kind
 * of date, "START" or "END", and the bill to write to, then pushes it. The tests work the rows and
 * the date wheel, and read the result from the bill's start, end and captions, mostly after
 * back(). The last test builds its own window, because it needs the picker inside a sheet.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/DatePicker.h"
#include "screens/common/BillDatePicker.h"
#include "screens/common/PickerRowView.h"
#include "store/Clock.h"

class BillDatePickerTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // Fixed before a picker is made, so that "Today" and the limits do not depend on the day
        // the tests run.
        Clock::setFixedNow(now);
    }

    BillDatePicker* showDates(PickerDevice device, const QString& typeOfDate, FakeBillEditor* bill)
    {
        // The cast gives both branches one type; pointers to two sibling classes have no common
        // type for the conditional operator.
        BillDatePicker* picker = device == PickerDevice::Phone
            ? static_cast<BillDatePicker*>(new DatePickerViewController(session))
            : new ipad_DatePickerViewController(session);
        picker->typeOfDate = typeOfDate;
        picker->billEditViewController = bill;
        return push(bill, picker);
    }

    const QDateTime now{QDate(2026, 3, 5), QTime(15, 30)};
    // Midnight, five days after the fixed now, so its label is a written date and not "Today".
    const QDateTime due{QDate(2026, 3, 10), QTime(0, 0)};
};

TEST_F(BillDatePickerTest, AnEndScreenWithoutEndDateKeepsItNone)
{
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        auto* bill = new FakeBillEditor;
        bill->start = due;
        BillDatePicker* picker = showDates(device, QStringLiteral("END"), bill);
        EXPECT_EQ(picker->titleLabel()->text(), "Set End Date");
        EXPECT_TRUE(picker->noEndDateCell->hasCheckmark());
        EXPECT_FALSE(picker->datePicker->isVisible());
        // The lower limit is in place even while the wheel is hidden, ready for a user who then
        // chooses a date.
        EXPECT_EQ(picker->datePicker->minimumDate(), due);
        picker->back();
        EXPECT_FALSE(bill->end.isValid());
        if (device == PickerDevice::Tablet) {
            EXPECT_EQ(bill->endCaption, "No End Date");
        }
    }
}

TEST_F(BillDatePickerTest, ChoosingARealEndDateNeverGoesBeforeTheFirstDueDate)
{
    auto* bill = new FakeBillEditor;
    bill->start = due;
    BillDatePicker* picker = showDates(PickerDevice::Phone, QStringLiteral("END"), bill);
    picker->dateCell->click();
    EXPECT_TRUE(picker->datePicker->isVisible());
    EXPECT_TRUE(picker->dateCell->hasCheckmark());
    // 1 March lies before the due date of 10 March, so the end written on leaving must be 10
    // March.
    picker->datePicker->spinToDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    picker->back();
    EXPECT_EQ(bill->end.date(), due.date());
}

TEST_F(BillDatePickerTest, NoEndDateClearsTheEndAtOnce)
{
    auto* bill = new FakeBillEditor;
    bill->start = due;
    bill->end = due.addMonths(6);
    BillDatePicker* picker = showDates(PickerDevice::Phone, QStringLiteral("END"), bill);
    EXPECT_TRUE(picker->dateCell->hasCheckmark());
    picker->noEndDateCell->click();
    // Read before back() is called, so the click itself must have cleared the end that was 10
    // September.
    EXPECT_FALSE(bill->end.isValid()) << "before the screen is left";
    EXPECT_FALSE(picker->datePicker->isVisible());
}

TEST_F(BillDatePickerTest, TheDueDateIsBoundedByTheEndUnlessTheBillIsPaidOnce)
{
    auto* bill = new FakeBillEditor;
    bill->start = due;
    bill->end = due.addMonths(2);
    BillDatePicker* picker = showDates(PickerDevice::Phone, QStringLiteral("START"), bill);
    EXPECT_EQ(picker->titleLabel()->text(), "Set Due Date");
    // The bill ends on 10 May, which becomes the latest due date that can be picked.
    EXPECT_EQ(picker->datePicker->maximumDate(), bill->end);
    EXPECT_FALSE(picker->noEndDateCell->isVisible());

    bill = new FakeBillEditor;
    bill->cycle = QStringLiteral("Only Once");
    bill->start = due;
    bill->end = due.addMonths(2);
    picker = showDates(PickerDevice::Phone, QStringLiteral("START"), bill);
    // An invalid maximum means no limit: the end date of 10 May is still set on this bill, yet 10
    // August is accepted below.
    EXPECT_FALSE(picker->datePicker->maximumDate().isValid());
    picker->datePicker->spinToDate(due.addMonths(5));
    picker->back();
    EXPECT_EQ(bill->start, due.addMonths(5));
}

TEST_F(BillDatePickerTest, TheDateRowReadsTodayForAnyMomentOfTheDay)
{
    // With the clock at 15:30, both the first and the last second of 5 March read "Today", so the
    // comparison goes by calendar day and not by elapsed time.
    EXPECT_EQ(BillDateRules::dateLabel(QDateTime(now.date(), QTime(0, 0))), "Today");
    EXPECT_EQ(BillDateRules::dateLabel(QDateTime(now.date(), QTime(23, 59, 59))), "Today");
    EXPECT_EQ(BillDateRules::dateLabel(due), "Mar 10, 2026");
}

TEST_F(BillDatePickerTest, TheTabletWritesTheDateWheneverTheScreenGoesAway)
{
    auto* root = new FakeTransactionEditor;
    window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait));
    window->setRootViewController(root);
    window->show();
    auto* bill = new FakeBillEditor;
    bill->start = due;
    auto* sheet = new NavigationController(bill);
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root->presentModal(sheet, false);
    auto* picker = new ipad_DatePickerViewController(session);
    // No typeOfDate is set here; the expectations below show that the picker then writes the start
    // date.
    picker->billEditViewController = bill;
    sheet->push(picker, false);
    picker->datePicker->spinToDate(due.addDays(3));
    // back() is not called: the whole sheet goes away with the picker still on top, and 10 March
    // plus three days must have reached the bill as 13 March.
    root->dismissModal(false); // the sheet holding the bill editor closes
    EXPECT_EQ(bill->start, due.addDays(3));
    EXPECT_EQ(bill->startCaption, "Mar 13, 2026");
}
