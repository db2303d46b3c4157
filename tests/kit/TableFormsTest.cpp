/*
 * Tests tables that hold more than plain recycled rows: a form of fixed cells, a list with ticks,
 * and a search bar as the table's header. Apart from the test of cell ownership, they hand a
 * source and delegate to a grouped table through FormTest's show(), then drive it with taps, typed
 * text or scrolling. Results are read from cells and geometry, and from small recorders that note
 * what the table and the search bar report.
 */
#include <QLineEdit>

#include "TableFixtures.h"
#include "kit/MultiSelectList.h"
#include "kit/SearchBar.h"
#include "kit/StaticTableDataSource.h"

namespace {

// A designed form cell: a label and a text field of its own.
class FieldCell : public TableViewCell
{
public:
    explicit FieldCell(const QString& label)
    {
        setText(label);
        // The content view is the field's parent and deletes it along with the cell.
        field = new QLineEdit(contentView());
        field->setGeometry(120, 8, 150, 28);
    }
    QLineEdit* field;
};

class TapRecordingForm : public StaticTableDataSource
{
public:
    QList<IndexPath> taps;
    void didSelectRowAtIndexPath(TableView* table, IndexPath path) override
    {
        taps.append(path);
        // Deselecting inside the callback leaves the recorded path as the only trace of the tap,
        // which the test checks through indexPathForSelectedRow().
        table->deselectRowAtIndexPath(path);
    }
};

// Takes source and delegate separately, unlike TableTest, so any source can be shown and not just
// LetteredRows.
class FormTest : public ::testing::Test
{
protected:
    void show(TableViewDataSource* source, TableViewDelegate* delegate)
    {
        table = std::make_unique<TableView>(TableView::Style::Grouped);
        table->setDataSource(source);
        table->setDelegate(delegate);
        table->resize(320, 568);
        table->reloadData();
        table->show();
    }
    std::unique_ptr<TableView> table;
};

TEST_F(FormTest, StaticFormShowsItsOwnCellsAndKeepsThemOffScreen)
{
    TapRecordingForm form;
    // A cell joins the section added last: Name and Note become rows 0 and 1 of section 0, and the
    // twenty filler lines rows 0 to 19 of section 1.
    form.addSection("Account", "Shown in every list.");
    auto* name = new FieldCell("Name");
    form.addCell(name);
    auto* note = new FieldCell("Note");
    form.addCell(note, 120);
    form.addSection("More");
    QList<TableViewCell*> filler;
    // Enough lines to make the content taller than the table, so that scrolling to the end takes
    // Name off screen.
    for (int i = 0; i < 20; ++i) {
        filler.append(new TableViewCell(TableViewCell::CellStyle::Value1));
        filler.last()->setText(QString("Line %1").arg(i));
        form.addCell(filler.last());
    }
    show(&form, &form);

    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), name);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).height(), 120);
    EXPECT_EQ(form.indexPathOfCell(note), (IndexPath{0, 1}));
    name->field->setText("Savings");

    // Scrolled away and back, and reloaded: the very same cells, as typed.
    table->setContentOffset(table->contentHeight());
    // Null here means that the row is off screen, not that its cell is gone. The form still keeps
    // the cell, so name can be used on the next line.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_FALSE(name->isVisible());
    table->reloadData();
    table->setContentOffset(0);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0}), name);
    EXPECT_EQ(name->field->text(), "Savings");
    EXPECT_TRUE(name->isVisible());

    EXPECT_TRUE(table->tapRow({1, 19}));
    EXPECT_EQ(form.taps, QList<IndexPath>({{1, 19}}));
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid());
}

TEST_F(FormTest, FormCellsNeverShownAreFreedWithTheForm)
{
    // A QPointer turns null when its object is deleted, so it can be checked after the form's
    // scope ends. No table ever took this cell, which leaves the form to free it.
    QPointer<TableViewCell> cell;
    {
        StaticTableDataSource form;
        cell = new TableViewCell;
        form.addCell(cell);
    }
    EXPECT_TRUE(cell.isNull());
}

TEST_F(FormTest, MultiSelectListTicksAndReturnsTheChosenSet)
{
    // The second argument holds the rows ticked at the start, here 3 for "Visa".
    MultiSelectList list({"Cash", "Checking", "Savings", "Visa"}, {3});
    QList<QSet<int>> changes;
    list.onChange([&](const QSet<int>& chosen) { changes.append(chosen); });
    show(&list, &list);

    // Use it only for rows on screen: the table returns null for others, and the result is
    // dereferenced.
    auto ticked = [&](int row) {
        return table->cellForRowAtIndexPath({0, row})->accessoryType() == TableViewCell::AccessoryType::Checkmark;
    };
    EXPECT_TRUE(ticked(3));
    EXPECT_FALSE(ticked(0));

    // Each tap flips one row and reports once: {3} becomes {0, 3}, then {0, 2, 3}, and the tap on
    // 3 takes it out again, leaving {0, 2} after three changes.
    table->tapRow({0, 0});
    table->tapRow({0, 2});
    table->tapRow({0, 3});
    EXPECT_EQ(list.chosen(), QSet<int>({0, 2}));
    // The set has no order of its own, but the titles are expected in row order.
    EXPECT_EQ(list.chosenTitles(), QStringList({"Cash", "Savings"}));
    EXPECT_TRUE(ticked(0));
    EXPECT_FALSE(ticked(3));
    EXPECT_EQ(changes.size(), 3);
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid()) << "a tick, not a selection";

    table->tapRow({0, 0});
    EXPECT_EQ(list.chosen(), QSet<int>({2}));
}

class SearchRecorder : public SearchBarDelegate
{
public:
    QStringList heard;
    void textDidChange(SearchBar*, const QString& text) override { heard.append("change " + text); }
    void searchButtonClicked(SearchBar*) override { heard.append("search"); }
    void cancelButtonClicked(SearchBar*) override { heard.append("cancel"); }
};

TEST_F(FormTest, SearchBarAsTheHeaderTellsTypedTextOnly)
{
    LetteredRows rows(1, 100);
    show(&rows, &rows);
    auto* bar = new SearchBar;
    SearchRecorder recorder;
    bar->setDelegate(&recorder);
    int signalled = 0;
    // Counts the signal beside the delegate's calls, as both must report the same three changes.
    QObject::connect(bar, &SearchBar::textChanged, [&] { ++signalled; });
    table->setTableHeaderView(bar);

    EXPECT_EQ(table->tableHeaderView(), bar);
    // The first section starts where the header view ends, 44 pixels down.
    EXPECT_EQ(table->rectForHeaderInSection(0).top(), bar->height());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 320, 44));

    bar->typeText("gr");
    bar->typeText("o");
    // Text set in code is not reported, though clearing it afterwards is. The changes heard are
    // therefore "gr", "gro" (the whole text, not just the added letter) and the empty text, logged
    // as "change " with its trailing space.
    bar->setText("set in code");
    bar->clearText();
    bar->pressSearch();
    bar->tapCancel();
    EXPECT_EQ(recorder.heard, QStringList({"change gr", "change gro", "change ", "search", "cancel"}));
    EXPECT_EQ(signalled, 3);

    // It scrolls away with the rows.
    table->setContentOffset(100);
    // The bar sits at 0 in the content, so an offset of 100 puts it at 0 - 100 in the table.
    EXPECT_EQ(bar->y(), -100);
}

} // namespace
