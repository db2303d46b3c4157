// A range chosen in the tablet spending module's menu is kept in the settings
// row through the action runner, and the module fills itself once per choice
// whether or not the tablet's root follows the store; so does a custom range
// from its popover.
#include <memory>

#include "accounts/AccountsScreenFixture.h"
#include "analysis/ipad_CategoryViewController.h"
#include "model/Setting.h"
#include "screens/ModuleFills.h"
#include "screens/common/CustomDateRangeRules.h"

namespace {

using TabletRangeChoiceTest = AccountsScreenTest;

} // namespace

TEST_F(TabletRangeChoiceTest, TheSpendingModuleFillsOncePerRangeChoice)
{
    account("Checking", 1500, 0);
    ASSERT_TRUE(context.save());
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "the root follows the store" : "no root");
        CountingFills<ipad_CategoryViewController> module(session);
        module.view();
        std::unique_ptr<FollowingRoot> root = followed ? std::make_unique<FollowingRoot>(context, module) : nullptr;
        for (const char* name : {"Yearly", "Monthly", "Quarterly", "Yearly"}) {
            SCOPED_TRACE(name);
            module.fills = 0;
            module.dataRangeBtnAction(QString::fromLatin1(name));
            EXPECT_EQ(module.fills, 1);
            EXPECT_EQ(session.settings->cateDRstring(), QString::fromLatin1(name));
            EXPECT_EQ(session.settings->cateDRstartDate(), module.startDate);
            EXPECT_EQ(session.settings->cateDRendDate(), module.endDate);
            EXPECT_FALSE(context.hasChanges()) << "the choice is saved with nothing left over";
        }
        SCOPED_TRACE("Custom");
        module.fills = 0;
        CustomDateRangeOpeners openers;
        openers.iCategoryViewController = &module;
        ASSERT_TRUE(CustomDateRangeRules::apply(openers, QStringLiteral("CATEGORY"), QDateTime(QDate(2026, 2, 9), QTime(18, 0)),
                                                QDateTime(QDate(2026, 3, 1), QTime(6, 0))));
        EXPECT_EQ(module.fills, 1);
        EXPECT_EQ(module.startDate, QDateTime(QDate(2026, 2, 9), QTime(0, 0)));
        EXPECT_EQ(module.endDate, QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59)));
        EXPECT_EQ(session.settings->cateDRstring(), QStringLiteral("Custom"));
        EXPECT_EQ(session.settings->cateDRstartDate(), module.startDate);
        EXPECT_EQ(session.settings->cateDRendDate(), module.endDate);
        EXPECT_FALSE(context.hasChanges());
    }
}
