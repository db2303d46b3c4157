// Pictures of the phone's bill screens, for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_bills --gtest_filter='BillsScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QDir>

#include "BillsScreenFixture.h"
#include "ScreenshotPage.h"
#include "bills/BillPayForm.h"
#include "bills/BillPayViewController.h"
#include "bills/BillsViewController.h"
#include "bills/PaymentViewController.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "screens/PhoneArt.h"
#include "services/MoxDate.h"

namespace {

class BillsScreenshotTest : public PictureTest<BillsScreenTest>
{
protected:
    void setUpPictures() override
    {
        PhoneArt::registerImages();
        bill("Rent", "expense", "Monthly", "2016-01-01 09:00:00", 950);
        bill("Gym", "expense", "Weekly", "2016-02-03 08:00:00", 20);
        BillRule* phone = bill("Phone", "expense", "Only Once", "2016-03-08 09:00:00", 60);
        bill("Salary", "income", "Monthly", "2016-01-25 09:00:00", 2400);
        BillRule* water = bill("Water", "expense", "Only Once", "2016-03-16 09:00:00", 45.5);
        water->setNotes(QStringLiteral("Quarterly bill"));
        BillRule* saving = bill("Saving", "transfer", "Monthly", "2016-01-28 09:00:00", 200);
        // bill() sets no account for a transfer, so both ends are given before the save.
        saving->setFromAccount(checking);
        saving->setToAccount(savings);
        save();
        // Two payments of the phone bill, 25.00 from each account.
        for (Accounts* from : {checking, savings}) {
            // A fresh form for each payment: together they pay 50.00 of the 60.00 due, so the bill
            // counts as paid in part.
            BillPayForm payment(session);
            payment.billItem = BillItemClass(phone, phone->startDate());
            payment.fill();
            // Set after fill(), so this account and amount are the ones that save() sees.
            payment.accounts = from;
            payment.amountNum = Money::fromCents(2500);
            ASSERT_TRUE(session.actions.save([&] { return payment.save(); }));
        }
    }

    void shoot(const char* name)
    {
        // Lets 400 ms of events run first, so the grab shows the screen after the step before it
        // has played out.
        settle(400);
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
    }
};

} // namespace

// One walk through the screens: each picture starts from the state the steps before it left, so
// their order matters.
TEST_F(BillsScreenshotTest, ListCalendarPayAndHistory)
{
    auto* screen = show(new BillsViewController(session));
    shoot("bills-list.png");

    screen->flip();
    // Two unpaid bills fall on this day: Water, which has notes, and the weekly Gym, counted from
    // February 3 (March 2, 9, 16).
    screen->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-16")), true);
    shoot("bills-calendar.png");
    screen->closeBtnPressed();
    // Back to the list, whose rows are tapped next.
    screen->flip();

    ASSERT_TRUE(screen->mytableview->tapRow({0, 0}));
    settle();
    auto* pay = presented<BillPayViewController>(screen);
    ASSERT_TRUE(pay);
    // Digits fill in from the right, cents first, so this reads 500.00.
    pay->amountText->typeText(QStringLiteral("50000"));
    shoot("bills-pay-amount.png");
    pay->accountBtnPressed();
    shoot("bills-pay-account.png");
    pay->payDateBtnPressed();
    shoot("bills-pay-date.png");
    pay->cancel();
    // Gives the cancelled pay screen time to go before the list is tapped again.
    settle(400);

    // Section 1 holds the paid bills, and the phone bill is the only one with payments, so it is
    // the first row there and opens a history of two entries.
    const int paidRow = 0;
    ASSERT_TRUE(screen->mytableview->tapRow({1, paidRow}));
    settle();
    auto* history = presented<PaymentViewController>(screen);
    ASSERT_TRUE(history);
    shoot("bills-history.png");
}
