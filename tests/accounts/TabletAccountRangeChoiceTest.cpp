// A range chosen in the tablet accounts module's menu is kept in the settings
// row through the action runner, and the module fills itself once per choice
// whether or not the tablet's root follows the store; so does a custom range
// from its popover.
#include <memory>

#include "accounts/AccountRangeMenu.h"
#include "accounts/AccountsScreenFixture.h"
#include "accounts/ipad_AccountViewController.h"
#include "model/Setting.h"
#include "screens/ModuleFills.h"
#include "screens/common/CustomDateRangeRules.h"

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
            EXPECT_EQ(session.settings->accDRstartDate(), module.state.startDate);
            EXPECT_FALSE(context.hasChanges());
        }
        SCOPED_TRACE("Custom");
        module.fills = 0;
        CustomDateRangeOpeners openers;
        openers.iAccountViewController = &module;
        ASSERT_TRUE(CustomDateRangeRules::apply(openers, QStringLiteral("ACCOUNT"), QDateTime(QDate(2026, 2, 9), QTime(18, 0)),
                                                QDateTime(QDate(2026, 3, 1), QTime(6, 0))));
        EXPECT_EQ(module.fills, 1);
        EXPECT_EQ(module.state.startDate, QDateTime(QDate(2026, 2, 9), QTime(0, 0)));
        EXPECT_EQ(module.state.endDate, QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59)));
        EXPECT_EQ(session.settings->accDRstring(), QStringLiteral("Custom"));
        EXPECT_EQ(session.settings->accDRstartDate(), module.state.startDate);
        EXPECT_EQ(session.settings->accDRendDate(), module.state.endDate);
        EXPECT_FALSE(context.hasChanges());
    }
}
