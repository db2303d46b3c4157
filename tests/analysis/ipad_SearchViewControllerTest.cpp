#include <gtest/gtest.h>

#include "analysis/ipad_SearchViewController.h"
#include "screens/ScreenSessionFixture.h"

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
