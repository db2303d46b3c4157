// Bills → a day's bills → Pay Bill → "Add Account" in the tablet program:
// the account editor's sheet draws as every module's sheet does, over the
// pay sheet, and the account made there is the one Pay Bill then pays from.
#include "TabletShellFixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "FinishFades.h"
#include "PaintedScreen.h"
#include "ScreenshotPage.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "bills/ipad_BillPayViewController.h"
#include "bills/ipad_BillsViewController.h"
#include "bills/ipad_DateSelBillsViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/PickerView.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxView.h"

namespace {

class TabletAddAccountFromPayBillTest : public TabletShellTest
{
protected:
    // An account and a rent bill due on March 12, 2015 (the fixed "now" is
    // March 10).
    void makeLedger()
    {
        makeEarlierStore([](Context& c, Setting&) {
            auto* checking = c.insert<Accounts>();
            checking->setAccName(QStringLiteral("Checking"));
            checking->setDateTime(at("2015-01-01 00:00:00"));
            auto* rent = c.insert<BillRule>();
            rent->setName(QStringLiteral("Rent"));
            rent->setBillType(QStringLiteral("expense"));
            rent->setCycle(QStringLiteral("Only Once"));
            rent->setRemind(QStringLiteral("None"));
            rent->setIsRule(true);
            rent->setStartDate(at("2015-03-12 09:00:00"));
            rent->setAmountDue(950);
        });
    }

    // The pay screen, opened by clicks from the day's tile in the Bills module.
    ipad_BillPayViewController* openPayBill()
    {
        clickThroughTheWindow(root().billsModuleBtn);
        settle();
        ipad_BillsViewController* bills = root().iBillsViewController;
        if (!bills || !bills->calendarView()->gridView()->tapDate(MoxDate::dateForDay(12, 3, 2015)))
            return nullptr;
        settle();
        auto* dayBills = bills->findChild<Popover*>();
        if (!dayBills || !dayBills->isPopoverVisible())
            return nullptr;
        auto* day = qobject_cast<ipad_DateSelBillsViewController*>(
            qobject_cast<NavigationController*>(dayBills->contentViewController())->topViewController());
        if (!day)
            return nullptr;
        clickRowThroughTheWindow(day->myTableView, IndexPath::forRow(0, 0));
        settle();
        auto* sheet = qobject_cast<NavigationController*>(presented().value(0));
        return sheet ? qobject_cast<ipad_BillPayViewController*>(sheet->topViewController()) : nullptr;
    }

    QRect onWindow(const QWidget* widget) { return QRect(widget->mapTo(&window(), QPoint()), widget->size()); }

    void shoot(const QString& name)
    {
        settle();
        if (!screenshotDir().isEmpty()) {
            QDir().mkpath(screenshotDir());
            EXPECT_TRUE(window().grab().save(QDir(screenshotDir()).filePath(name)));
        }
    }
};

// In both orientations: the editor's bar is the pay sheet's dark bar from
// edge to edge, its title reads on it, its form reaches its wheel without a
// band of page between, and after Save the pay screen pays from the account
// just made.
TEST_F(TabletAddAccountFromPayBillTest, TheEditorDrawsAsEverySheetAndItsAccountIsChosen)
{
    makeLedger();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        ipad_BillPayViewController* pay = openPayBill();
        ASSERT_TRUE(pay);
        ASSERT_EQ(pay->accountLabel->text(), "Checking");
        const QRect payBar = onWindow(pay->navigationController()->navigationBar());
        const QColor sheetBar = paintedScreen(&window()).pixelColor(payBar.left() + 2, payBar.top() + 3);

        WindowKeyboard keyboard(&window());
        ASSERT_TRUE(keyboard.windowIsActive());
        clickThroughTheWindow(pay->addAccountBtn);
        settle();
        finishFades(&window());
        auto* sheet = qobject_cast<NavigationController*>(presented().value(1));
        ASSERT_TRUE(sheet);
        auto* editor = qobject_cast<ipad_AccountEditViewController*>(sheet->topViewController());
        ASSERT_TRUE(editor);
        shoot(QStringLiteral("tablet-add-account-from-pay-bill-%1.png").arg(isPortrait(orientation) ? "portrait" : "landscape"));
        const QImage screen = paintedScreen(&window());

        // The bar: one colour along its top, from its left edge to its right.
        const QRect bar = onWindow(sheet->navigationBar());
        int otherColour = 0;
        for (int x = bar.left(); x <= bar.right(); ++x)
            otherColour += screen.pixelColor(x, bar.top() + 3) == sheetBar ? 0 : 1;
        EXPECT_EQ(otherColour, 0) << "of " << bar.width() << " points along the bar";
        auto* title = qobject_cast<QLabel*>(editor->navigationItem()->titleView());
        ASSERT_TRUE(title);
        const QRect titleArea = onWindow(title);
        const int ground = qGray(screen.pixel(titleArea.left(), bar.top() + 3));
        int contrast = 0;
        for (int y = titleArea.top(); y <= titleArea.bottom(); ++y)
            for (int x = titleArea.left(); x <= titleArea.right(); ++x)
                contrast = std::max(contrast, std::abs(qGray(screen.pixel(x, y)) - ground));
        EXPECT_GT(contrast, 120) << "the title reads on the bar";

        // The form down to the wheel: what shows under its last row shows
        // just above the wheel too.
        const QRect wheel = onWindow(editor->pickerViewBG);
        const int x = wheel.center().x();
        const int underRows = onWindow(editor->tableView).top() + editor->tableView->contentHeight() + 3;
        ASSERT_LT(underRows, wheel.top() - 3);
        EXPECT_EQ(screen.pixelColor(x, wheel.top() - 3), screen.pixelColor(x, underRows));

        // "Wallet" after "Checking"; the next time "Purse" between the two.
        const QString name = isPortrait(orientation) ? QStringLiteral("Purse") : QStringLiteral("Wallet");
        keyboard.type(name);
        ASSERT_EQ(editor->nameText->text(), name);
        clickThroughTheWindow(editor->navigationItem()->rightBarButton());
        settle();
        ASSERT_EQ(presented().size(), 1);
        EXPECT_EQ(pay->accountLabel->text(), name);
        EXPECT_EQ(pay->accountPicker->selectedRowInComponent(0), 1);
    }
}

} // namespace
