// A range chosen in a tablet module's range menu (spending and accounts) is
// kept in the settings row through the action runner, and the module fills
// itself once per choice whether or not the tablet's root follows the store.
#include <utility>

#include "accounts/AccountRangeMenu.h"
#include "accounts/AccountsScreenFixture.h"
#include "accounts/ipad_AccountViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "model/Setting.h"
#include "screens/TabletModuleViewController.h"

namespace {

// Each module, counting how often it fills itself from the store.
template <class Module>
class Counting : public Module
{
public:
    using Module::Module;
    int fills = 0;

protected:
    void reloadFromStore() override
    {
        ++fills;
        Module::reloadFromStore();
    }
};

class TabletRangeChoiceTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        account("Checking", 1500, 0);
        ASSERT_TRUE(context.save());
    }
    void TearDown() override
    {
        if (m_observer)
            context.removeChangeObserver(m_observer);
        AccountsScreenTest::TearDown();
    }

    // As the tablet program does: every announced change marks the module and
    // fills the one on display.
    void followStore(TabletModuleViewController* shown)
    {
        m_observer = context.addChangeObserver([shown](const ContextChanges&) {
            shown->setNeedsReload();
            shown->reFlashTableViewData();
        });
    }

    int m_observer = 0;
};

} // namespace

TEST_F(TabletRangeChoiceTest, TheSpendingModuleFillsOncePerRangeChoice)
{
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "the root follows the store" : "no root");
        Counting<ipad_CategoryViewController> module(session);
        module.view();
        if (followed)
            followStore(&module);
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
        if (m_observer)
            context.removeChangeObserver(std::exchange(m_observer, 0));
    }
}

TEST_F(TabletRangeChoiceTest, TheAccountsModuleFillsOncePerRangeChoice)
{
    for (const bool followed : {false, true}) {
        SCOPED_TRACE(followed ? "the root follows the store" : "no root");
        Counting<ipad_AccountViewController> module(session);
        module.view();
        if (followed)
            followStore(&module);
        const QStringList names{QStringLiteral("This Year"), QStringLiteral("Last Month"),
                                QStringLiteral("All Dates")};
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            module.fills = 0;
            module.dataRangeBtnAction(int(AccountRangeMenu::names().indexOf(name)));
            EXPECT_EQ(module.fills, 1);
            EXPECT_EQ(session.settings->accDRstring(), name);
            EXPECT_EQ(session.settings->accDRstartDate(), module.startDate);
            EXPECT_FALSE(context.hasChanges());
        }
        if (m_observer)
            context.removeChangeObserver(std::exchange(m_observer, 0));
    }
}
