// The phone's bills tab, pay screen and payment history, driven as a user
// would: the month's lists and calendar, the day panel, paying in full and in
// part, the history and its further payment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "AmountFieldProbe.h"
#include "BillsScreenFixture.h"
#include "RefusedWrites.h"
#include "accounts/AccountEditViewController.h"
#include "bills/BillCusBtn.h"
#include "bills/BillEditViewController.h"
#include "bills/BillPayViewController.h"
#include "bills/BillsCell.h"
#include "bills/BillsViewController.h"
#include "DrawnTexts.h"
#include "bills/PaymentCell.h"
#include "bills/PaymentViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationItem.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Transaction.h"
#include "services/MoxLogic.h"
#include "services/ZVNormalClass.h"
#include "transactions/TransacationEditViewController.h"
#include "widgets/MoxView.h"

using ::testing::ElementsAre;

namespace {

class BillsViewControllerTest : public BillsScreenTest
{
protected:
    BillsViewController* showBills() { return show(new BillsViewController(session)); }

    // "Name MMM dd" of each row of a section.
    static QStringList rows(BillsViewController* screen, int section)
    {
        QStringList texts;
        for (const BillItemClass& o : section == 0 ? screen->bills.unpaid : screen->bills.paid)
            texts.append(o.billRule->name() + QLatin1Char(' ') + o.dueDate.toString(QStringLiteral("MMM dd")));
        return texts;
    }

    // Taps the row and answers the pay screen it opened.
    BillPayViewController* openPayScreen(BillsViewController* screen, IndexPath row)
    {
        EXPECT_TRUE(screen->mytableview->tapRow(row));
        settle();
        return presented<BillPayViewController>(screen);
    }

    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }
};

} // namespace

TEST_F(BillsViewControllerTest, FirstShowsTheListOfThisMonthAndFlipsToTheCalendar)
{
    BillsViewController* screen = showBills();
    EXPECT_EQ(screen->titleViewLabel->text(), "March 2016");
    EXPECT_TRUE(screen->isMoxView);
    EXPECT_EQ(screen->flipButton->imageName(ImageButton::State::Normal), "btn_list.png");
    EXPECT_TRUE(screen->billTableView->isVisible());
    EXPECT_TRUE(screen->noRecordView->isVisible());
    EXPECT_THAT(shell.calls, ElementsAre("setScheduleBadge 0"));

    screen->flip();
    EXPECT_FALSE(screen->isMoxView);
    EXPECT_TRUE(screen->calendarView->isVisible());
    EXPECT_EQ(screen->flipButton->imageName(ImageButton::State::Normal), "btn_list.png");
    screen->flip();
    EXPECT_TRUE(screen->isMoxView);
    EXPECT_TRUE(screen->billTableView->isVisible());
    EXPECT_EQ(screen->flipButton->imageName(ImageButton::State::Normal), "btn_calendar2.png");
}

TEST_F(BillsViewControllerTest, AMonthOfAWeeklyBillAndAMonthlyBillFromThe31st)
{
    bill("Gym", "expense", "Weekly", "2016-02-03 08:00:00", 20);
    bill("Rent", "expense", "Monthly", "2016-01-31 09:00:00", 500);
    save();
    BillsViewController* screen = showBills();
    EXPECT_THAT(rows(screen, 0), ElementsAre("Gym Mar 02", "Gym Mar 09", "Gym Mar 16", "Gym Mar 23", "Gym Mar 30",
                                             "Rent Mar 31"));
    EXPECT_FALSE(screen->noRecordView->isVisible());

    screen->lastMonthBtnPressed();
    settle(400);
    EXPECT_EQ(screen->titleViewLabel->text(), "February 2016");
    EXPECT_EQ(screen->logic().selectedMonthNameAndYear(), "February 2016");
    EXPECT_THAT(rows(screen, 0), ElementsAre("Gym Feb 03", "Gym Feb 10", "Gym Feb 17", "Gym Feb 24", "Rent Feb 29"));

    // The rows show the due date, the amount and the state.
    auto* cell = static_cast<BillsCell*>(screen->mytableview->cellForRowAtIndexPath({0, 4}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "Rent");
    EXPECT_EQ(cell->dateLabel->text(), "Feb 29, 2016");
    EXPECT_EQ(cell->amountLabel->text(), money(50000));
    EXPECT_FALSE(cell->payIconImage->pixmap().isNull()); // overdue, unpaid

    // A year forward and back again: the title and the calendar stay together.
    for (int i = 0; i < 12; ++i) {
        screen->nextMonthBtnPressed();
        settle();
    }
    EXPECT_EQ(screen->titleViewLabel->text(), "February 2017");
    for (int i = 0; i < 12; ++i) {
        screen->lastMonthBtnPressed();
        settle();
    }
    EXPECT_EQ(screen->titleViewLabel->text(), "February 2016");
    EXPECT_EQ(screen->logic().selectedMonthNameAndYear(), "February 2016");
}

TEST_F(BillsViewControllerTest, TheUnpaidHeaderShowsWhatIsLeftOfTheExpenses)
{
    BillRule* rent = bill("Rent", "expense", "Only Once", "2016-03-05 09:00:00", 200);
    BillRule* water = bill("Water", "expense", "Only Once", "2016-03-07 09:00:00", 100);
    bill("Salary", "income", "Only Once", "2016-03-08 09:00:00", 900);
    water->setAmountPaid(20);
    water->setHasPaid(true);
    save();
    BillsViewController* screen = showBills();
    EXPECT_EQ(screen->unpaidHeaderAmount(), money(28000));
    // A partly paid bill is listed as paid.
    EXPECT_THAT(rows(screen, 1), ElementsAre("Water Mar 07"));

    rent->setAmountPaid(200);
    rent->setHasPaid(true);
    water->setAmountPaid(100);
    save();
    screen->getDataSouce();
    EXPECT_EQ(screen->unpaidHeaderAmount(), "");
}

TEST_F(BillsViewControllerTest, TheDayPanelShowsTheDaysUnpaidBillsInTurn)
{
    for (const char* name : {"Rent", "Water", "Phone"})
        bill(name, "expense", "Only Once", "2016-03-15 09:00:00", 40)->setNotes(QStringLiteral("memo"));
    bill("Later", "expense", "Only Once", "2016-03-20 09:00:00", 40);
    save();
    BillsViewController* screen = showBills();
    screen->flip();

    screen->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-15")), true);
    EXPECT_TRUE(screen->payView->isVisible());
    EXPECT_EQ(screen->currentSelBillList.size(), 3);
    QStringList shown{screen->billName->text()};
    for (int i = 0; i < 3; ++i) {
        screen->nextBtnPressed();
        shown.append(screen->billName->text());
    }
    EXPECT_THAT(shown, ElementsAre("Rent", "Water", "Phone", "Rent"));
    EXPECT_EQ(screen->billAmount->text(), money(4000));
    EXPECT_EQ(screen->billCateName->text(), "Home");
    EXPECT_EQ(screen->billNotes->text(), "memo");

    // A day without unpaid bills leaves the panel as it was; its buttons do nothing.
    screen->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-16")), true);
    EXPECT_EQ(screen->billName->text(), "Rent");
    EXPECT_EQ(screen->indexOfBill, -1);
    screen->nextBtnPressed();
    screen->payBtnPressed();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(navigation->presentedViewController(), nullptr);

    // Pay from the panel, then back: the panel is hidden and the lists are fresh.
    screen->didSelectDate(MoxDate::dateFromNSDate(at("2016-03-15")), true);
    screen->nextBtnPressed();
    screen->payBtnPressed();
    settle();
    auto* pay = presented<BillPayViewController>(screen);
    ASSERT_TRUE(pay);
    EXPECT_EQ(pay->form.bill()->name(), "Water");
    pay->payFullBtnPressed();
    pay->accountBtnPressed();
    pay->save();
    settle(400);
    EXPECT_FALSE(screen->payView->isVisible());
    EXPECT_THAT(rows(screen, 1), ElementsAre("Water Mar 15"));
}

TEST_F(BillsViewControllerTest, PayingPartlyThenTheRestThroughTheHistory)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    BillPayViewController* pay = openPayScreen(screen, {0, 0});
    ASSERT_TRUE(pay);
    EXPECT_EQ(qobject_cast<QLabel*>(pay->navigationItem()->titleView())->text(), "Pay Bill");
    EXPECT_EQ(pay->dueLabel->text(), money(10000));
    EXPECT_EQ(pay->leftLabel->text(), money(10000));
    EXPECT_FALSE(pay->payButton->isEnabled());

    // Digits come in from the right; a point and letters are refused.
    for (const char* typed : {"3", "0", ".", "x", "0", "0"})
        pay->amountText->typeText(QString::fromLatin1(typed));
    EXPECT_EQ(pay->amountText->text(), "30.00");
    EXPECT_EQ(pay->amountLabel->text(), money(3000));
    EXPECT_FALSE(pay->payButton->isEnabled()); // no account yet
    pay->accountBtnPressed();
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
    pay->accountPicker->spinToRow(1, 0);
    EXPECT_EQ(pay->accountLabel->text(), "Savings");
    EXPECT_TRUE(pay->payButton->isEnabled());
    pay->payButton->click();
    settle(400);

    // The paid occurrence is listed as paid, partly; the series goes on around it.
    EXPECT_THAT(rows(screen, 0), ElementsAre());
    EXPECT_THAT(rows(screen, 1), ElementsAre("Rent Mar 05"));
    EXPECT_EQ(screen->bills.paid.first().phoneStateIcon(Clock::now()), "overdue_halfpaid.png");
    EXPECT_EQ(context.count<BillRule>(), 3);

    // The paid occurrence opens its history.
    ASSERT_TRUE(screen->mytableview->tapRow({1, 0}));
    settle();
    auto* history = presented<PaymentViewController>(screen);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->paidLabel->text(), money(3000));
    EXPECT_EQ(history->leftLabel->text(), money(7000));
    ASSERT_EQ(history->paymentList.size(), 1);
    EXPECT_EQ(history->paymentList.first().account, "Savings");
    auto* payMore = qobject_cast<ImageButton*>(history->navigationItem()->rightBarButton());
    ASSERT_TRUE(payMore);
    payMore->click();
    settle();
    auto* rest = presented<BillPayViewController>(history);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->paidLabel->text(), money(3000));
    rest->payFullBtnPressed();
    EXPECT_EQ(rest->amountText->text(), "70.00");
    rest->accountBtnPressed();
    rest->save();
    settle(400);

    // Back in the history: both payments, nothing left, no Pay.
    EXPECT_EQ(history->paymentList.size(), 2);
    EXPECT_EQ(history->leftLabel->text(), money(0));
    EXPECT_EQ(history->navigationItem()->rightBarButton(), nullptr);

    // A payment opens in the transaction editor.
    ASSERT_TRUE(history->mytableView->tapRow({0, 0}));
    settle(400);
    auto* editor = qobject_cast<TransacationEditViewController*>(history->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.transaction, history->paymentList.first().payment);
}

TEST_F(BillsViewControllerTest, ThePaymentFollowsTheAmountRuleUnderRealClicksAndKeys)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillPayViewController* pay = openPayScreen(showBills(), {0, 0});
    ASSERT_TRUE(pay);
    EXPECT_EQ(AmountFieldProbe(pay->amountText).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    EXPECT_EQ(pay->form.amountNum, Money::largest());
    EXPECT_EQ(pay->amountLabel->text(), money(999'999'999'999));
}

TEST_F(BillsViewControllerTest, AFailedPaymentKeepsThePayScreenOpenWithWhatWasTyped)
{
    BillRule* rent = bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    BillPayViewController* pay = openPayScreen(screen, {0, 0});
    ASSERT_TRUE(pay);
    pay->amountText->typeText(QStringLiteral("4500"));
    pay->accountBtnPressed();
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        pay->save();
    }
    settle();
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(presented<BillPayViewController>(screen), pay);
    EXPECT_EQ(pay->amountText->text(), "45.00");
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
    EXPECT_FALSE(rent->hasPaid());
    EXPECT_EQ(context.count<Transaction>(), 0);
    EXPECT_EQ(context.count<BillRule>(), 1);
    // Typed again with nothing there: the note.
    for (int i = 0; i < 4; ++i)
        pay->amountText->deleteBackward();
    pay->save();
    AlertView* alert = AlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Note");
    EXPECT_EQ(alert->message(), "Amount is required.");
}

TEST_F(BillsViewControllerTest, AnIncomeReminderArrivesInItsOwnAccount)
{
    bill("Salary", "income", "Only Once", "2016-03-25 09:00:00", 900);
    save();
    BillsViewController* screen = showBills();
    BillPayViewController* pay = openPayScreen(screen, {0, 0});
    ASSERT_TRUE(pay);
    EXPECT_EQ(qobject_cast<QLabel*>(pay->navigationItem()->titleView())->text(), "Got Paid");
    EXPECT_EQ(pay->accountLabel->text(), "Savings");
    pay->accountBtnPressed();
    EXPECT_FALSE(pay->accountPicker->isVisible());
    EXPECT_FALSE(pay->addAccountBtn->isVisible());
    pay->payFullBtnPressed();
    EXPECT_TRUE(pay->payButton->isEnabled());
}

TEST_F(BillsViewControllerTest, AnAccountAddedFromThePayScreenIsOnItsWheel)
{
    bill("Rent", "expense", "Only Once", "2016-03-25 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    BillPayViewController* pay = openPayScreen(screen, {0, 0});
    ASSERT_TRUE(pay);
    pay->accountBtnPressed();
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
    pay->addAccountBtn->click();
    settle();
    auto* editor = presented<AccountEditViewController>(pay);
    ASSERT_TRUE(editor);
    editor->nameText->typeText(QStringLiteral("Cash"));
    editor->save();
    settle(400);
    EXPECT_EQ(presented<AccountEditViewController>(pay), nullptr);
    EXPECT_THAT(pay->form.pickerViewList, ElementsAre("Cash", "Checking", "Savings"));
    EXPECT_EQ(pay->accountPicker->numberOfRowsInComponent(0), 3);
    // The chosen account stays chosen.
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
    EXPECT_EQ(pay->accountPicker->selectedRowInComponent(0), 1);
}

TEST_F(BillsViewControllerTest, ARowsDetailButtonOpensTheEditorForItsOccurrence)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    auto* cell = static_cast<BillsCell*>(screen->mytableview->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    cell->detailButton->click();
    settle();
    auto* editor = presented<BillEditViewController>(screen);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, "EDIT");
    EXPECT_EQ(editor->form.billRule, screen->bills.unpaid.first().billRule);
    EXPECT_EQ(editor->form.realBillDueDate, at("2016-03-05 09:00:00"));
}

namespace {

// A bill paid in full at the largest figure: the history's Due and Paid,
// side by side, stand a readable gap apart, not read as one number.
TEST_F(BillsViewControllerTest, TheHistorysFiguresStandApartAtTheLargestBill)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 9999999.99);
    save();
    BillsViewController* screen = showBills();
    BillPayViewController* pay = openPayScreen(screen, {0, 0});
    ASSERT_TRUE(pay);
    pay->payFullBtnPressed();
    pay->accountBtnPressed();
    pay->save();
    settle(400);
    ASSERT_TRUE(screen->mytableview->tapRow({1, 0}));
    settle();
    auto* history = presented<PaymentViewController>(screen);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->paidLabel->text(), money(999999999));
    const QStringList faults = screenTextFaults(history->view(), TextCheck::Gap);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The payment history fills the page it is shown in: the phone's 320 points or
// a tablet sheet's 502, with no empty band beside its figures, list or rows;
// a long account name beside a payment in the millions gives way to it, and
// takes the room a short one leaves.
TEST_F(BillsViewControllerTest, APaymentRowKeepsItsAmountAtItsRightEdgeInAnyWidth)
{
    for (int width : {320, 502}) {
        SCOPED_TRACE(width);
        PaymentCell row(QStringLiteral("Cell"));
        row.resize(width, PaymentCell::kHeight);
        row.show();
        const int amountEnd = row.amountLabel->mapTo(&row, QPoint(row.amountLabel->width(), 0)).x();
        EXPECT_EQ(amountEnd, width - 40);

        row.accountLabel->setText(QStringLiteral("Everyday Checking and Everyday Savings at the Community Bank"));
        row.amountLabel->setText(money(-999999999));
        const QStringList faults = screenTextFaults(&row);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // Beside a short amount the name runs up to it, not to a fixed width.
        row.amountLabel->setText(money(1250));
        const QStringList room = screenTextFaults(&row, TextCheck::Usual | TextCheck::Room);
        EXPECT_TRUE(room.isEmpty()) << room.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

// Saved anywhere, the month on display shows it without a reload: a new bill,
// a payment moving a row to "Paid", a new due date taking a row out of the
// month, a delete, and a rollback taking back what the list had read.
TEST_F(BillsViewControllerTest, TheMonthOnDisplayFollowsTheStore)
{
    BillRule* rent = bill("Rent", "expense", "Only Once", "2016-03-05 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    ASSERT_THAT(rows(screen, 0), ElementsAre("Rent Mar 05"));

    BillRule* gym = bill("Gym", "expense", "Only Once", "2016-03-20 09:00:00", 30);
    save();
    EXPECT_THAT(rows(screen, 0), ElementsAre("Rent Mar 05", "Gym Mar 20"));
    EXPECT_EQ(screen->mytableview->numberOfRowsInSection(0), 2);
    EXPECT_EQ(screen->unpaidHeaderAmount(), money(13000));

    rent->setHasPaid(true);
    rent->setAmountPaid(100);
    save();
    EXPECT_THAT(rows(screen, 0), ElementsAre("Gym Mar 20"));
    EXPECT_THAT(rows(screen, 1), ElementsAre("Rent Mar 05"));
    EXPECT_EQ(screen->mytableview->numberOfRowsInSection(1), 1);

    gym->setStartDate(at("2016-04-20 09:00:00"));
    save();
    EXPECT_THAT(rows(screen, 0), ElementsAre());
    EXPECT_EQ(screen->mytableview->numberOfRowsInSection(0), 0);

    context.deleteObject(rent);
    save();
    EXPECT_THAT(rows(screen, 1), ElementsAre());
    EXPECT_TRUE(screen->noRecordView->isVisible());

    // An unsaved due date read by the month arrows goes with the rollback.
    gym->setStartDate(at("2016-03-25 09:00:00"));
    screen->nextMonthBtnPressed();
    screen->lastMonthBtnPressed();
    ASSERT_THAT(rows(screen, 0), ElementsAre("Gym Mar 25"));
    context.rollback();
    EXPECT_THAT(rows(screen, 0), ElementsAre());
    EXPECT_TRUE(screen->noRecordView->isVisible());
}

// The editor knows nothing of the list: what it stores is listed once the
// list is on display again.
TEST_F(BillsViewControllerTest, ABillSavedInTheEditorIsListed)
{
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillsViewController* screen = showBills();
    auto* cell = static_cast<BillsCell*>(screen->mytableview->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    cell->detailButton->click();
    settle();
    auto* editor = presented<BillEditViewController>(screen);
    ASSERT_TRUE(editor);
    editor->form.nameText = QStringLiteral("Flat");
    editor->save();
    settle();
    if (!ActionSheet::openSheets().isEmpty())
        ActionSheet::openSheets().first()->tapButton(QStringLiteral("Edit future bills too"));
    settle(400);
    EXPECT_EQ(presented<BillEditViewController>(screen), nullptr);
    EXPECT_THAT(rows(screen, 0), ElementsAre("Flat Mar 05"));
    EXPECT_EQ(screen->mytableview->numberOfRowsInSection(0), 1);
}

// The pay screen's account of a long name takes the room its caption leaves
// on the row: it starts a gap after "Account" and ends before the chevron,
// rather than end in "…" with room before it.
TEST_F(BillsViewControllerTest, ThePayScreensAccountTakesTheRoomItsCaptionLeaves)
{
    checking->setAccName(QStringLiteral("Everyday Checking and Everyday Savings at the Community Bank"));
    bill("Rent", "expense", "Monthly", "2016-01-05 09:00:00", 100);
    save();
    BillPayViewController* pay = openPayScreen(showBills(), {0, 0});
    ASSERT_TRUE(pay);
    pay->accountBtnPressed();
    settle();
    ASSERT_TRUE(pay->accountLabel->text().startsWith(QStringLiteral("Everyday Checking")));
    const QStringList faults = screenTextFaults(pay->view(), TextCheck::Usual | TextCheck::Room);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
