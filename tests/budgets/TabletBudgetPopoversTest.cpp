// The tablet budgets module's portrait popovers know the module only as
// their popover opener: the budget list's rows, its last choice and its
// Transfer button are the opener's, and what the user does in either list
// goes back to it.
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "BudgetScreenFixture.h"
#include "budgets/BudgetPopoverOpener.h"
#include "budgets/ipad_BudgetCells.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "screens/common/ipad_ExpenseCell.h"

namespace {

// A module reduced to its rows, recording what the popovers ask of it.
class RecordingPopoverOpener : public QObject, public BudgetPopoverOpener
{
public:
    int budgetRowCount() const override { return int(budgets.size()); }
    // Needs a row within range and a budget that already has its category; budget() in the fixture
    // sets one.
    void fillBudgetRow(ipad_BudgetCell* cell, int row) const override
    {
        cell->nameLabel->setText(budgets.at(row)->category()->categoryName());
    }
    // Unlike at(), value() gives a null pointer for a row outside the list.
    BudgetTemplate* budgetAtRow(int row) const override { return budgets.value(row); }
    IndexPath lastChosenBudgetRow() const override { return lastChosen; }
    void chooseBudgetRow(IndexPath row) override { calls.append(QStringLiteral("choose %1").arg(row.row)); }
    // Computed from the list on each call, so deleting one of two budgets turns the answer to
    // false without further work.
    bool offersTransfer() const override { return budgets.size() > 1; }
    int monthTransactionRowCount() const override { return monthRows; }
    void fillMonthTransactionRow(ipad_ExpenseCell_NS* cell, int row) const override
    {
        cell->payeeLabel->setText(QStringLiteral("row %1").arg(row));
    }
    // Records the category and the sheet size, and leaves the placement out of the record.
    void openOldStyleEditor(BudgetTemplate* budget, const QSize& sheetSize, EditorPlacement::SheetPlace) override
    {
        calls.append(QStringLiteral("edit %1 in %2x%3")
                         .arg(budget->category()->categoryName())
                         .arg(sheetSize.width())
                         .arg(sheetSize.height()));
    }
    // Takes the row out of the list as well as recording it, so the next row count is one lower,
    // as a table needs after a deletion. The budget object itself stays in the store.
    void deleteBudgetRow(int row) override
    {
        calls.append(QStringLiteral("delete budget %1").arg(row));
        budgets.removeAt(row);
    }
    void deleteTransactionRow(int row) override { calls.append(QStringLiteral("delete transaction %1").arg(row)); }
    void addTransfer() override { calls.append(QStringLiteral("transfer")); }
    void addNewTranscationBtnAction() override { calls.append(QStringLiteral("add transaction")); }

    // Plain pointers to objects that live in the fixture's context.
    QList<BudgetTemplate*> budgets;
    IndexPath lastChosen;
    int monthRows = 0;
    // What was asked, in order. The tests compare the whole list, so a missing, extra or misplaced
    // call fails them.
    QStringList calls;
};

class TabletBudgetPopoversTest : public BudgetScreenTest
{
protected:
    void show(ViewController* screen)
    {
        window.setRootViewController(new NavigationController(screen));
        window.show();
        settle();
    }
    // The budget is inserted but not saved; the test saves once it has made all it needs.
    BudgetTemplate* budget(const char* categoryName)
    {
        auto* b = context.insert<BudgetTemplate>();
        b->setCategory(cat(categoryName));
        return b;
    }
    // Reads the names back from the table's cells, not from the opener, so it shows whether the
    // list really reloaded. The cast relies on section 0 holding nothing but budget cells.
    QStringList shownNames(TableView* table) const
    {
        QStringList names;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row)
            names.append(static_cast<ipad_BudgetCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)))
                             ->nameLabel->text());
        return names;
    }

    RecordingPopoverOpener opener;
    // After the opener: the popovers go first.
    Window window{Window::tabletSize(Orientation::Portrait)};
};

} // namespace

TEST_F(TabletBudgetPopoversTest, TheBudgetListShowsTheOpenersRowsAndHandsEachActionBack)
{
    opener.budgets = {budget("Books"), budget("Dining")};
    // Set before the screen is shown, so that the list can open with "Dining", row 1, already
    // selected.
    opener.lastChosen = IndexPath::forRow(1, 0);
    ASSERT_TRUE(context.save());
    auto* list = new ipad_BudgetViewController_V(session, &opener);
    show(list);
    EXPECT_EQ(shownNames(list->myTableView), QStringList({"Books", "Dining"}));
    EXPECT_EQ(list->myTableView->indexPathForSelectedRow(), IndexPath::forRow(1, 0));
    EXPECT_TRUE(list->transferButton->isEnabled());
    list->transferButton->click();

    // Tapped before editing starts, a row is a choice; the accessory tapped in editing mode below
    // opens the editor instead.
    ASSERT_TRUE(list->myTableView->tapRow(IndexPath::forRow(0, 0)));
    list->setEditing(true);
    ASSERT_TRUE(list->myTableView->tapAccessory(IndexPath::forRow(1, 0)));
    // Called directly, in place of the table passing on the user's Delete. Row 0 is "Books", which
    // leaves "Dining" alone in the list.
    list->commitEditingStyle(list->myTableView, TableViewCellEditingStyle::Delete, IndexPath::forRow(0, 0));
    // The four actions in the order they were made; 500x544 is the sheet size the list itself
    // passes to the opener.
    EXPECT_EQ(opener.calls, QStringList({"transfer", "choose 0", "edit Dining in 500x544", "delete budget 0"}));
    EXPECT_EQ(shownNames(list->myTableView), QStringList({"Dining"}));
    EXPECT_FALSE(list->transferButton->isEnabled()) << "one budget left: nothing to transfer between";
}

TEST_F(TabletBudgetPopoversTest, TheMonthListShowsTheOpenersRowsAndHandsAddAndDeleteBack)
{
    opener.monthRows = 3;
    auto* month = new ipad_BudgetSelTransactionViewController(session);
    // This screen gets its opener through a field, not its constructor, so it must be set before
    // show(): the row count comes from there.
    month->budgetViewController = &opener;
    show(month);
    EXPECT_EQ(month->myTableView->numberOfRowsInSection(0), 3);
    // Rows count from 0, so 2 is the last of the three.
    month->commitEditingStyle(month->myTableView, TableViewCellEditingStyle::Delete, IndexPath::forRow(2, 0));
    month->add();
    EXPECT_EQ(opener.calls, QStringList({"delete transaction 2", "add transaction"}));
}
