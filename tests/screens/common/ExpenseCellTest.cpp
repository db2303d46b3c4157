/*
 * Checks how rows of ExpenseCell behave when swiped in a table, and how a single cell lays out its
 * labels and marks. Register plays data source, delegate and row owner at once, so a tapped swipe
 * button travels from the table through the action built by swipeActions back into its pressed
 * list. The index of the open row is kept per table, while the guide flags live in the user
 * defaults and so outlast a single swipe. The layout tests use a lone cell without a table.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/FigureRow.h"
#include "kit/TableView.h"
#include "kit/UserDefaults.h"
#include "screens/common/ExpenseCell.h"
#include "widgets/ClearCusBtn.h"

namespace {

// A register as the account screens will have it: rows of ExpenseCell, the
// swipe buttons from the row, and the two guides.
class Register : public TableViewDataSource, public TableViewDelegate, public ExpenseCellOwner
{
public:
    explicit Register(bool guides) : m_guides(guides) {}

    int numberOfRowsInSection(TableView*, int) override { return 8; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        // The cast holds only while every row this table recycles under the identifier is an
        // ExpenseCell.
        auto* cell = static_cast<ExpenseCell*>(table->dequeueReusableCellWithIdentifier("ExpenseCell"));
        if (!cell)
            cell = new ExpenseCell;
        // Set on recycled cells too, or a reused row would keep the number of its former place.
        cell->memoLabel->setText(QStringLiteral("Row %1").arg(path.row));
        return cell;
    }
    // Lists that do not own their rows offer no swipe at all.
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return owner; }
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView*, IndexPath path) override
    {
        // owner switches both the permission to edit and the pointer passed here, so one flag
        // turns a row into one without an owner.
        return ExpenseCell::swipeActions(owner ? this : nullptr, path);
    }
    void cellDuplicateBtnPressed(int row) override { pressed.append(QStringLiteral("duplicate %1").arg(row)); }
    void cellDeleteBtnPressed(int row) override { pressed.append(QStringLiteral("delete %1").arg(row)); }
    bool showsGuides() const override { return m_guides; }
    void setSwipeGuideShown(bool shown) override { swipeGuide = shown; }
    void setTapGuideShown(bool shown) override { tapGuide = shown; }

    bool owner = true;
    QStringList pressed;
    // Both guide fields start as the opposite of what the first swipe must set, so a call that
    // never came cannot pass for a right value.
    bool swipeGuide = true;
    bool tapGuide = false;

private:
    bool m_guides;
};

} // namespace

class ExpenseCellTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        table = std::make_unique<TableView>();
        table->resize(320, 400);
        table->setDataSource(&list);
        table->setDelegate(&list);
        table->reloadData();
        table->show();
    }

    // Declared before the table, so it is destroyed after it; the table keeps a pointer to this
    // list as data source and delegate.
    Register list{true};
    std::unique_ptr<TableView> table;
};

TEST_F(ExpenseCellTest, OneListSharesOneSwipedRowAndItsButtonsReachTheOwner)
{
    // -1 means that no row of this table is open.
    EXPECT_EQ(ExpenseCell::swipCellIndex(table.get()), -1);
    ASSERT_TRUE(table->swipeRow(IndexPath::forRow(2, 0)));
    EXPECT_EQ(ExpenseCell::swipCellIndex(table.get()), 2);
    EXPECT_EQ(table->swipeButtonTitles(), QStringList({"Delete", "Duplicate"}));
    ASSERT_TRUE(table->swipeRow(IndexPath::forRow(5, 0)));
    EXPECT_EQ(ExpenseCell::swipCellIndex(table.get()), 5) << "one row at a time";
    ASSERT_TRUE(table->tapSwipeButton(QStringLiteral("Duplicate")));
    // Tapping a button also closes the row, so the next swipe starts with none open.
    EXPECT_EQ(ExpenseCell::swipCellIndex(table.get()), -1);
    table->swipeRow(IndexPath::forRow(1, 0));
    table->tapSwipeButton(QStringLiteral("Delete"));
    EXPECT_EQ(list.pressed, QStringList({"duplicate 5", "delete 1"}));
}

TEST_F(ExpenseCellTest, TheGuidesRetireOnTheFirstSwipeAndTheTapGuideShowsOnlyOnce)
{
    table->swipeRow(IndexPath::forRow(0, 0));
    EXPECT_FALSE(list.swipeGuide);
    EXPECT_TRUE(list.tapGuide) << "the first reveal ever";
    EXPECT_TRUE(UserDefaults::standard().boolean(ExpenseCell::kSwipeGuideKey));
    EXPECT_TRUE(UserDefaults::standard().boolean(ExpenseCell::kTapGuideKey));
    table->closeSwipe();
    // The tap guide key is stored by now, so this second reveal must not raise the guide again,
    // and the true left by the first swipe must have been taken back.
    table->swipeRow(IndexPath::forRow(3, 0));
    EXPECT_FALSE(list.tapGuide);
}

TEST_F(ExpenseCellTest, ARowWithoutOwnerIgnoresSwipes)
{
    list.owner = false;
    EXPECT_FALSE(table->swipeRow(IndexPath::forRow(0, 0)));
    // Asks whether the key exists at all, since reading it as a boolean could not tell a stored
    // false from nothing stored.
    EXPECT_FALSE(UserDefaults::standard().contains(ExpenseCell::kSwipeGuideKey));
}

TEST_F(ExpenseCellTest, TheReconcileLayoutMakesRoomForTheClearedMark)
{
    ExpenseCell cell;
    // The reconcile layout moves both labels from x 8 to x 40, which leaves 32 pixels for the
    // cleared mark.
    cell.setStringPostionByStatus(true);
    EXPECT_EQ(cell.nameLabel->x(), 40);
    EXPECT_EQ(cell.memoLabel->x(), 40);
    EXPECT_FALSE(cell.clearedImg->isHidden());
    cell.setStringPostionByStatus(false);
    EXPECT_EQ(cell.nameLabel->x(), 8);
    EXPECT_EQ(cell.memoLabel->x(), 8);
    EXPECT_TRUE(cell.clearedImg->isHidden());
    EXPECT_TRUE(cell.clearBtn->isHidden()) << "the owner shows the toggle";
}

// A repeating row's mark stands just before its date, whatever the date's
// width, and the name ends a gap before the mark; without the mark the name
// may run up to the date.
TEST_F(ExpenseCellTest, TheRepeatMarkStandsBeforeTheDateAndTheNameEndsBeforeIt)
{
    for (const bool reconciling : {false, true})
        for (const char* date : {"Mar 1, 2015", "September 30, 2015"}) {
            SCOPED_TRACE(std::string(date) + (reconciling ? ", reconciling" : ""));
            ExpenseCell cell;
            cell.resize(320, 44);
            cell.timeLabel->setText(QString::fromLatin1(date));
            cell.cycleImageView->setVisible(true);
            // The layout follows the cell's width, the date text and the mark's visibility as they
            // are at this call, so all three are set before it, and it is called again after the
            // mark is hidden.
            cell.setStringPostionByStatus(reconciling);
            // The label's box can be wider than its text, so the left edge of the drawn text is
            // taken and shifted by the label's x into cell coordinates.
            const int dateLeft = cell.timeLabel->x() + FigureRow::drawnFigure(cell.timeLabel).left();
            const QRect mark = cell.cycleImageView->geometry();
            EXPECT_LT(mark.right(), dateLeft);
            // With the line above, the mark's right edge must fall within the nine pixels before
            // the date: for a date drawn from 250, from 241 to 249.
            EXPECT_GT(mark.right(), dateLeft - 10) << "beside the date";
            EXPECT_LT(cell.nameLabel->geometry().right(), mark.left());
            cell.cycleImageView->setVisible(false);
            cell.setStringPostionByStatus(reconciling);
            // A name that stopped short of the date here would still be leaving room for the
            // hidden mark.
            EXPECT_GE(cell.nameLabel->geometry().right(), dateLeft) << "the date, laid out first, bounds the name";
        }
}
