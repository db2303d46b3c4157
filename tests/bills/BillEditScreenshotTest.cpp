// Pictures of the bill editors for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_bills --gtest_filter='BillEditScreenshotTest.*'
// Without the variable the tests are skipped.

#include "bills/BillEditPanel.h"
#include "bills/BillEditViewController.h"
#include "bills/ipad_BillEditViewController.h"
#include "kit/TextField.h"
#include "model/BillRule.h"
#include "model/Payee.h"
#include "transactions/EditorFixture.h"

namespace {

using Form = BillEditForm;

// Stores one payee and two bills, then draws each editor in three states and saves a picture of
// each. EditorPictureTest supplies the session, the accounts and shoot(); setUpPictures() adds a
// monthly income and a one-off transfer to them. shootEach() takes the editor class as its
// template argument and both tests go through it, so phone and tablet show the same data. The
// records must be saved before an editor opens on them.
class BillEditScreenshotTest : public EditorPictureTest
{
protected:
    void setUpPictures() override
    {
        EditorPictureTest::setUpPictures();
        landlord = context.insert<Payee>();
        landlord->setName(QStringLiteral("City Housing"));
        salary->setCategoryName(QStringLiteral("Salary and Wages"));
        income = record("income", "Salary", 2450, "Monthly", salary);
        income->setFromAccount(bank);
        income->setRemind(QStringLiteral("2 days before"));
        income->setNotes(QStringLiteral("after tax, paid on the last working day"));
        transfer = record("transfer", "", 300, "Only Once", nullptr);
        transfer->setFromAccount(bank);
        transfer->setToAccount(cash);
        ASSERT_TRUE(context.save());
    }

    BillRule* record(const char* type, const char* name, double amount, const char* cycle, Category* category)
    {
        auto* b = context.insert<BillRule>();
        b->setBillType(QString::fromLatin1(type));
        b->setName(QString::fromLatin1(name));
        b->setAmountDue(amount);
        b->setCycle(QString::fromLatin1(cycle));
        // A bill repeats unless its cycle is "Only Once"; the flag is derived here so that it
        // cannot disagree with the cycle text.
        b->setIsRule(QLatin1String(cycle) != QLatin1String("Only Once"));
        b->setStartDate(at("2026-03-25 09:00:00"));
        // A one-off bill ends on the day it starts, while a repeating one is left without an end
        // date.
        if (!b->isRule())
            b->setEndDate(b->startDate());
        b->setRemind(QStringLiteral("No Reminder"));
        b->setCategory(category);
        return b;
    }

    template <class Screen>
    void shootEach(const QSize& size, const char* prefix)
    {
        {
            // Each picture has its own block, so its window is destroyed before the next one is
            // made.
            Window window(size);
            auto* bill = new Screen(session);
            // The width picks the form's mode: 320 points means the phone, any other width the
            // tablet.
            bill->form.setNewBill(Form::Bill, size.width() == 320 ? Form::kAdd : Form::kIpadAdd);
            window.setRootViewController(new NavigationController(bill));
            window.show();
            settle();
            bill->panel()->nameText->typeText(QStringLiteral("Rent"));
            bill->form.amountNum = Money::fromCents(120000);
            bill->setPayee(landlord);
            bill->setCycleText(QStringLiteral("Monthly"));
            // An invalid date stands for a repeating bill without an end.
            bill->setEndtime(QDateTime());
            bill->panel()->hideKeyBoard();
            shoot(window, (std::string(prefix) + "-bill-new.png").c_str());
        }
        {
            Window window(size);
            auto* edit = new Screen(session);
            // April 25 is the second due date of the series that starts on March 25, so the editor
            // opens on an occurrence and not on the stored start date.
            edit->form.setOccurrenceToEdit(income, at("2026-04-25 09:00:00"),
                                           size.width() == 320 ? Form::kEdit : Form::kIpadEdit);
            window.setRootViewController(new NavigationController(edit));
            window.show();
            edit->panel()->hideKeyBoard();
            shoot(window, (std::string(prefix) + "-income-edit.png").c_str());
        }
        {
            Window window(size);
            auto* edit = new Screen(session);
            edit->form.setOccurrenceToEdit(transfer, transfer->startDate(),
                                           size.width() == 320 ? Form::kEdit : Form::kIpadEdit);
            window.setRootViewController(new NavigationController(edit));
            window.show();
            edit->panel()->hideKeyBoard();
            shoot(window, (std::string(prefix) + "-transfer-edit.png").c_str());
        }
    }

    Payee* landlord = nullptr;
    BillRule* income = nullptr;
    BillRule* transfer = nullptr;
};

TEST_F(BillEditScreenshotTest, PhoneEditor)
{
    shootEach<BillEditViewController>(Window::phoneSize(), "phone");
}

// The tablet sheet is 502 x 564 points with its navigation bar.
TEST_F(BillEditScreenshotTest, TabletEditor)
{
    shootEach<ipad_BillEditViewController>(QSize(502, 564), "tablet");
}

} // namespace
