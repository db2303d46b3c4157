// The tablet's pay screen and payment history, driven as a user would: a part
// paid with a memo and the rest from the history, an account added from the
// pay screen, and the history's figures beside the phone's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "BillsScreenFixture.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "bills/BillMonth.h"
#include "bills/PaymentViewController.h"
#include "bills/ipad_BillPayViewController.h"
#include "bills/ipad_PaymentViewController.h"
#include "kit/DatePicker.h"
#include "kit/ImageButton.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Transaction.h"
#include "services/ZVNormalClass.h"
#include "transactions/ipad_TransacationEditViewController.h"

using ::testing::ElementsAre;

namespace {

class ipad_BillPayViewControllerTest : public BillsScreenTest
{
protected:
    void SetUp() override
    {
        BillsScreenTest::SetUp();
        rent = bill("Rent", "expense", "Only Once", "2016-03-15 09:00:00", 100);
        save();
        base = show(new ViewController);
    }

    // What a tap on the rent's row opens on the tablet, presented over `over`.
    template <class Screen>
    Screen* open(ViewController* over, BillMonth::Device device = BillMonth::Device::Tablet)
    {
        ViewController* screen = BillMonth::occurrenceScreen(session, BillItemClass(rent, rent->startDate()), device);
        over->presentModal(new NavigationController(screen), false);
        settle();
        return qobject_cast<Screen*>(screen);
    }

    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }

    BillRule* rent = nullptr;
    ViewController* base = nullptr;
};

} // namespace

TEST_F(ipad_BillPayViewControllerTest, APartWithAMemoThenTheRestFromTheHistory)
{
    auto* pay = open<ipad_BillPayViewController>(base);
    ASSERT_TRUE(pay);
    // No input opens by itself; the first account is chosen, the memo suggested.
    EXPECT_FALSE(pay->accountPicker->isVisible());
    EXPECT_FALSE(pay->datePicker->isVisible());
    EXPECT_TRUE(pay->addAccountBtn->isVisible());
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
    EXPECT_EQ(pay->memoText->text(), "Payment of Rent");

    pay->memoText->setText(QStringLiteral("March rent, first half"));
    pay->amountBtnPressed();
    EXPECT_FALSE(pay->addAccountBtn->isVisible()); // only until a row is used
    pay->amountText->typeText(QStringLiteral("4000"));
    EXPECT_EQ(pay->amountLabel->text(), money(4000));
    ASSERT_TRUE(pay->payButton->isEnabled());
    const int refreshesBefore = int(root.calls.count(QStringLiteral("reFlashShownListModule")));
    pay->payButton->click();
    settle(400);
    EXPECT_EQ(presented<ipad_BillPayViewController>(base), nullptr);
    // The module on display follows the store; the pay screen does not refresh it.
    EXPECT_EQ(root.calls.count(QStringLiteral("reFlashShownListModule")), refreshesBefore);
    ASSERT_EQ(context.count<Transaction>(), 1);
    const Transaction* first = context.fetch<Transaction>().first();
    EXPECT_EQ(first->notes(), "March rent, first half");
    EXPECT_EQ(first->amount(), 40);
    EXPECT_EQ(first->expenseAccount(), checking);

    // The paid occurrence opens the tablet's history, whose Pay opens the
    // tablet's pay screen over it.
    auto* history = open<ipad_PaymentViewController>(base);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->leftLabel->text(), money(6000));
    ASSERT_EQ(history->paymentList.size(), 1);
    auto* payMore = qobject_cast<ImageButton*>(history->navigationItem()->rightBarButton());
    ASSERT_TRUE(payMore);
    payMore->click();
    settle();
    auto* rest = presented<ipad_BillPayViewController>(history);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->paidLabel->text(), money(4000));
    rest->payFullBtnPressed();
    EXPECT_EQ(rest->amountText->text(), "60.00");
    rest->save();
    settle(400);

    // The history read itself again: both payments, nothing left, no Pay.
    EXPECT_EQ(presented<ipad_BillPayViewController>(history), nullptr);
    EXPECT_EQ(history->paymentList.size(), 2);
    EXPECT_EQ(history->leftLabel->text(), money(0));
    EXPECT_EQ(history->navigationItem()->rightBarButton(), nullptr);
    EXPECT_EQ(rent->amountPaid(), 100);
    EXPECT_EQ(context.count<BillRule>(), 1);

    // A payment opens in the tablet's editor, over the history.
    ASSERT_TRUE(history->mytableView->tapRow({0, 0}));
    settle(400);
    auto* editor = qobject_cast<ipad_TransacationEditViewController*>(history->navigationController()->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.transaction, history->paymentList.first().payment);
}

// The add-account button shows until a row is used; in the module's sheet
// (502 x 564, from the calendar day's popover) as in a form sheet (from the
// payment history) it keeps clear of "Pay in Full", which takes a click.
TEST_F(ipad_BillPayViewControllerTest, AddAccountKeepsClearOfPayInFullInEitherSheet)
{
    for (const QSize sheet : {QSize(502, 564), Window::formSheetSize()}) {
        SCOPED_TRACE(sheet.height());
        window.resize(sheet);
        auto* pay = show(qobject_cast<ipad_BillPayViewController*>(
            BillMonth::occurrenceScreen(session, BillItemClass(rent, rent->startDate()), BillMonth::Device::Tablet)));
        ASSERT_TRUE(pay);
        ASSERT_TRUE(pay->addAccountBtn->isVisible());
        EXPECT_FALSE(pay->addAccountBtn->geometry().intersects(pay->payFullBtn->geometry()));
        EXPECT_TRUE(pay->view()->rect().contains(pay->addAccountBtn->geometry()));
        const QPoint centre = pay->payFullBtn->mapTo(&window, pay->payFullBtn->rect().center());
        EXPECT_EQ(window.childAt(centre), pay->payFullBtn);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
        EXPECT_EQ(pay->amountLabel->text(), money(10000));
    }
}

// Whichever input is open (the amount's panel, the account or date wheel),
// it stands under "Pay in Full": the button shows whole, its foot included,
// and takes a click there, in either sheet.
TEST_F(ipad_BillPayViewControllerTest, AnOpenInputLeavesPayInFullWhole)
{
    for (const QSize sheet : {QSize(502, 564), Window::formSheetSize()}) {
        window.resize(sheet);
        auto* pay = show(qobject_cast<ipad_BillPayViewController*>(
            BillMonth::occurrenceScreen(session, BillItemClass(rent, rent->startDate()), BillMonth::Device::Tablet)));
        ASSERT_TRUE(pay);
        const std::pair<const char*, std::function<void()>> inputs[] = {
            {"amount", [&] { pay->amountBtnPressed(); }},
            {"account", [&] { pay->accountBtnPressed(); }},
            {"date", [&] { pay->payDateBtnPressed(); }},
        };
        for (const auto& [name, open] : inputs) {
            SCOPED_TRACE(std::string(name) + " in a sheet " + std::to_string(sheet.height()) + " high");
            open();
            settle();
            const QRect button = pay->payFullBtn->rect();
            for (const QPoint at : {button.center(), QPoint(button.center().x(), button.bottom() - 1)}) {
                const QPoint seen = pay->payFullBtn->mapTo(&window, at);
                EXPECT_EQ(window.childAt(seen), pay->payFullBtn) << "at " << at.y() << " of the button";
            }
            const QPoint foot = pay->payFullBtn->mapTo(&window, QPoint(button.center().x(), button.bottom() - 1));
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, foot);
            settle();
            EXPECT_EQ(pay->amountLabel->text(), money(10000));
        }
    }
}

TEST_F(ipad_BillPayViewControllerTest, AnAccountAddedFromThePayScreenIsOnItsWheel)
{
    auto* pay = open<ipad_BillPayViewController>(base);
    ASSERT_TRUE(pay);
    pay->addAccountBtn->click();
    settle();
    auto* editor = presented<ipad_AccountEditViewController>(pay);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, "IPAD_PAY_ADD");
    editor->nameText->typeText(QStringLiteral("Cash"));
    editor->save();
    settle(400);
    EXPECT_EQ(presented<ipad_AccountEditViewController>(pay), nullptr);
    EXPECT_THAT(pay->form.pickerViewList, ElementsAre("Cash", "Checking", "Savings"));
    EXPECT_EQ(pay->accountPicker->numberOfRowsInComponent(0), 3);
    // The account just made is the one chosen, on the wheel too; another
    // can still be picked.
    EXPECT_EQ(pay->accountLabel->text(), "Cash");
    pay->accountBtnPressed();
    EXPECT_EQ(pay->accountPicker->selectedRowInComponent(0), 0);
    pay->accountPicker->spinToRow(1, 0);
    EXPECT_EQ(pay->accountLabel->text(), "Checking");
}

// A bill of 100 paid 40 and then 80: the phone's Left stops at nothing, in
// red; the tablet's goes below it, in its usual colour.
TEST_F(ipad_BillPayViewControllerTest, TheHistorysFiguresOnBothDevices)
{
    for (const qint64 cents : {4000, 8000}) {
        BillPayForm form(session);
        form.billItem = BillItemClass(rent, rent->startDate());
        form.fill();
        form.accounts = checking;
        form.amountNum = Money::fromCents(cents);
        ASSERT_TRUE(savedByRunner(form));
    }
    auto* phone = open<PaymentViewController>(base, BillMonth::Device::Phone);
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->dueLabel->text(), money(10000));
    EXPECT_EQ(phone->paidLabel->text(), money(12000));
    EXPECT_EQ(phone->leftLabel->text(), money(0));
    EXPECT_TRUE(phone->leftLabel->styleSheet().contains(Palette::expense.name()));
    phone->cancel();
    settle(400);

    auto* tablet = open<ipad_PaymentViewController>(base);
    ASSERT_TRUE(tablet);
    EXPECT_EQ(tablet->dueLabel->text(), money(10000));
    EXPECT_EQ(tablet->paidLabel->text(), money(12000));
    EXPECT_EQ(tablet->leftLabel->text(), "- $20.00");
    EXPECT_FALSE(tablet->leftLabel->styleSheet().contains(Palette::expense.name()));
    EXPECT_EQ(tablet->paymentList.size(), 2);
    EXPECT_EQ(tablet->navigationItem()->rightBarButton(), nullptr);
}
