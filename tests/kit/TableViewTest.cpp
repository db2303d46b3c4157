/*
 * Drives a TableView through its public calls and through sent mouse and wheel events, then checks
 * which rows have cells, where they lie and what the delegate was told. A typical test sets up a
 * LetteredRows source, shows it in the fixture's table, acts, and compares the cells with the
 * source through expectCellsMatchRows(). The source records delegate calls in its told list, so
 * the order of entries matters as well as their text. Small subclasses of the source add cells
 * that start a reload when given up, header widgets of the delegate's own, and names too long for
 * their row.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <functional>
#include <utility>

#include "DrawnTexts.h"
#include "TableFixtures.h"
#include "kit/SectionIndexBar.h"
#include "kit/SwipeButtonsView.h"
#include "kit/TableHeaderFooterView.h"

namespace {

using Accessory = TableViewCell::AccessoryType;

// The most rows of 44 points a 568-point viewport can show at once, partly cut
// rows at both ends included.
constexpr int mostVisibleRows = 568 / 44 + 2;

// A cell whose going (given up by its row) makes its screen read its rows
// again, as a field losing the keyboard on the way out may.
class GoingCell : public TableViewCell
{
public:
    // Holds a reference to the source's function, not a copy, so a function set after the cells
    // were made still reaches them. The identifier "row" is the one the source dequeues with.
    explicit GoingCell(std::function<void()>& going)
        : TableViewCell(CellStyle::Value1, "row")
        , m_going(going)
    {
    }
    void prepareForReuse() override
    {
        // The exchange empties the shared function before it runs. The reload it starts makes more
        // cells go, and those then find nothing to run, so the reload does not start itself again
        // and again.
        if (m_going)
            std::exchange(m_going, nullptr)(); // once
    }

private:
    std::function<void()>& m_going;
};

class RowsOfGoingCells : public LetteredRows
{
public:
    using LetteredRows::LetteredRows;
    std::function<void()> going; // run by the next cell that goes

    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        // Dequeuing is what sends cells through prepareForReuse(); a source that made a new cell
        // for each row would give the test nothing to set off.
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("row");
        if (!cell)
            cell = new GoingCell(going);
        cell->setText(rows[path.section][path.row]);
        return cell;
    }
};

TEST_F(TableTest, CellsStayBoundedByTheVisibleRowsWhileScrolling100000Rows)
{
    // 100 sections of 1000 rows. At 44 points a row and 22 a header the content is 100 * (22 +
    // 44000) = 4,402,200 points high.
    LetteredRows source(100, 1000);
    show(source);
    // Holds only if loading asked for cells of the rows on screen and left the other rows alone.
    ASSERT_EQ(source.cellsAsked, int(table->visibleCells().size()));

    // Small steps through a stretch, then screen-sized steps and long jumps
    // through the whole table, down and back up.
    int maxCells = 0;
    // The assertion returns from this lambda alone, so the loops around it go on after a failure
    // and report each offset that breaks the bound.
    auto scrollTo = [&](int y) {
        table->setContentOffset(y);
        maxCells = std::max(maxCells, table->numberOfCellWidgets());
        ASSERT_LE(int(table->visibleCells().size()), mostVisibleRows) << "at " << y;
    };
    // 7 and 44 share no factor, so 44 steps in a row cut the rows at each possible point of their
    // height.
    for (int y = 0; y < 20000; y += 7)
        scrollTo(y);
    // 568 is exactly one screen, so a step leaves no row wholly in view from before and nearly the
    // whole set of cells changes hands. The larger steps land far from any row shown so far.
    for (int step : {568, 12345, 600001}) {
        for (int y = 0; y < table->contentHeight(); y += step)
            scrollTo(y);
        for (int y = table->contentHeight(); y > 0; y -= step * 3)
            scrollTo(y);
    }
    EXPECT_LE(maxCells, mostVisibleRows);
    EXPECT_EQ(table->numberOfCellWidgets(), maxCells) << "cells are reused, not remade";

    table->setContentOffset(123456);
    expectCellsMatchRows(source);
    // This offset is one screen past the furthest the table can scroll to. The table clamps it to
    // contentHeight() - 568, which brings the very last row into view.
    table->setContentOffset(table->contentHeight());
    expectCellsMatchRows(source);
    EXPECT_EQ(table->indexPathsForVisibleRows().last(), (IndexPath{99, 999}));
}

TEST_F(TableTest, VariableHeightsPlaceRowsAndFindThemAtPoints)
{
    LetteredRows source(3, 50);
    // Rows 0, 3, ... 48 are the 17 tall ones among 50, which leaves 33 low ones.
    source.height = [](IndexPath path) { return path.row % 3 == 0 ? 80 : 30; };
    show(source);

    // Section 1 starts after section 0's header (22) and rows (17 * 80 + 33 * 30).
    const int section1 = 22 + 17 * 80 + 33 * 30;
    EXPECT_EQ(table->rectForHeaderInSection(1).top(), section1);
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}), QRect(0, section1 + 22, 320, 80));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 1}), QRect(0, section1 + 22 + 80, 320, 30));

    // section1 is 22 + 1360 + 990 = 2372, so row 0 of section 1 covers 2394 to 2473. At offset
    // 2464, y 9 in the viewport is its last line, 2473, and y 10 is the first line of row 1: a
    // shared edge belongs to the lower row.
    table->setContentOffset(section1 + 22 + 80 - 10);
    EXPECT_EQ(table->indexPathForRowAtPoint(QPoint(10, 9)), (IndexPath{1, 0}));
    EXPECT_EQ(table->indexPathForRowAtPoint(QPoint(10, 10)), (IndexPath{1, 1}));
    expectCellsMatchRows(source);
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_EQ(cell->height(), table->rectForRowAtIndexPath(table->indexPathForCell(cell)).height());
}

TEST_F(TableTest, PlainHeadersStayPinnedAtTheTopOfTheirSection)
{
    LetteredRows source(5, 20);
    show(source);
    table->setContentOffset(table->rectForRowAtIndexPath({2, 5}).top());

    // Returns the text of the visible header lying exactly at the top of the viewport, or an empty
    // string when none does, as while one header pushes another out. Hidden header widgets are
    // passed over, whatever their position.
    auto headerAtTop = [&]() -> QString {
        for (auto* header : table->viewport()->findChildren<TableHeaderFooterView*>())
            if (header->isVisible() && header->y() == 0)
                return header->text();
        return {};
    };
    EXPECT_EQ(headerAtTop(), "C");
    // The next section's header pushes it up at the section's end.
    table->setContentOffset(table->rectForHeaderInSection(3).top() - 10);
    EXPECT_EQ(headerAtTop(), "");
    table->setContentOffset(table->rectForHeaderInSection(3).top());
    EXPECT_EQ(headerAtTop(), "D");
}

TEST_F(TableTest, ScrollToRowPutsItWhereAsked)
{
    LetteredRows source(10, 100);
    show(source);
    const IndexPath row{4, 50};
    const QRect rect = table->rectForRowAtIndexPath(row);

    table->scrollToRowAtIndexPath(row, TableView::ScrollPosition::Top);
    EXPECT_EQ(table->contentOffset(), rect.top() - 22) << "below the pinned header";
    table->scrollToRowAtIndexPath(row, TableView::ScrollPosition::Bottom);
    // QRect::bottom() is the last line inside the row, one less than top plus height. Row {4, 50}
    // covers 19910 to 19953, so the offset is 19954 - 568 = 19386.
    EXPECT_EQ(table->contentOffset(), rect.bottom() + 1 - 568);
    table->scrollToRowAtIndexPath(row, TableView::ScrollPosition::None);
    EXPECT_EQ(table->contentOffset(), rect.bottom() + 1 - 568) << "already visible: stays";
    // The last row starts at 44176 in a table 44220 high. Placing it below the pinned header would
    // need offset 44154, but the table cannot scroll past 43652.
    table->scrollToRowAtIndexPath({9, 99}, TableView::ScrollPosition::Top);
    EXPECT_EQ(table->contentOffset(), table->contentHeight() - 568) << "clamped at the end";
    EXPECT_NE(table->cellForRowAtIndexPath({9, 99}), nullptr);
}

TEST_F(TableTest, ReloadAsksAgainAndKeepsTheScrollPosition)
{
    LetteredRows source(2, 500);
    show(source);
    table->setContentOffset(5000);
    // Row {0, 0} is far above offset 5000 and row {1, 300} far below it, so neither has a cell on
    // screen when the reload runs.
    source.rows[0][0] = "changed";
    source.rows[1].replace(300, "renamed");
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), 5000);
    table->scrollToRowAtIndexPath({1, 300}, TableView::ScrollPosition::Middle);
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 300})->text(), "renamed");

    // Section 1 falls from 500 rows to 3, making the table 22022 + 154 = 22176 points high. The
    // offset left by the scroll to row 300 is beyond that, so the reload has to pull it back to
    // 21608.
    source.rows[1] = source.rows[1].mid(0, 3);
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), table->contentHeight() - 568) << "clamped to the shorter table";
    expectCellsMatchRows(source);
}

// A reload that begins while the rows give up their cells (a reload inside a
// reload, a batch of changes or a scroll): every row on screen ends with a
// cell of its own showing it, no other cell shows, and the cells given up on
// the way are reused as any others.
TEST_F(TableTest, AReloadBegunByACellGoingLeavesOneCellPerRowOnScreen)
{
    const struct
    {
        const char* name;
        // The action that makes rows give up their cells, and so sets off source.going partway
        // through its own work.
        std::function<void(TableView&, LetteredRows&)> giveUp;
    } cases[] = {
        {"a reload", [](TableView& t, LetteredRows&) { t.reloadData(); }},
        {"a batch of changes",
         [](TableView& t, LetteredRows& rows) {
             rows.rows[0][1] = "edited";
             t.beginUpdates();
             t.reloadRowsAtIndexPaths({{0, 1}});
             t.endUpdates();
         }},
        {"a scroll", [](TableView& t, LetteredRows&) { t.setContentOffset(44 * 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowsOfGoingCells source(2, 60);
        show(source);
        // Set after show(), so the first filling of the table cannot use it up. It renames each
        // row before reloading, which means a cell filled before the nested reload shows an old
        // name and fails the comparison with the source.
        source.going = [&] {
            for (QStringList& section : source.rows)
                for (QString& name : section)
                    name = "new " + name;
            table->reloadData();
        };

        c.giveUp(*table, source);

        // GoingCell empties the function when it runs it, so an empty function proves the nested
        // reload took place. Without this check the case could pass with nothing tested.
        ASSERT_FALSE(source.going) << "a cell went";
        // First where the action left the table, then a stretch 40 rows down, then the top again,
        // so the cells given up during the nested reload have to come back into use.
        for (int offset : {table->contentOffset(), 44 * 40, 0}) {
            table->setContentOffset(offset);
            expectCellsMatchRows(source);
            const QList<TableViewCell*> shown = table->visibleCells();
            // A set drops repeats, so equal sizes mean that no cell stands for two rows.
            EXPECT_EQ(QSet<TableViewCell*>(shown.begin(), shown.end()).size(), shown.size()) << "at " << offset;
            EXPECT_GE(shown.size(), 568 / 44) << "at " << offset;
            // Looks at the cell widgets themselves and not only at those the table lists: a cell
            // left visible without a row would be drawn over the others and would not appear in
            // visibleCells().
            for (auto* cell : table->viewport()->findChildren<TableViewCell*>(Qt::FindDirectChildrenOnly))
                EXPECT_EQ(cell->isVisible(), shown.contains(cell)) << cell->text().toStdString() << " at " << offset;
        }
        // "new 0.0" and not "new new 0.0": the renaming ran once.
        EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->text(), "new 0.0");
    }
}

// A table given a new size while hidden gets that resize from Qt only when
// the window is next drawn into a picture (a title's shadow, a grab), with
// the table's updates held off meanwhile. The rows it places then, in a
// table that grew or in one made and filled while hidden, paint once it
// shows: every row in view reads in what the window draws.
TEST_F(TableTest, RowsPlacedWhileTheWindowIsDrawnIntoAPicturePaintOnceShown)
{
    const struct
    {
        const char* name;
        // Chooses when the table is made: before the window is first shown, or after the panel
        // holding it has been hidden.
        bool madeWhileHidden;
    } cases[] = {{"a table that grew", false}, {"a table made and filled", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(320, 640);
        auto* title = new QLabel(QStringLiteral("Title"), &window);
        title->setGeometry(0, 0, 320, 40);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 40, 320, 600);
        LetteredRows source(1, 12);
        TableView* rows = nullptr;
        const auto makeRows = [&] {
            rows = new TableView(TableView::Style::Plain, panel);
            rows->setDataSource(&source);
            rows->setDelegate(&source);
            // At 100 points only the first few rows fit. At the later 600 all twelve do, as 22 +
            // 12 * 44 = 550, so most rows are placed by the resize made while hidden.
            rows->setGeometry(0, 0, 320, 100);
            rows->reloadData();
        };
        if (!c.madeWhileHidden)
            makeRows();
        window.show();
        // The window has to be on screen before the panel is hidden; otherwise the table would
        // merely be one that was not shown yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        panel->hide();
        if (c.madeWhileHidden)
            makeRows();
        rows->resize(320, 600);
        // The picture is thrown away. Grabbing is what makes Qt deliver the resize held back for
        // the hidden table.
        title->grab();
        panel->show();
        // Showing the panel only schedules painting; the pending events have to run before the
        // window is read.
        QCoreApplication::processEvents();

        QStringList read;
        for (const ReadLine& line : readLines(&window))
            read << line.text;
        // Settles that the rows were placed, so a name missing from the lines read below is a row
        // placed but not painted.
        ASSERT_EQ(rows->indexPathsForVisibleRows().size(), 12);
        for (const IndexPath& path : rows->indexPathsForVisibleRows())
            EXPECT_TRUE(read.contains(source.name(path))) << path << " reads in: " << read.join(", ").toStdString();
    }
}

TEST_F(TableTest, TapsSelectOneRowAndTellTheDelegate)
{
    LetteredRows source(3, 30);
    show(source);

    EXPECT_TRUE(table->tapRow({0, 2}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isSelected());

    // Row {2, 20} starts at 2 * 1342 + 22 + 880 = 3586, far below the first screen.
    EXPECT_TRUE(table->tapRow({2, 20})); // scrolled into view first
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{2, 20}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({2, 20})->isSelected());
    // The new tap deselects the old row before it selects the new one, and the delegate hears of
    // both in that order.
    EXPECT_EQ(source.told, QStringList({"select 0.2", "deselect 0.2", "select 2.20"}));

    table->deselectRowAtIndexPath({2, 20});
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid());
    EXPECT_FALSE(table->cellForRowAtIndexPath({2, 20})->isSelected());

    // A reused cell does not carry a selection to another row.
    table->tapRow({2, 21});
    table->setContentOffset(0);
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_FALSE(cell->isSelected());
    // The table remembers the selection by path, so the row is selected again when it gets a cell,
    // whichever cell that is.
    table->scrollToRowAtIndexPath({2, 21}, TableView::ScrollPosition::Middle);
    EXPECT_TRUE(table->cellForRowAtIndexPath({2, 21})->isSelected());
}

TEST_F(TableTest, WillSelectRedirectsOrRefusesATap)
{
    LetteredRows source(1, 10);
    // An invalid path refuses the tap on row 3, row 5 hands its selection to row 6, and the other
    // rows keep their own.
    source.willSelect = [](IndexPath path) { return path.row == 3 ? IndexPath() : IndexPath{0, path.row == 5 ? 6 : path.row}; };
    show(source);

    EXPECT_FALSE(table->tapRow({0, 3}));
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid());
    // A redirected tap still counts as taken, and the delegate is told of row 6, not of the row
    // that was tapped.
    EXPECT_TRUE(table->tapRow({0, 5}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 6}));
    EXPECT_EQ(source.told, QStringList({"select 0.6"}));

    table->setAllowsSelection(false);
    EXPECT_FALSE(table->tapRow({0, 1}));
    EXPECT_FALSE(table->tapRow({0, 10})) << "no such row";
}

TEST_F(TableTest, AccessoryTapsReachTheDelegateOnlyFromButtons)
{
    struct Case
    {
        Accessory accessory;
        bool tapped;
        QStringList told;
    };
    // The two kinds with a detail button report an accessory tap and select nothing. The
    // disclosure arrow and the checkmark are part of the row, so a tap on them selects it. With no
    // accessory there is nothing to tap.
    const Case cases[] = {
        {Accessory::DetailButton, true, {"accessory 0.1"}},
        {Accessory::DetailDisclosureButton, true, {"accessory 0.1"}},
        {Accessory::DisclosureIndicator, true, {"select 0.1"}},
        {Accessory::Checkmark, true, {"select 0.1"}},
        {Accessory::None, false, {}},
    };
    for (const Case& c : cases) {
        LetteredRows source(1, 5);
        source.accessory = c.accessory;
        show(source);
        EXPECT_EQ(table->tapAccessory({0, 1}), c.tapped) << int(c.accessory);
        EXPECT_EQ(source.told, c.told) << int(c.accessory);
    }
}

TEST_F(TableTest, SwipeUncoversDeleteThatCommitsTheDelete)
{
    LetteredRows source(2, 40);
    source.editable = true;
    show(source);

    ASSERT_TRUE(table->swipeRow({1, 3}));
    EXPECT_EQ(table->swipedRow(), (IndexPath{1, 3}));
    EXPECT_EQ(table->swipeButtonTitles(), QStringList({"Delete"}));
    TableViewCell* swiped = table->cellForRowAtIndexPath({1, 3});
    EXPECT_LT(swiped->x(), 0) << "the row slides aside";

    EXPECT_TRUE(table->tapSwipeButton("Delete"));
    // One entry shows that the delete was committed once. The count then falls from 40 to 39
    // because the source removes the row in answer to the commit.
    EXPECT_EQ(source.told, QStringList({"commit delete 1.3"}));
    EXPECT_EQ(table->numberOfRowsInSection(1), 39);
    EXPECT_FALSE(table->swipedRow().isValid());
    EXPECT_TRUE(table->swipeButtonTitles().isEmpty());
    expectCellsMatchRows(source);
    // The cell that slid aside may be reused for another row and must not bring its offset along.
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_EQ(cell->x(), 0);
}

TEST_F(TableTest, DelegateSwipeButtonsRunTheirHandlerForTheirRow)
{
    LetteredRows source(1, 20);
    source.editable = true;
    QStringList ran;
    // Makes a handler that notes its title and row. The title is captured by value because the
    // parameter is gone by the time the handler runs; ran lives as long as the test and is
    // captured by reference.
    auto record = [&](const QString& what) {
        return [&ran, what](TableView*, IndexPath path) { ran.append(QString("%1 %2").arg(what).arg(path.row)); };
    };
    source.actions = {{"Delete", TableViewRowAction::Style::Destructive, record("delete"), QColor()},
                      {"Duplicate", TableViewRowAction::Style::Normal, record("duplicate"), QColor(0, 122, 255)}};
    show(source);

    ASSERT_TRUE(table->swipeRow({0, 7}));
    EXPECT_EQ(table->swipeButtonTitles(), QStringList({"Delete", "Duplicate"}));
    // A title without a button is turned down and leaves the swipe open, which lets the next tap
    // find "Duplicate".
    EXPECT_FALSE(table->tapSwipeButton("Archive"));
    EXPECT_TRUE(table->tapSwipeButton("Duplicate"));
    EXPECT_EQ(ran, QStringList({"duplicate 7"}));
    EXPECT_TRUE(source.told.isEmpty()) << "the handler, not the default delete";

    // A tap on any row while a swipe is open only closes it.
    ASSERT_TRUE(table->swipeRow({0, 2}));
    // The tap is reported as taken although it selects nothing, so the return value alone does not
    // mean that a row was selected.
    EXPECT_TRUE(table->tapRow({0, 5}));
    EXPECT_FALSE(table->swipedRow().isValid());
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid());
}

TEST_F(TableTest, RowsThatCannotBeEditedDoNotSwipe)
{
    LetteredRows source(1, 5);
    // The source offers a button but is not made editable, so it is the lack of editing, not a
    // lack of buttons, that stops the swipe.
    source.actions = {{"Duplicate", TableViewRowAction::Style::Normal, nullptr, QColor()}};
    show(source);
    EXPECT_FALSE(table->swipeRow({0, 1}));
    EXPECT_TRUE(table->swipeButtonTitles().isEmpty());
}

TEST_F(TableTest, EditModeShowsControlsAndDeletesThroughTheConfirmation)
{
    LetteredRows source(1, 10);
    source.editable = true;
    source.movable = true;
    show(source);
    EXPECT_FALSE(table->tapEditingControl({0, 1})) << "not editing";

    table->setEditing(true);
    for (TableViewCell* cell : table->visibleCells()) {
        EXPECT_TRUE(cell->isEditing());
        EXPECT_EQ(cell->editingStyle(), TableViewCellEditingStyle::Delete);
        EXPECT_TRUE(cell->showsReorderControl());
    }
    EXPECT_FALSE(table->tapRow({0, 1})) << "no selection while editing";
    EXPECT_FALSE(table->swipeRow({0, 1})) << "no swipe while editing";

    // The control deletes nothing by itself. It uncovers the same Delete button as a swipe, and
    // the commit comes from the tap on that button.
    ASSERT_TRUE(table->tapEditingControl({0, 4}));
    EXPECT_EQ(table->swipeButtonTitles(), QStringList({"Delete"}));
    EXPECT_TRUE(table->tapSwipeButton("Delete"));
    EXPECT_EQ(source.told, QStringList({"commit delete 0.4"}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 9);

    table->setEditing(false);
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_FALSE(cell->isEditing());
}

// The uppermost child of the row that shows at the point, taps or not.
QWidget* shownOnTop(TableViewCell* cell, const QPoint& point)
{
    // Qt keeps child widgets in stacking order with the uppermost last, so the list is walked from
    // its end. The point is in the cell's coordinates, as is each child's geometry().
    const QList<QWidget*> children = cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto child = children.crbegin(); child != children.crend(); ++child)
        if ((*child)->isVisible() && (*child)->geometry().contains(point))
            return *child;
    return nullptr;
}

TEST_F(TableTest, ARowThatDoesNotIndentKeepsItsContentInPlaceUnderItsControl)
{
    LetteredRows source(1, 4);
    source.editable = true;
    // Row 1 alone keeps its content in place; its neighbours move aside by 38 points for the
    // control, which gives the test both kinds side by side.
    source.indents = [](IndexPath path) { return path.row != 1; };
    show(source);
    table->setEditing(true);
    TableViewCell* indented = table->cellForRowAtIndexPath({0, 0});
    TableViewCell* kept = table->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(indented && kept);
    EXPECT_EQ(indented->contentView()->x(), 38);
    EXPECT_EQ(kept->contentView()->x(), 0);
    EXPECT_FALSE(kept->indentsWhileEditing());

    // The control still answers taps, and shows above the content's own widgets.
    const QPoint control(19, kept->height() / 2);
    QWidget* onTop = shownOnTop(kept, control);
    EXPECT_TRUE(onTop && onTop != kept->contentView()) << "the control's own view";
    EXPECT_EQ(kept->partAt(control), TableViewCell::Part::EditingControl);
    ASSERT_TRUE(table->tapEditingControl({0, 1}));
    EXPECT_TRUE(table->tapSwipeButton("Delete"));
    EXPECT_EQ(source.told, QStringList({"commit delete 0.1"}));

    table->setEditing(false);
    for (TableViewCell* cell : table->visibleCells()) {
        EXPECT_EQ(cell->contentView()->x(), 0);
        // With the control gone the content view is again the uppermost child at that point, in
        // the row that did not indent as in the others.
        EXPECT_EQ(shownOnTop(cell, QPoint(19, cell->height() / 2)), cell->contentView()) << "no control left over it";
    }
}

TEST_F(TableTest, ReorderMovesRowsAndHonoursTheDelegatesRefusal)
{
    LetteredRows source(2, 6);
    source.movable = true;
    // Rows may move within their own section only.
    source.moveTarget = [](IndexPath from, IndexPath proposed) {
        return proposed.section == from.section ? proposed : from;
    };
    show(source);
    EXPECT_EQ(table->dragRow({0, 1}, {0, 4}), (IndexPath{0, 1})) << "only in edit mode";

    table->setEditing(true);
    // The target is the row's index after the move: "0.1" leaves index 1, the three rows behind it
    // close up, and it ends at index 4.
    EXPECT_EQ(table->dragRow({0, 1}, {0, 4}), (IndexPath{0, 4}));
    EXPECT_EQ(source.rows[0], QStringList({"0.0", "0.2", "0.3", "0.4", "0.1", "0.5"}));
    expectCellsMatchRows(source);

    EXPECT_EQ(table->dragRow({0, 0}, {1, 2}), (IndexPath{0, 0})) << "refused";
    // The section holds six rows, so the target 99 becomes 5, its last index, and the delegate is
    // told the index used, not the one asked for.
    EXPECT_EQ(table->dragRow({0, 0}, {0, 99}), (IndexPath{0, 5})) << "dropped past the end";
    EXPECT_EQ(source.told, QStringList({"move 0.1 to 0.4", "move 0.0 to 0.5"}));
    expectCellsMatchRows(source);

    // The table has not been reloaded since, so the refusal depends on what the source says at the
    // time of the drag.
    source.movable = false;
    EXPECT_EQ(table->dragRow({0, 0}, {0, 2}), (IndexPath{0, 0})) << "the row has no grip";
    EXPECT_EQ(source.told.size(), 2);
}

TEST_F(TableTest, MovesAcrossSectionsWhenTheDelegateAllows)
{
    LetteredRows source(2, 3);
    source.movable = true;
    show(source);
    table->setEditing(true);
    // Section 1 has rows 0 to 2, so index 3 is one past its end. It is a valid target because the
    // section gains a row by the move.
    EXPECT_EQ(table->dragRow({0, 0}, {1, 3}), (IndexPath{1, 3})) << "after the last row of another section";
    EXPECT_EQ(source.rows[1], QStringList({"1.0", "1.1", "1.2", "0.0"}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 4);
}

TEST_F(TableTest, SectionIndexJumpsToTheSection)
{
    LetteredRows source(26, 200);
    source.indexed = true;
    show(source);
    ASSERT_EQ(table->sectionIndexTitles().size(), 26);
    EXPECT_EQ(table->sectionIndexTitles().first(), "A");

    EXPECT_TRUE(table->tapSectionIndex("M"));
    // The offset is the header's own top, so the header sits at the top of the viewport with row
    // {12, 0} just below it. No clamping interferes even at "Z": the last section is 22 + 200 * 44
    // = 8822 points high.
    EXPECT_EQ(table->contentOffset(), table->rectForHeaderInSection(12).top());
    EXPECT_EQ(table->indexPathsForVisibleRows().first(), (IndexPath{12, 0}));
    expectCellsMatchRows(source);

    EXPECT_TRUE(table->tapSectionIndex("Z"));
    EXPECT_EQ(table->contentOffset(), table->rectForHeaderInSection(25).top());
    EXPECT_FALSE(table->tapSectionIndex("#"));

    // Cells leave room for the index at the right.
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_LT(cell->width(), 320);
}

TEST_F(TableTest, GroupedTablesDrawSectionEdges)
{
    LetteredRows source(2, 3);
    show(source, TableView::Style::Grouped);
    EXPECT_EQ(table->style(), TableView::Style::Grouped);
    // The first header is 38 points; rows follow without gaps.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).top(), 38);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}).top(), 38 + 88);
    // bottom() is the last line inside the row, so a header directly touching the row passes too.
    EXPECT_GT(table->rectForHeaderInSection(1).top(), table->rectForRowAtIndexPath({0, 2}).bottom());
}

// The pointer as a user moves it: press, moves in steps, release.
void drag(QWidget* widget, QPoint from, QPoint to)
{
    // Sends straight to the widget without asking which widget lies under the point, so the caller
    // has to pick the one meant. Positions are in that widget's own coordinates.
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing makes the fourth step land exactly on the end point. A swipe of
    // 120 points arrives as four moves of 30.
    for (int i = 1; i <= 4; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget* widget, QPoint at)
{
    // The four moves in between go nowhere, so the table must not take moves of no distance for a
    // scroll or a swipe.
    drag(widget, at, at);
}

TEST_F(TableTest, ThePointerTapsSwipesScrollsAndUsesTheIndex)
{
    LetteredRows source(26, 40);
    source.editable = true;
    source.indexed = true;
    source.accessory = Accessory::DetailDisclosureButton;
    show(source);
    QWidget* viewport = table->viewport();
    // Row rectangles are in content coordinates; taking off the scroll offset gives the place in
    // the viewport where the mouse event has to go.
    auto middleOf = [&](IndexPath path) {
        return table->rectForRowAtIndexPath(path).translated(0, -table->contentOffset()).center();
    };

    click(viewport, middleOf({0, 2}));
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));

    TableViewCell* cell = table->cellForRowAtIndexPath({0, 3});
    click(viewport, QPoint(cell->geometry().right() - 40, middleOf({0, 3}).y()));
    EXPECT_EQ(source.told.last(), "accessory 0.3");

    drag(viewport, middleOf({0, 4}), middleOf({0, 4}) - QPoint(120, 0));
    EXPECT_EQ(table->swipedRow(), (IndexPath{0, 4}));
    auto* buttons = viewport->findChild<SwipeButtonsView*>();
    ASSERT_NE(buttons, nullptr);
    // Five points in from the right edge hits the outermost button, which is Delete.
    click(buttons, QPoint(buttons->width() - 5, buttons->height() / 2));
    EXPECT_EQ(source.told.last(), "commit delete 0.4");

    drag(viewport, QPoint(100, 400), QPoint(100, 100));
    // The content follows the pointer point for point: 300 up gives 300, with nothing lost to the
    // distance that starts the scroll.
    EXPECT_EQ(table->contentOffset(), 300);

    auto* index = table->findChild<SectionIndexBar*>();
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(index->isVisible());
    // The bottom line of the bar belongs to its last entry, "Z".
    click(index, QPoint(index->width() / 2, index->height() - 1));
    EXPECT_EQ(table->contentOffset(), table->rectForHeaderInSection(25).top()) << "the last entry";
}

TEST_F(TableTest, ReloadingRowsKeepsTheSelectionAndAShownTableLoadsItself)
{
    LetteredRows source(1, 10);
    // Built by hand with no delegate and no call to reloadData(), so the ten rows counted below
    // can only come from the table loading itself when shown.
    table = std::make_unique<TableView>();
    table->setDataSource(&source);
    table->resize(320, 568);
    table->show();
    ASSERT_EQ(table->numberOfRowsInSection(0), 10);

    table->selectRowAtIndexPath({0, 4});
    source.rows[0][4] = "edited";
    // The row gets its new text from the source while its path stays selected, so the cell that
    // shows it must be marked selected again.
    table->reloadRowsAtIndexPaths({{0, 4}});
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4}));
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 4})->text(), "edited");
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 4})->isSelected());
}

// Changes told row by row: the rows on screen follow, the selected row goes
// with its record, and a row height is asked only for the new rows.
TEST_F(TableTest, RowChangesInOneBatchPlaceRowsWithoutAskingAboutTheRest)
{
    LetteredRows source(2, 2000);
    int heightsAsked = 0;
    // Counts its calls, and gives 60 points to rows whose name starts with "new", so the total
    // height shows whether each new row was measured.
    source.height = [&](IndexPath path) {
        ++heightsAsked;
        return source.name(path).startsWith("new") ? 60 : 44;
    };
    show(source);
    table->selectRowAtIndexPath({0, 3});
    const int before = table->contentHeight();
    // Loading the table asked for heights too; from here on the count covers the batch alone.
    heightsAsked = 0;

    // As a fetched list tells it: each path after the steps before it.
    source.rows[0].removeAt(1);
    source.rows[0].insert(0, "new 1");
    source.rows[0].move(5, 2); // "0.5" (row 5 after the two above) moves up
    // The source is in its final state before the batch starts, because the table reads the new
    // rows back from it. Section 0 now begins "new 1", "0.0", "0.5", "0.2", "0.3".
    source.rows.insert(1, {"new 2"});
    table->beginUpdates();
    table->deleteRowsAtIndexPaths({{0, 1}});
    table->insertRowsAtIndexPaths({{0, 0}});
    table->moveRowAtIndexPath({0, 5}, {0, 2});
    // The section comes in empty, and its one row is told by the next call.
    table->insertSections({1});
    table->insertRowsAtIndexPaths({{1, 0}});
    table->endUpdates();

    EXPECT_EQ(heightsAsked, 3) << "the two new rows and the moved one";
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRowsInSection(0), 2000);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(table->contentHeight(), before - 44 + 2 * 60 + 22) << "one row gone, two taller ones and a header come";
    // "0.0" now follows the 60-point "new 1" below the 22-point header, so it starts at 82.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).top(), 22 + 60);
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 4})) << "0.3 moved down by one";
    expectCellsMatchRows(source);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 2})->text(), "0.5");

    // A section that empties goes; an edited row is asked again.
    source.rows.removeAt(1);
    source.rows[0][0] = "edited";
    table->beginUpdates();
    // The row goes before its section, since after deleteSections() the path {1, 0} would mean a
    // row of the section that moved up.
    table->deleteRowsAtIndexPaths({{1, 0}});
    table->deleteSections({1});
    table->reloadRowsAtIndexPaths({{0, 0}});
    table->endUpdates();
    EXPECT_EQ(table->numberOfSections(), 2);
    // The row was 60 points high as "new 1". Reloading it asks for the height again as well as for
    // the cell.
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), 44);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->text(), "edited");
    expectCellsMatchRows(source);
}

TEST_F(TableTest, ARowChangeThatDoesNotFitTheTableReadsEverythingAgain)
{
    LetteredRows source(1, 5);
    show(source);
    // The source gains two rows while the table is told of one, at an index far past the end.
    // Counting the told row alone would give 6; the 7 checked below comes from reading the source
    // afresh.
    source.rows[0] << "5" << "6";
    table->insertRowsAtIndexPaths({{0, 9}}); // told wrong: the table reads the source again
    EXPECT_EQ(table->numberOfRowsInSection(0), 7);
    expectCellsMatchRows(source);
}

} // namespace

namespace {

// Rows whose section headers are the delegate's own widgets.
class LabelledSections : public LetteredRows
{
public:
    using LetteredRows::LetteredRows;
    QList<int> asked;
    QWidget* viewForHeaderInSection(TableView*, int section) override
    {
        // Notes each request in order, so the test sees both which sections were asked for and
        // whether one was asked for twice.
        asked.append(section);
        auto* label = new QLabel(QString("Header %1").arg(section));
        label->setObjectName("custom");
        return label;
    }
    int heightForHeaderInSection(TableView*, int) override { return 30; }
};

TEST_F(TableTest, DelegateHeaderViewsAreAskedForWhenTheyComeIntoView)
{
    LabelledSections source(50, 10);
    show(source);
    // A section is 30 + 440 = 470 points high, so the second header starts at 470, inside the
    // first 568 points, and the third at 940, outside them.
    EXPECT_EQ(source.asked, QList<int>({0, 1})) << "10 rows of 44 points: the second header shows";
    table->setContentOffset(table->rectForHeaderInSection(30).top());
    table->setContentOffset(0);
    EXPECT_EQ(source.asked, QList<int>({0, 1, 30, 31})) << "kept, not asked again";

    QLabel* header = nullptr;
    // Header widgets of sections scrolled away are kept, so the name "custom" matches more labels
    // than show; visibility and text pick out the one wanted.
    for (auto* label : table->viewport()->findChildren<QLabel*>("custom"))
        if (label->isVisible() && label->text() == "Header 1")
            header = label;
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->geometry(), QRect(0, 30 + 10 * 44, 320, 30));
}

TEST_F(TableTest, WidthAndWheelFollowTheUser)
{
    LetteredRows source(3, 100);
    show(source);
    table->resize(768, 1024);
    for (TableViewCell* cell : table->visibleCells())
        EXPECT_EQ(cell->width(), 768);
    // 1024 / 44 is 23. The 22-point header leaves 1002 points for rows, which is 22 whole rows and
    // part of another.
    EXPECT_GE(int(table->visibleCells().size()), 1024 / 44);

    // An angle delta of -120 is one notch of a common mouse wheel turned towards the user, which
    // scrolls down. The pixel delta is left empty, as such a wheel reports none.
    QWheelEvent wheel(QPointF(100, 100), table->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &wheel);
    EXPECT_GT(table->contentOffset(), 0);
    expectCellsMatchRows(source);
}

} // namespace

namespace {

// Rows of one long name, in the style given, with a value when asked.
class LongNamedRows : public LetteredRows
{
public:
    LongNamedRows(TableViewCell::CellStyle style, const QString& value, bool button = false)
        : LetteredRows(1, 3)
        , m_style(style)
        , m_value(value)
        , m_button(button)
    {
    }

    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath) override
    {
        // Makes a new cell on each call and does not dequeue, so no button or text from an earlier
        // row can be left in it.
        auto* cell = new TableViewCell(m_style, "long");
        // With a button the caption is short, and the long value is what has to be elided in the
        // room to the right of the button.
        cell->setText(m_button ? QStringLiteral("Category")
                               : QStringLiteral("Household Maintenance and Household Repairs for the Whole Year"));
        cell->setDetailText(m_value);
        cell->setAccessoryType(accessory);
        if (m_button) {
            // A button beside its short caption, as a category row's "Split".
            auto* split = new QPushButton(QStringLiteral("Split"), cell->contentView());
            // The button ends at x 150 of the content view, which is where the room for the value
            // begins.
            split->setGeometry(100, 7, 50, 30);
        }
        return cell;
    }

private:
    TableViewCell::CellStyle m_style;
    QString m_value;
    bool m_button;
};

} // namespace

// A name ended in "…" beside the row's accessory ends a gap before its mark,
// not a gap before the strip the accessory takes, and a value beside a
// button of its line takes all the room right of the button: no room is left
// beside either, and each is drawn clear of its neighbours.
TEST_F(TableTest, ANameElidedBesideItsAccessoryEndsCloseToTheMark)
{
    using Style = TableViewCell::CellStyle;
    const struct
    {
        Style style;
        const char* value;
        bool button;
    } rows[] = {{Style::Default, "", false},
                {Style::Value1, "", false},
                {Style::Value1, "Groceries and Dining Out", false},
                {Style::Value1, "Household Maintenance and Household Repairs", true}};
    // Four kinds of row with five accessories each make twenty tables; the trace names the one
    // that fails.
    for (const auto& row : rows)
        for (Accessory accessory : {Accessory::DisclosureIndicator, Accessory::Checkmark, Accessory::DetailButton,
                                    Accessory::DetailDisclosureButton, Accessory::None}) {
            SCOPED_TRACE(testing::Message() << "style " << int(row.style) << ", value \"" << row.value
                                            << "\", button " << row.button << ", accessory " << int(accessory));
            LongNamedRows source(row.style, QString::fromUtf8(row.value), row.button);
            source.accessory = accessory;
            show(source);
            // Lets pending layout and paint events run before the texts are read.
            QApplication::processEvents();
            const QList<DrawnText> texts = drawnTexts(table.get());
            // The checks below mean something only if a text really was cut, so a row wide enough
            // for its whole text fails here.
            EXPECT_TRUE(std::ranges::any_of(texts, [](const DrawnText& t) { return t.text.endsWith(u'…'); }))
                << "the name is elided";
            // The Room check is asked for on top of the usual ones: it covers space left unused
            // beside an elided text.
            const QStringList faults = screenTextFaults(table.get(), TextCheck::Usual | TextCheck::Room);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
        }
}
