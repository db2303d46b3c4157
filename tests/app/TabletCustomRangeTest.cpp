// The custom range popover of the tablet's Accounts and Spending modules, used
// by clicks on the window as a person uses it: "Done" takes a click at its
// centre, applies the range and lets the window go.
#include "TabletShellFixture.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "accounts/ipad_AccountViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "screens/common/CustomDateRangeViewController.h"

namespace {

class TabletCustomRangeTest : public TabletShellTest
{
protected:
    // One account with one expense, so that both modules show their range button.
    static void fillLedger(Context& c, Setting& settings)
    {
        settings.setAccDRstring(QStringLiteral("This Month"));
        settings.setCateDRstring(QStringLiteral("Monthly"));
        auto* account = c.insert<Accounts>();
        account->setAccName(QStringLiteral("Checking"));
        account->setAmount(500);
        Transaction* spent = expense(c, 42.5, "2015-03-05 09:00:00");
        spent->setExpenseAccount(account);
        spent->setCategory(addCategory(c, "Groceries", "EXPENSE"));
    }

    // A click at the centre of a widget of the main window, given to the
    // window as a person's click is: it reaches whatever lies on top there.
    void clickOnWindow(QWidget* widget)
    {
        ASSERT_TRUE(widget && widget->isVisible());
        const QPoint centre = widget->mapTo(&window(), widget->rect().center());
        QWidget* onTop = window().childAt(centre);
        EXPECT_TRUE(onTop == widget || widget->isAncestorOf(onTop))
            << "lies on top: " << (onTop ? onTop->metaObject()->className() : "nothing");
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, centre);
        settle();
    }

    // Opens the module's range menu and picks "Custom" in it, by clicks.
    void pickCustom(bool accounts)
    {
        if (accounts) {
            ipad_AccountViewController& module = *root().iAccountViewController;
            clickOnWindow(module.rangePanel.dateDurBtn);
            clickOnWindow(module.rangePanel.dataSelBtns.value(7));
            return;
        }
        clickOnWindow(root().categoryModuleBtn);
        // The range button reads the range in force.
        QPushButton* rangeButton = nullptr;
        for (QPushButton* button : root().iCategoryViewController->view()->findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QLatin1String("Monthly"))
                rangeButton = button;
        clickOnWindow(rangeButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* range : menu->actions())
            if (range->text() == QLatin1String("Custom"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(range).center());
        settle();
    }

    Popover* shownPopover()
    {
        Popover* held = delegate->presenter().AddPopoverController();
        return held && held->isPopoverVisible() ? held : nullptr;
    }
};

TEST_F(TabletCustomRangeTest, DoneTakesAClickAtItsCentreAppliesTheRangeAndFreesTheWindow)
{
    struct Case
    {
        const char* name;
        bool accounts;
        Orientation orientation;
    };
    const Case cases[] = {
        {"accounts, landscape", true, Orientation::Landscape},
        {"accounts, portrait", true, Orientation::Portrait},
        {"spending, landscape", false, Orientation::Landscape},
        {"spending, portrait", false, Orientation::Portrait},
    };
    // "Done" at once: today to the day three months ahead, whole days.
    const QDateTime start = at("2015-03-10 00:00:00");
    const QDateTime end = at("2015-06-10 23:59:59");
    makeEarlierStore(fillLedger);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.orientation);
        pickCustom(c.accounts);
        ASSERT_TRUE(shownPopover());
        auto* navigation = qobject_cast<NavigationController*>(shownPopover()->contentViewController());
        ASSERT_TRUE(navigation);
        auto* picker = qobject_cast<CustomDateRangeViewController*>(navigation->topViewController());
        ASSERT_TRUE(picker);

        clickOnWindow(picker->navigationItem()->rightBarButton());
        EXPECT_EQ(shownPopover(), nullptr);
        EXPECT_EQ(delegate->presenter().pvt(), 0);
        if (c.accounts) {
            const ipad_AccountViewController& module = *root().iAccountViewController;
            EXPECT_EQ(module.state.startDate, start);
            EXPECT_EQ(module.state.endDate, end);
            EXPECT_EQ(module.rangePanel.dateDurBtn->text(), QStringLiteral("Custom"));
            EXPECT_EQ(delegate->settings->accDRstring(), QStringLiteral("Custom"));
            EXPECT_EQ(delegate->settings->accDRendDate(), end);
        } else {
            const ipad_CategoryViewController& module = *root().iCategoryViewController;
            EXPECT_EQ(module.startDate, start);
            EXPECT_EQ(module.endDate, end);
            EXPECT_EQ(module.dateRangeString, QStringLiteral("Custom"));
            EXPECT_EQ(delegate->settings->cateDRstring(), QStringLiteral("Custom"));
            EXPECT_EQ(delegate->settings->cateDRendDate(), end);
        }

        // The window is free again: a click on another module reaches it.
        clickOnWindow(root().budgetModuleBtn);
        EXPECT_EQ(root().currentViewSelect, ipad_MainViewController::BudgetsModule);
        // A relaunch keeps the custom range.
        launch(c.orientation);
        EXPECT_EQ(c.accounts ? delegate->settings->accDRstring() : delegate->settings->cateDRstring(),
                  QStringLiteral("Custom"));
        ASSERT_TRUE(delegate->actions.perform([&] {
            delegate->settings->setAccDRstring(QStringLiteral("This Month"));
            delegate->settings->setCateDRstring(QStringLiteral("Monthly"));
        }));
    }
}

} // namespace
