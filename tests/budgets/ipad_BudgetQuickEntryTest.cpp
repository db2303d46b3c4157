// The tablet budget module's add button hands over to quick entry.
#include <gtest/gtest.h>

#include "budgets/ipad_BudgetViewController.h"
#include "kit/NavigationController.h"
#include "model/Accounts.h"
#include "transactions/EditorFixture.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"

namespace {

using TabletBudgetQuickEntryTest = EditorScreenTest;

TEST_F(TabletBudgetQuickEntryTest, TheAddButtonOpensQuickEntryInASheet)
{
    ipad_BudgetViewController budgets(session);
    // Bound by reference, so the sheets and calls that the button adds later can be read here.
    RecordingTabletRoot& tablet = ScreenSessionTest::root;
    budgets.addNewTranscationBtnAction();
    // A fatal check, because sheets[0] is indexed below and does not exist in an empty list.
    ASSERT_EQ(tablet.sheets.size(), 1u);
    EXPECT_EQ(tablet.calls.last(), QStringLiteral("presentSheet 502x564"));
    // qobject_cast gives null for any other type, so the result is asserted before it is used.
    auto* navigation = qobject_cast<NavigationController*>(tablet.sheets[0].get());
    ASSERT_TRUE(navigation);
    auto* quick = qobject_cast<ipad_TranscactionQuickEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(quick);

    // With no account the module asks for one first.
    for (Accounts* account : context.fetch<Accounts>({}))
        context.deleteObject(account);
    budgets.addNewTranscationBtnAction();
    // The one sheet is left from the first tap, so an unchanged count means the second tap
    // presented nothing.
    EXPECT_EQ(tablet.sheets.size(), 1u);
    EXPECT_EQ(alertText(), QStringLiteral("Note: You must have at least one account to add a transaction. "
                                          "You can create accounts in the \"Account\" module."));
}

} // namespace
