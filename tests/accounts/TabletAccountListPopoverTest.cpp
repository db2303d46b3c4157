// The portrait popover of the tablet accounts module knows the module only
// as its list opener: its rows are the opener's and follow it when it fills
// them again, a tapped row goes back to it, and in edit mode the detail
// button opens the editor on the row's account and a deletion is asked of it.
#include <QLabel>
#include <gtest/gtest.h>

#include "AccountsScreenFixture.h"
#include "accounts/AccountChartSource.h"
#include "accounts/AccountListOpener.h"
#include "accounts/AccountModuleState.h"
#include "accounts/ipad_AccountCell.h"
#include "accounts/ipad_AccountViewController_V.h"
#include "kit/TableView.h"

namespace {

// A module reduced to its rows (none for the "All" row), recording what the
// popover asks of it.
class RecordingListOpener : public QObject, public AccountListOpener
{
public:
    int accountRowCount() const override { return int(rows.size()); }
    Accounts* accountAtRow(int row) const override { return rows.value(row); }
    void fillAccountRow(ipad_AccountCell* cell, int row, bool) const override
    {
        cell->nameLabel->setText(rows.at(row) ? rows.at(row)->accName() : QStringLiteral("All"));
    }
    IndexPath lastChosenAccountRow() const override { return IndexPath::forRow(lastChosen, 0); }
    void whenAccountsRefilled(QObject*, std::function<void()> refilledCall) override { refilled = std::move(refilledCall); }
    std::unique_ptr<ChartViewDelegate> makeAccountChartSource() const override
    {
        return std::make_unique<AccountChartSource>(chartState);
    }
    void chooseAccountRow(int row) override { calls.append(QStringLiteral("choose %1").arg(row)); }
    void askToDeleteAccount(int row, QWidget*, ActionSheetDelegate*) override
    {
        calls.append(QStringLiteral("ask to delete %1").arg(row));
    }
    void deleteAccountAtDeleteIndex() override { calls.append(QStringLiteral("delete")); }
    void openAccountEditor(Accounts* account) override
    {
        calls.append(QStringLiteral("edit ") + (account ? account->accName() : QStringLiteral("new")));
    }

    QList<Accounts*> rows;
    int lastChosen = 0;
    std::function<void()> refilled;
    AccountModuleState chartState;
    QStringList calls;
};

class TabletAccountListPopoverTest : public AccountsScreenTest
{
protected:
    ipad_AccountViewController_V* show()
    {
        list = new ipad_AccountViewController_V(session);
        list->iAccountViewController = &opener;
        tablet.setRootViewController(new NavigationController(list));
        tablet.show();
        settle();
        return list;
    }
    QStringList shownRows() const
    {
        QStringList names;
        for (int row = 0; row < list->myTableView->numberOfRowsInSection(0); ++row)
            names.append(static_cast<ipad_AccountCell*>(list->myTableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)))
                             ->nameLabel->text());
        return names;
    }

    RecordingListOpener opener;
    // After the opener: the popover goes first.
    Window tablet{Window::tabletSize(Orientation::Portrait)};
    ipad_AccountViewController_V* list = nullptr;
};

} // namespace

TEST_F(TabletAccountListPopoverTest, TheRowsAreTheOpenersAndFollowItsRefill)
{
    Accounts* cash = account("Cash", 10, 0);
    Accounts* visa = account("Visa", -20, 1);
    save();
    opener.rows = {nullptr, cash, visa};
    opener.lastChosen = 2;
    show();
    EXPECT_EQ(shownRows(), QStringList({"All", "Cash", "Visa"}));
    EXPECT_EQ(list->myTableView->indexPathForSelectedRow(), IndexPath::forRow(2, 0));

    opener.rows = {nullptr, visa};
    ASSERT_TRUE(opener.refilled);
    opener.refilled();
    EXPECT_EQ(shownRows(), QStringList({"All", "Visa"}));

    ASSERT_TRUE(list->myTableView->tapRow(IndexPath::forRow(1, 0)));
    settle();
    EXPECT_EQ(opener.calls, QStringList({"choose 1"}));
}

TEST_F(TabletAccountListPopoverTest, InEditModeTheDetailEditsAndADeletionIsAskedOfTheOpener)
{
    Accounts* cash = account("Cash", 10, 0);
    save();
    opener.rows = {nullptr, cash};
    show();
    list->setEditing(true);
    EXPECT_FALSE(list->canEditRowAtIndexPath(list->myTableView, IndexPath::forRow(0, 0))) << "the All row stays";
    ASSERT_TRUE(list->canEditRowAtIndexPath(list->myTableView, IndexPath::forRow(1, 0)));
    ASSERT_TRUE(list->myTableView->tapRow(IndexPath::forRow(1, 0)));
    settle();
    list->commitEditingStyle(list->myTableView, TableViewCellEditingStyle::Delete, IndexPath::forRow(1, 0));
    EXPECT_EQ(opener.calls, QStringList({"edit Cash", "ask to delete 1"}));
}
