/*
 * Opens the tablet's search sheet on the fixture's session and checks when closing it asks the
 * root to refresh the module on show. One flag joins the two halves: a rollback or save that
 * changed records raises hasDeleteRecord, and cancel() sends the refresh when the flag is up. The
 * last test shows the sheet in a window to check its bar.
 */
#include <gtest/gtest.h>

#include "analysis/ipad_SearchViewController.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "screens/ScreenSessionFixture.h"
#include "screens/TabletBarCheck.h"

using TabletSearchSheetTest = ScreenSessionTest;

TEST_F(TabletSearchSheetTest, TheSearchSheetRefreshesTheShownModuleOnlyAfterRecordsChanged)
{
    ipad_SearchViewController untouched(session);
    untouched.cancel();
    EXPECT_TRUE(root.calls.isEmpty());

    ipad_SearchViewController changed(session);
    changed.hasDeleteRecord = true;
    changed.cancel();
    EXPECT_EQ(root.calls, QStringList({"reFlashShownListModule"}));
}

TEST_F(TabletSearchSheetTest, TheSearchSheetNotesEveryChangeSavedOrRolledBackWhileItIsOpen)
{
    Accounts* cash = account("Cash");
    ASSERT_TRUE(context.save());
    ipad_SearchViewController sheet(session);
    context.rollback(); // nothing to undo: nothing changed
    EXPECT_FALSE(sheet.hasDeleteRecord);

    cash->setAccName(QStringLiteral("Wallet"));
    context.rollback();
    EXPECT_TRUE(sheet.hasDeleteRecord);
    // Lowered by hand, so that the save below has to raise it by itself instead of passing on the
    // rollback's mark.
    sheet.hasDeleteRecord = false;
    account("Savings");
    ASSERT_TRUE(context.save());
    EXPECT_TRUE(sheet.hasDeleteRecord);
    sheet.cancel();
    EXPECT_EQ(root.calls, QStringList({"reFlashShownListModule"}));
}

TEST_F(TabletSearchSheetTest, TheSearchSheetShowsTheTabletBarWithItsShadow)
{
    Window window(QSize(540, 620));
    auto* sheet = new NavigationController(new ipad_SearchViewController(session));
    window.setRootViewController(sheet);
    window.show();
    settle();
    EXPECT_TRUE(showsTabletBarWithShadow(sheet->navigationBar()));
}
