// A range chosen in the tablet accounts module's menu is kept in the settings
// row through the action runner, and the module fills itself once per choice
// whether or not the tablet's root follows the store.
#include <memory>

#include "accounts/AccountRangeMenu.h"
#include "accounts/AccountsScreenFixture.h"
#include "accounts/ipad_AccountViewController.h"
#include "model/Setting.h"
#include "screens/ModuleFills.h"

namespace {

using TabletAccountRangeChoiceTest = AccountsScreenTest;

} // namespace

TEST_F(TabletAccountRangeChoiceTest, TheAccountsModuleFillsOncePerRangeChoice)
{
    account("Checking", 1500, 0);
    ASSERT_TRUE(context.save());
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "the root follows the store" : "no root");
        CountingFills<ipad_AccountViewController> module(session);
        module.view();
        std::unique_ptr<FollowingRoot> root = followed ? std::make_unique<FollowingRoot>(context, module) : nullptr;
        for (const QString& name : {QStringLiteral("This Year"), QStringLiteral("Last Month"), QStringLiteral("All Dates")}) {
            SCOPED_TRACE(name.toStdString());
            module.fills = 0;
            module.dataRangeBtnAction(int(AccountRangeMenu::names().indexOf(name)));
            EXPECT_EQ(module.fills, 1);
            EXPECT_EQ(session.settings->accDRstring(), name);
            EXPECT_EQ(session.settings->accDRstartDate(), module.startDate);
            EXPECT_FALSE(context.hasChanges());
        }
    }
}
