// The bill reminders of both devices on a fixed clock: which bills the one
// reminder rule lists, the icon count every place sets from it, the rows, and
// paying from the list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "BillsScreenFixture.h"
#include "WindowClicks.h"
#include "bills/BillPayViewController.h"
#include "bills/BillsViewController.h"
#include "bills/PaymentViewController.h"
#include "bills/RemindCell.h"
#include "DrawnTexts.h"
#include "ReadableTexts.h"
#include "bills/RemindViewController.h"
#include "bills/ipad_RemindViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationBar.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "screens/TabletBarCheck.h"
#include "services/BillReminderCount.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Seeds bills into the fixture's store at a fixed "now", then checks which occurrences
// BillReminderCount::reminded picks and what the phone and tablet lists do with them. A test
// creates bills with reminded(), saves, and opens a list through present(); names() and
// lastBadge() then turn the entries and the shell's recorded calls into plain strings to compare.
// The shell's call log grows across screens, so a test that opens several screens clears it in
// between, or an old badge would pass for a new one. Later tests pay, open the history, or change
// the store while a list is up, and check list and badge again.
class RemindScreensTest : public BillsScreenTest
{
protected:
    // Callers adjust the returned bill and then call save(). The default due of 100 is what the
    // paid amounts in the tests are measured against, so 40 is a part payment and 120 is too much.
    BillRule* reminded(const char* name, const char* cycle, const char* start, const char* remind, double due = 100)
    {
        BillRule* b = bill(name, "expense", cycle, start, due);
        b->setRemind(QString::fromLatin1(remind));
        return b;
    }

    // Shows the reminder screen as the shells do: in a navigation controller
    // of its own over the window's screen.
    template <class Screen>
    Screen* present(Screen* screen)
    {
        // The sheet is presented from navigation, so a plain base screen goes up first for it to
        // lie over.
        show(new ViewController);
        auto* sheet = new NavigationController(screen);
        navigation->presentModal(sheet, false);
        // Only the phone screen gets this call. With if constexpr the branch is dropped for other
        // screen types, so they need no such method. It runs after presenting, when the screen
        // already sits in its navigation controller.
        if constexpr (std::is_same_v<Screen, RemindViewController>)
            screen->initNavbarStyle();
        // A list with nothing to show may close itself while this runs, so a caller expecting that
        // should ignore the returned pointer.
        settle();
        return screen;
    }
    // True for whatever navigation presents, not just a reminder list.
    bool onDisplay() const { return navigation->presentedViewController() != nullptr; }

    // Gives "name yyyy-MM-dd" with the occurrence's own due date, so for a repeating bill the text
    // also tells which occurrence was listed.
    static QStringList names(const QList<BillItemClass>& entries)
    {
        QStringList texts;
        for (const BillItemClass& e : entries)
            texts.append(e.billRule->name() + QLatin1Char(' ') + e.dueDate.toString(QStringLiteral("yyyy-MM-dd")));
        return texts;
    }
    // Searches from the newest call back. The prefix is 17 characters with its space, so mid(17)
    // turns "setScheduleBadge 6" into "6". With no such call the result is a null string, which
    // differs from "0", so a badge that was never set cannot pass for a cleared one.
    QString lastBadge() const
    {
        for (auto it = shell.calls.crbegin(); it != shell.calls.crend(); ++it)
            if (it->startsWith(QLatin1String("setScheduleBadge ")))
                return it->mid(17);
        return QString();
    }
    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }
};

} // namespace

TEST_F(RemindScreensTest, TheRuleListsTheBillsWhoseReminderDayHasComeAndEveryPlaceCountsThem)
{
    // Today is March 10 2016.
    struct Case
    {
        // The per-case check looks for this name inside the joined expected rows, so no unlisted
        // name may occur in a listed one. "Paid" beside "Never paid" works only because the search
        // is case sensitive.
        const char* name;
        // A monthly bill gives one row, not one per missed month: "Never paid" starts in December,
        // yet only its December 10 occurrence is expected.
        const char* cycle;
        const char* start;
        // Lead time counted back from the due date; the bill is listed once that day is March 10
        // or earlier. March 17 less a week is March 10, so it is listed; March 18 less a week is
        // March 11, so it is not. The time of day does not matter: "Today" is due at 20:00.
        const char* remind;
        // Out of a due amount of 100. Zero leaves both the amount and the paid flag untouched.
        double paid;
        bool listed;
    } cases[] = {
        {"Week ahead", "Only Once", "2016-03-17 09:00:00", "1 week before", 0, true},
        {"Three days", "Only Once", "2016-03-17 09:00:00", "3 days before", 0, false},
        {"Eight days", "Only Once", "2016-03-18 09:00:00", "1 week before", 0, false},
        {"Fortnight", "Only Once", "2016-03-24 09:00:00", "2 weeks before", 0, true},
        {"One day", "Only Once", "2016-03-11 09:00:00", "1 day before", 0, true},
        {"Two days", "Only Once", "2016-03-13 09:00:00", "2 days before", 0, false},
        {"Today", "Only Once", "2016-03-10 20:00:00", "on date of event", 0, true},
        {"Tomorrow", "Only Once", "2016-03-11 09:00:00", "on date of event", 0, false},
        {"Never paid", "Monthly", "2015-12-10 09:00:00", "1 day before", 0, true},
        {"Partly", "Only Once", "2016-03-09 09:00:00", "1 day before", 40, true},
        {"Paid", "Only Once", "2016-03-09 09:00:00", "1 day before", 100, false},
        {"Overpaid", "Only Once", "2016-03-09 09:00:00", "1 day before", 120, false},
        {"Quiet", "Only Once", "2016-03-01 09:00:00", "No Reminder", 0, false},
        {"Blank", "Only Once", "2016-03-01 09:00:00", "", 0, false},
    };
    QStringList expected;
    for (const Case& k : cases) {
        BillRule* b = reminded(k.name, k.cycle, k.start, k.remind);
        // Replaces the empty string with a null one, the state of a bill whose reminder was never
        // chosen.
        if (!*k.remind)
            b->setRemind(QString());
        if (k.paid) {
            b->setAmountPaid(k.paid);
            // Set for part payments too, so the flag alone cannot decide: 40 of 100 stays on the
            // list, while 100 and 120 drop off.
            b->setHasPaid(true);
        }
    }
    // Nothing due is never reminded; nor is a series that ended before it began.
    reminded("Nothing due", "Only Once", "2016-03-01 09:00:00", "1 day before", 0)->setAmountDue(0);
    reminded("Ended", "Monthly", "2016-01-05 09:00:00", "1 day before")->setEndDate(at("2015-12-05 09:00:00"));
    save();

    // Earliest start first.
    expected = {"Never paid 2015-12-10", "Partly 2016-03-09", "Today 2016-03-10", "One day 2016-03-11",
                "Week ahead 2016-03-17", "Fortnight 2016-03-24"};
    // The matcher compares order as well as content.
    EXPECT_THAT(names(BillReminderCount::reminded(context, zvnc)), ElementsAreArray(expected));
    for (const Case& k : cases)
        EXPECT_EQ(expected.join(',').contains(QLatin1String(k.name)), k.listed) << k.name;

    // The four places give the same number.
    EXPECT_EQ(zvdc->getNeedRemindCount(), 6);
    auto* phoneList = present(new RemindViewController(session));
    EXPECT_THAT(names(phoneList->remindList), ElementsAreArray(expected));
    EXPECT_EQ(phoneList->myTableView->numberOfRowsInSection(0), 6);
    EXPECT_TRUE(phoneList->navigationController()->navigationBar()->shadowImage().isNull());
    EXPECT_EQ(lastBadge(), "6");
    phoneList->cancel();
    // Lets the first sheet finish closing before the next one is presented from the same
    // navigation controller.
    settle(400);
    // Without this the phone list's "6" would still be in the log and satisfy the tablet's check.
    shell.calls.clear();
    auto* tabletList = present(new ipad_RemindViewController(session));
    EXPECT_THAT(names(tabletList->remindList), ElementsAreArray(expected));
    // Only the tablet's bar casts its shadow line.
    EXPECT_TRUE(showsTabletBarWithShadow(tabletList->navigationController()->navigationBar()));
    EXPECT_EQ(lastBadge(), "6");
    tabletList->cancel();
    settle(400);
    shell.calls.clear();
    // No reminder list is opened here, so the badge has to come from the bills screen itself.
    show(new BillsViewController(session));
    EXPECT_EQ(lastBadge(), "6");
}

TEST_F(RemindScreensTest, RowsShowWhatIsDueOnThePhoneAndWhatIsOpenOnTheTablet)
{
    BillRule* partly = reminded("Power", "Only Once", "2016-03-09 09:00:00", "1 day before");
    partly->setAmountPaid(40);
    partly->setHasPaid(true);
    BillRule* salary = reminded("Salary", "Only Once", "2016-03-10 09:00:00", "on date of event");
    salary->setBillType(QStringLiteral("income"));
    save();

    struct Case
    {
        RemindCell::Device device;
        // With 100 due and 40 paid, the phone row shows the full 10000 cents and the tablet row
        // the remaining 6000.
        qint64 powerCents;
        // Null skips the icon name check, which asks the entry for its phone icon; the cell's own
        // picture is only checked for being there.
        const char* powerIcon;
    } cases[] = {
        {RemindCell::Device::Phone, 10000, "overdue_halfpaid.png"},
        {RemindCell::Device::Tablet, 6000, nullptr},
    };
    const QList<BillItemClass> entries = BillReminderCount::reminded(context, zvnc);
    // Stops here if an entry is missing, since at(0) and at(1) below need both. Power, due on the
    // 9th, comes before Salary on the 10th.
    ASSERT_EQ(entries.size(), 2);
    for (const Case& k : cases) {
        RemindCell power(k.device, QStringLiteral("Cell"));
        power.fill(entries.at(0), 0, zvnc);
        EXPECT_EQ(power.nameLabel->text(), "Power");
        EXPECT_EQ(power.amountLabel->text(), money(k.powerCents));
        EXPECT_EQ(power.dateLabel->text(), "Mar 09,2016");
        EXPECT_TRUE(power.typeLabel->isHidden());
        EXPECT_FALSE(power.payIconImage->pixmap().isNull());
        if (k.powerIcon) {
            EXPECT_EQ(entries.at(0).phoneStateIcon(Clock::now()), k.powerIcon);
        }
        RemindCell income(k.device, QStringLiteral("Cell"));
        income.fill(entries.at(1), 1, zvnc);
        EXPECT_FALSE(income.typeLabel->isHidden());
        EXPECT_EQ(income.typeLabel->text(), "Income");
        EXPECT_EQ(income.amountLabel->text(), money(10000));
    }
}

// A tablet reminder row's long name takes its line up to the amount: it
// ends in "…" a gap before the figure, not halfway along an empty line.
TEST_F(RemindScreensTest, ATabletRowsLongNameReachesItsAmount)
{
    reminded("Electricity and Water Authority Monthly Payment for the Apartment", "Only Once",
             "2016-03-09 09:00:00", "1 day before");
    save();
    const QList<BillItemClass> entries = BillReminderCount::reminded(context, zvnc);
    ASSERT_EQ(entries.size(), 1);
    RemindCell row(RemindCell::Device::Tablet, QStringLiteral("Cell"));
    // The width decides how much of the name fits, so it is fixed before the row is filled and
    // drawn.
    row.resize(482, 44);
    row.fill(entries.first(), 0, zvnc);
    row.show();
    settle();
    const QList<DrawnText> drawn = drawnTexts(&row);
    // Finds what a label really painted, which can be shorter than its text(). A label that
    // painted nothing yields an empty DrawnText, caught by the asserts below.
    const auto painted = [&](const QLabel* label) {
        for (const DrawnText& text : drawn)
            if (text.painter == label)
                return text;
        return DrawnText{};
    };
    const DrawnText name = painted(row.nameLabel);
    const DrawnText amount = painted(row.amountLabel);
    ASSERT_FALSE(name.text.isEmpty());
    ASSERT_FALSE(amount.text.isEmpty());
    // The gap is only worth measuring if the name did not fit; a short name would leave room for a
    // good reason.
    ASSERT_TRUE(gaveWay(name, row.nameLabel->font()));
    const QRectF nameLine = name.line;
    const QRectF amountLine = amount.line;
    // Bounded on both sides: the lower limit keeps name and amount from touching, the upper one
    // catches a name cut off too early.
    EXPECT_GE(amountLine.left() - nameLine.right(), kReadableGap);
    EXPECT_LE(amountLine.left() - nameLine.right(), kReadableGap + kRoomLeftUnused)
        << name.text.toStdString() << " leaves the line empty before " << amount.text.toStdString();
}

TEST_F(RemindScreensTest, PayingTheOnlyBillInFullFromThePhoneListClearsTheCountAndClosesTheList)
{
    reminded("Water", "Only Once", "2016-03-12 09:00:00", "2 days before", 45);
    save();
    // present() goes around the shell's presenter, so the flag is set by hand; otherwise the
    // hasRemindView() check at the end would prove nothing.
    shell.presenter().markReminderShown(true);
    auto* list = present(new RemindViewController(session));
    ASSERT_EQ(list->remindList.size(), 1);
    EXPECT_EQ(lastBadge(), "1");
    EXPECT_THAT(phone.calls, testing::Contains("focusPasscodeEntry"));

    ASSERT_TRUE(list->myTableView->tapRow({0, 0}));
    settle();
    auto* pay = qobject_cast<BillPayViewController*>(list->navigationController()->topViewController());
    ASSERT_TRUE(pay) << "pushed onto the reminder's own stack";
    EXPECT_FALSE(list->navigationController()->presentedViewController());
    pay->payFullBtnPressed();
    pay->accountBtnPressed();
    ASSERT_TRUE(pay->payButton->isEnabled());
    pay->payButton->click();
    // Both the pay screen and the emptied list go away in this time, so list is not used after it.
    settle(400);

    EXPECT_EQ(zvdc->getNeedRemindCount(), 0);
    EXPECT_EQ(lastBadge(), "0");
    EXPECT_FALSE(onDisplay());
    EXPECT_FALSE(shell.presenter().hasRemindView());
}

TEST_F(RemindScreensTest, ABillWithPaymentsOpensItsHistory)
{
    BillRule* partly = reminded("Power", "Only Once", "2016-03-09 09:00:00", "1 day before");
    // A payment already made is what sends the row to the history instead of the pay screen.
    partly->setAmountPaid(40);
    partly->setHasPaid(true);
    save();
    auto* list = present(new ipad_RemindViewController(session));
    ASSERT_TRUE(list->myTableView->tapRow({0, 0}));
    settle();
    NavigationController* sheet = list->navigationController();
    EXPECT_FALSE(sheet->presentedViewController());
    auto* history = qobject_cast<PaymentViewController*>(sheet->topViewController());
    ASSERT_TRUE(history) << "pushed onto the reminder sheet's own stack";
    history->cancel();
    settle(400);
    EXPECT_EQ(sheet->topViewController(), list);
}

// On the tablet a row opens Pay Bill inside the reminder's sheet, pushed onto
// its stack, not over the whole window; Cancel goes back to the list.
TEST_F(RemindScreensTest, TheTabletListOpensPayBillInsideItsSheet)
{
    reminded("Water", "Only Once", "2016-03-12 09:00:00", "2 days before", 45);
    save();
    auto* list = present(new ipad_RemindViewController(session));
    NavigationController* sheet = list->navigationController();
    ASSERT_TRUE(sheet);
    // Measured in window coordinates before the click, so it can be compared with the pay screen's
    // area later.
    const QRect sheetArea(sheet->view()->mapTo(&window, QPoint()), sheet->view()->size());
    clickRowThroughTheWindow(list->myTableView, IndexPath::forRow(0, 0));
    settle(400);

    EXPECT_FALSE(sheet->presentedViewController()) << "Pay Bill came over the whole window";
    auto* pay = qobject_cast<BillPayViewController*>(sheet->topViewController());
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->form.title(), QStringLiteral("Pay Bill"));
    const QRect payArea(pay->view()->mapTo(&window, QPoint()), pay->view()->size());
    EXPECT_TRUE(sheetArea.contains(payArea)) << "the pay screen lies outside the reminder's sheet";
    pay->cancel();
    settle(400);
    EXPECT_EQ(sheet->topViewController(), list);
    // Cancelling records no payment, so the bill is still listed.
    EXPECT_EQ(list->remindList.size(), 1);
}

TEST_F(RemindScreensTest, WithNothingToRemindOfEitherListClosesItself)
{
    // April 10 less a week is April 3, still ahead of March 10, so nothing is listed.
    reminded("Later", "Only Once", "2016-04-10 09:00:00", "1 week before");
    save();
    shell.presenter().markReminderShown(true);
    present(new RemindViewController(session));
    EXPECT_FALSE(onDisplay());
    EXPECT_FALSE(shell.presenter().hasRemindView());
    // The badge is set to zero even though the list closes at once.
    EXPECT_EQ(lastBadge(), "0");

    present(new ipad_RemindViewController(session));
    settle(400);
    EXPECT_FALSE(onDisplay());
}

// Saved anywhere while the list is on display, it reads the rule again and
// sets the count: a new reminder comes in, a moved due date and a delete take
// rows out.
TEST_F(RemindScreensTest, TheListOnDisplayFollowsTheStore)
{
    BillRule* water = reminded("Water", "Only Once", "2016-03-12 09:00:00", "2 days before");
    save();
    auto* list = present(new ipad_RemindViewController(session));
    ASSERT_THAT(names(list->remindList), ElementsAre("Water 2016-03-12"));

    BillRule* power = reminded("Power", "Only Once", "2016-03-11 09:00:00", "1 day before");
    save();
    // No settle() comes between: the rows and the badge must be up to date by the time save()
    // returns.
    EXPECT_EQ(list->remindList.size(), 2);
    EXPECT_EQ(list->myTableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(lastBadge(), "2");

    // The reminder day moves from March 10 to April 10, which takes the bill off the list.
    power->setStartDate(at("2016-04-11 09:00:00"));
    save();
    EXPECT_THAT(names(list->remindList), ElementsAre("Water 2016-03-12"));
    EXPECT_EQ(lastBadge(), "1");

    // The water pointer must not be used after this.
    context.deleteObject(water);
    save();
    EXPECT_TRUE(list->remindList.isEmpty());
    EXPECT_EQ(list->myTableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(lastBadge(), "0");
}
