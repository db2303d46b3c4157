// Tablet rows whose names are long take the room their row leaves them:
// beside a short figure, or with the figure hidden, a name runs up to it
// (or to the row's end) before it ends in "…", rather than end at a fixed
// width with the middle of the row empty.
#include "TabletShellFixture.h"

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "Moments.h"
#include "WindowClicks.h"
#include "accounts/ipad_AccountViewController.h"
#include "kit/ImageButton.h"
#include "kit/TableView.h"
#include "model/Setting.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"

namespace {

class TabletRowsRoom : public TabletShellTest
{
protected:
    // Two accounts of long names, one with nothing in it; in March 2015 (the
    // fixed "now" is March 10) expenses under long category names with long
    // memos, and a transfer between the accounts.
    void makeLedger()
    {
        makeEarlierStore([](Context& c, Setting&) {
            auto account = [&](const char* name) {
                auto* a = c.insert<Accounts>();
                a->setAccName(QString::fromLatin1(name));
                a->setDateTime(at("2015-01-01 00:00:00"));
                return a;
            };
            Accounts* checking = account("Everyday Checking and Everyday Savings");
            checking->setAmount(9999999.99);
            Accounts* card = account("Platinum Rewards Credit Card");
            auto add = [&](const char* kind, const char* category, const char* memo) {
                auto* t = c.insert<Transaction>();
                t->setTransactionType(QString::fromLatin1(kind));
                t->setAmount(12.5);
                t->setDateTime(at("2015-03-05 09:00:00"));
                t->setExpenseAccount(checking);
                if (category)
                    t->setCategory(addCategory(c, category, "EXPENSE"));
                else
                    t->setIncomeAccount(card);
                t->setNotes(QString::fromLatin1(memo));
                t->setRecurringType(QStringLiteral("No Recurring"));
                return t;
            };
            add("expense", "Household Maintenance and Household Repairs", "Saving up for the summer holiday");
            add("transfer", nullptr, "Paying off the card before the summer");
        });
    }

    // The faults of the names the window shows beside room left free (and
    // of `more` checks).
    QStringList roomFaults(unsigned more = 0)
    {
        settle();
        finishFades(&window());
        return screenTextFaults(&window(), TextCheck::Usual | TextCheck::Room | more);
    }

    static ::testing::AssertionResult expectNone(const QStringList& faults)
    {
        if (faults.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

// The module's account list: a name beside a short balance runs up to it;
// in edit mode, with the balance hidden, it takes the row.
TEST_F(TabletRowsRoom, AnAccountsNameTakesTheRoomItsBalanceLeavesAndTheRowInEditMode)
{
    makeLedger();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        clickThroughTheWindow(root().accountModuleBtn);
        settle();
        ASSERT_TRUE(root().iAccountViewController);
        EXPECT_TRUE(expectNone(roomFaults()));
        if (isPortrait(orientation))
            continue; // the portrait list is a popover, edited there
        clickThroughTheWindow(root().iAccountViewController->listPanel.editAccountModuleBtn);
        EXPECT_TRUE(expectNone(roomFaults())) << "in edit mode";
    }
}

// The search results: the category beside the amount and the memo beside
// the date run up to them, at the sheet's width, not at the phone row's.
TEST_F(TabletRowsRoom, ASearchResultsCategoryAndMemoTakeTheRoomTheirFiguresLeave)
{
    makeLedger();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        clickThroughTheWindow(root().searchModuleBtn);
        EXPECT_TRUE(expectNone(roomFaults()));
    }
}

// Each account's register: a transfer's "From …" category runs up to its
// short amount; on the opening-balance row, in a sign that draws wide, the
// amount and the balance stand as apart as on the rows above it.
TEST_F(TabletRowsRoom, ARegistersCategoryTakesTheRoomItsAmountLeavesAndItsOpeningRowKeepsItsFiguresApart)
{
    makeLedger();
    for (const char* currency : {"￥ - Japanese Yen", "﷼ - Iranian Rial"}) {
        SCOPED_TRACE(currency);
        makeEarlierStore([&](Context&, Setting& settings) { settings.setCurrency(QString::fromUtf8(currency)); });
        launch(Orientation::Landscape);
        clickThroughTheWindow(root().accountModuleBtn);
        settle();
        ASSERT_TRUE(root().iAccountViewController);
        TableView* list = root().iAccountViewController->listPanel.leftTableView;
        for (int row = 1; row < list->numberOfRowsInSection(0); ++row) {
            SCOPED_TRACE(row);
            clickRowThroughTheWindow(list, IndexPath::forRow(row, 0));
            EXPECT_TRUE(expectNone(roomFaults(TextCheck::Gap)));
        }
    }
}

} // namespace
