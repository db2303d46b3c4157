/*
 * Drives the general settings screen through its own controls on phone and tablet, and compares
 * what they show with the settings row in memory and the row read back from the database file. A
 * test calls open(), which leaves the new screen in `page`, then flips switches or taps rows and
 * answers the alerts that follow. Failed saves come from a lock held on that same file while a
 * control is used. The tablet page derives from the phone page, so one pointer serves both, and
 * tabletPage() reaches the refresh flag that the tests read on the tablet.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "RefusedWrites.h"
#include "SettingsTestFixture.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/PasscodeForm.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"

namespace {

// `page` and `navigation` describe the latest open(). A test that opens twice must read them again
// and not keep controls from the first page.
class SettingGeneralViewControllerTest : public SettingsScreenTest
{
protected:
    // Builds a new page on every call, so a second call shows what the settings hold now and not
    // what the old controls showed. The tablet page gets 329 by 620, the same size as the detail
    // pane of the split container.
    SettingGeneralViewController* open(bool tablet)
    {
        page = tablet ? new ipad_SettingGeneralViewController(session) : new SettingGeneralViewController(session);
        navigation = show(page, tablet ? QSize(329, 620) : Window::phoneSize());
        return page;
    }
    // The cast is unchecked, so this is valid only after open(true); open(false) stores a plain
    // phone page.
    ipad_SettingGeneralViewController* tabletPage() { return static_cast<ipad_SettingGeneralViewController*>(page); }

    // A budget of either style with one period and a transfer into it from
    // a period of `from` (when given).
    BudgetTemplate* budget(const char* categoryName, bool newStyle, BudgetTemplate* from = nullptr)
    {
        // Assigned inside the action and returned after it, so the action must have run by the
        // time perform() returns.
        BudgetTemplate* made = nullptr;
        session.actions.perform([&] {
            auto* category = context.insert<Category>();
            category->setCategoryName(QString::fromLatin1(categoryName));
            category->setHasBudget(true);
            made = context.insert<BudgetTemplate>();
            made->setCategory(category);
            made->setIsNew(newStyle);
            auto* period = context.insert<BudgetItem>();
            period->setBudgetTemplate(made);
            if (from) {
                auto* transfer = context.insert<BudgetTransfer>();
                transfer->setAmount(10);
                // `from` must already have a period. A budget made by this helper has one, so
                // begin() finds it.
                transfer->setFromBudget(*from->budgetItems().begin());
                transfer->setToBudget(period);
            }
        });
        return made;
    }

    NavigationController* navigation = nullptr;
    SettingGeneralViewController* page = nullptr;
};

// The stored currency is "$ - US Dollar" throughout. The phone splits it over two labels, "$ -"
// and "US Dollar", while the tablet shows the whole string in one.
TEST_F(SettingGeneralViewControllerTest, TheRowsShowThePasscodeStateAndTheCurrencyOfEachDevice)
{
    open(false);
    EXPECT_EQ(page->mytableView->numberOfSections(), 4);
    EXPECT_EQ(page->mytableView->titleForHeaderInSection(3), "Payee Autosave");
    EXPECT_EQ(page->passcodeLabel->text(), "OFF");
    EXPECT_EQ(page->symbolLabel->text(), "$ -");
    EXPECT_EQ(page->currencyLabel->text(), "US Dollar");

    // Saved before the second open(), so the ON below is what a newly built page reads. ASSERT
    // stops here because the tablet half means nothing without a stored passcode.
    ASSERT_TRUE(PasscodeForm(session).savePasscode(QStringLiteral("2468")));
    open(true);
    EXPECT_EQ(page->mytableView->numberOfSections(), 5);
    EXPECT_EQ(page->mytableView->titleForHeaderInSection(2), "Accounts");
    EXPECT_EQ(page->passcodeLabel->text(), "ON");
    EXPECT_EQ(page->currencyLabel->text(), "$ - US Dollar");
}

TEST_F(SettingGeneralViewControllerTest, TheApplicationRowsOpenThePasscodeScreensAndTheCurrencyList)
{
    open(false);
    page->mytableView->tapRow(IndexPath::forRow(0, 0));
    settle();
    auto* setStep = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_TRUE(setStep) << "without a passcode the set step comes in a sheet of its own";
    EXPECT_EQ(setStep->topViewController()->title(), "Set Passcode");
    // The passcode step was presented over the navigation. It is taken down without animation
    // before the next row is tapped.
    navigation->dismissModal(false);
    settle();

    page->mytableView->tapRow(IndexPath::forRow(1, 0));
    settle();
    // Unlike the passcode step, the currency list is pushed, so it is the top controller of the
    // page's own navigation. The row also hands it the stored currency as the selected one.
    auto* list = qobject_cast<CurrencyTypeViewController*>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->selectedCurrency, "$ - US Dollar");
}

TEST_F(SettingGeneralViewControllerTest, EachSwitchIsSavedAtOnceAndReadBackFromTheFile)
{
    using Field = bool (Setting::*)() const;
    // Pairs a control with the getter of the setting it edits, through member pointers, so the
    // same table works for any page and for any Setting object, in memory or read from the file.
    const struct
    {
        UICustomSwitch* SettingGeneralViewController::*control;
        Field field;
    } switches[] = {
        {&SettingGeneralViewController::payeeNameSwitch, &Setting::payeeName},
        {&SettingGeneralViewController::payeeCategorySwitch, &Setting::payeeCategory},
        {&SettingGeneralViewController::payeeTranAmountSwitch, &Setting::payeeTranAmount},
        {&SettingGeneralViewController::payeeTranTypeSwitch, &Setting::payeeTranType},
        {&SettingGeneralViewController::payeeMemoSwitch, &Setting::payeeMemo},
        {&SettingGeneralViewController::payeeTranClearSwitch, &Setting::payeeTranClear},
        {&SettingGeneralViewController::tranAlertSwitch, &Setting::isBefore},
    };
    // The settings are not reset between the two passes. A value that starts false is stored as
    // true by the phone pass and as false again by the tablet pass, so both directions are
    // covered.
    for (const bool tablet : {false, true}) {
        open(tablet);
        for (const auto& each : switches) {
            UICustomSwitch* control = page->*each.control;
            // Read before the flip and not assumed, since the starting value depends on the pass
            // before.
            const bool before = (session.settings->*each.field)();
            flip(control);
            // Turning the notification on raises an alert. It is answered here so that it does not
            // stand over the next switch.
            if (AlertView::topAlert())
                tapAlert(QStringLiteral("OK"));
            EXPECT_EQ(inFile([&](Setting& s) { return (s.*each.field)(); }), !before) << (tablet ? "tablet" : "phone");
        }
        open(tablet); // a new page reads what was stored
        for (const auto& each : switches)
            EXPECT_EQ((page->*each.control)->isOn(), (session.settings->*each.field)());
    }
}

// Three flips make on, off, on. The third shows that the message is not limited to the first time.
TEST_F(SettingGeneralViewControllerTest, TurningTheNotificationOnSaysSoEveryTimeAndTurningItOffSaysNothing)
{
    open(false);
    flip(page->tranAlertSwitch);
    EXPECT_EQ(alertText(),
              "Notification is ON: Notify you whenever a scheduled or a recurring transaction has been generated.");
    tapAlert(QStringLiteral("OK"));
    flip(page->tranAlertSwitch);
    EXPECT_EQ(alertText(), "");
    flip(page->tranAlertSwitch);
    EXPECT_NE(alertText(), "");
}

// The flip by itself only raises the question. After No, the switch, the file and the old budget
// are checked separately, since any of them could have changed without the others.
TEST_F(SettingGeneralViewControllerTest, AnsweringNoPutsTheBudgetSwitchBackAndChangesNothing)
{
    BudgetTemplate* old = budget("Food", false);
    open(false);
    flip(page->budgetSwitch);
    ASSERT_EQ(AlertView::topAlert()->title(), "Warning");
    // The same flip from old to new style is tagged 1 here on the phone and 2 on the tablet in the
    // next test.
    EXPECT_EQ(AlertView::topAlert()->tag(), 1);
    tapAlert(QStringLiteral("No"));
    EXPECT_FALSE(page->budgetSwitch->isOn());
    EXPECT_FALSE(inFile([](Setting& s) { return s.budgetNewStyle(); }));
    EXPECT_FALSE(old->isDeleted());
}

TEST_F(SettingGeneralViewControllerTest, AnsweringYesKeepsOneStyleAndDeletesEveryBudgetOfTheOtherInOneSave)
{
    BudgetTemplate* groceries = budget("Groceries", false);
    // The transfer joins two old budgets, so deleting them must also remove a record that refers
    // to both.
    BudgetTemplate* rent = budget("Rent", false, groceries);
    BudgetTemplate* monthly = budget("Travel", true);
    // Fetched while the budget still exists; the category outlives it and is checked after the
    // deletion.
    Category* groceriesCategory = groceries->category();

    open(true);
    flip(page->budgetSwitch);
    EXPECT_EQ(AlertView::topAlert()->tag(), 2);
    tapAlert(QStringLiteral("Yes"));
    EXPECT_TRUE(page->budgetSwitch->isOn());
    EXPECT_TRUE(tabletPage()->needReflsh);
    EXPECT_TRUE(groceries->isDeleted());
    EXPECT_TRUE(rent->isDeleted());
    EXPECT_FALSE(monthly->isDeleted());
    EXPECT_FALSE(groceriesCategory->hasBudget());
    EXPECT_TRUE(inFile([](Setting& s) { return s.budgetNewStyle(); }));
    // Three budgets gave three periods and one transfer. Deleting Groceries and Rent takes two
    // periods and the transfer, which leaves Travel's one period and no transfer.
    EXPECT_EQ(context.count<BudgetItem>(), 1);
    EXPECT_EQ(context.count<BudgetTransfer>(), 0);

    // The way back works the same: returning to the old style deletes the remaining new-style
    // budget.
    flip(page->budgetSwitch);
    tapAlert(QStringLiteral("Yes"));
    EXPECT_TRUE(monthly->isDeleted());
    EXPECT_FALSE(inFile([](Setting& s) { return s.budgetNewStyle(); }));
}

TEST_F(SettingGeneralViewControllerTest, AFailedBudgetStyleSaveDeletesNothingAndPutsTheSwitchBack)
{
    BudgetTemplate* old = budget("Food", false);
    open(false);
    flip(page->budgetSwitch);
    {
        // The lock spans just the answer, because Yes is what starts the save. It ends with the
        // block, before the results are checked.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        tapAlert(QStringLiteral("Yes"));
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_FALSE(old->isDeleted());
    EXPECT_FALSE(session.settings->budgetNewStyle());
    EXPECT_FALSE(page->budgetSwitch->isOn());
}

TEST_F(SettingGeneralViewControllerTest, TheTabletAsksForARefreshAfterPayeeSortOrBudgetChangesOnly)
{
    open(true);
    EXPECT_FALSE(tabletPage()->needReflsh);
    EXPECT_EQ(page->orderSeg->selectedSegmentIndex(), 1) << "an empty order is newest first";
    // Done first, while the flag is still clear; after a payee or order change it could no longer
    // show that the notification leaves it alone.
    flip(page->tranAlertSwitch);
    tapAlert(QStringLiteral("OK"));
    EXPECT_FALSE(tabletPage()->needReflsh) << "the notification shows nowhere on the main screen";

    // Segment 0 stores "ASC" and segment 1 stores "DESC".
    page->orderSeg->tapSegment(0);
    EXPECT_EQ(inFile([](Setting& s) { return s.sortType(); }), "ASC");
    EXPECT_TRUE(tabletPage()->needReflsh);
    page->orderSeg->tapSegment(1);
    EXPECT_EQ(inFile([](Setting& s) { return s.sortType(); }), "DESC");

    // The flag belongs to the page, so a new page starts clear and the payee switch below is the
    // sole cause of the flag it sets.
    open(true);
    EXPECT_FALSE(tabletPage()->needReflsh);
    flip(page->payeeMemoSwitch);
    EXPECT_TRUE(tabletPage()->needReflsh);
}

TEST_F(SettingGeneralViewControllerTest, AFailedSavePutsTheControlBackFromTheStoredValue)
{
    open(true);
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        flip(page->payeeMemoSwitch);
        page->orderSeg->tapSegment(0);
    }
    // One failure for the switch and one for the order. Both controls must return to the stored
    // state, memo off and segment 1, and the refresh flag must wait for a save that succeeds.
    EXPECT_EQ(notices.failedSaves, 2);
    EXPECT_FALSE(page->payeeMemoSwitch->isOn());
    EXPECT_FALSE(session.settings->payeeMemo());
    EXPECT_EQ(page->orderSeg->selectedSegmentIndex(), 1);
    EXPECT_FALSE(tabletPage()->needReflsh) << "nothing changed";
}

} // namespace
