#include "ScreenshotPage.h"
#include "TableFixtures.h"
#include "kit/SearchBar.h"

// Writes a picture of a long list for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_kit --gtest_filter='TableScreenshotTest.*'
// Without the variable the test is skipped.

namespace {

// 100,000 payees and amounts in 26 lettered sections.
class Payees : public LetteredRows
{
public:
    Payees()
        : LetteredRows(26, 100000 / 26)
    {
        editable = true;
        indexed = true;
    }

    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        static const char* families[] = {"Adler", "Baker", "Carver", "Dalton", "Ellis", "Foster", "Grant",
                                         "Harper", "Irving", "Jensen", "Keller", "Lawson", "Mason", "Nolan",
                                         "Owens", "Porter", "Quinn", "Reyes", "Sutton", "Turner", "Upton",
                                         "Vance", "Walsh", "Xavier", "Young", "Zeller"};
        static const char* trades[] = {"Grocers", "Books", "Cafe", "Garage", "Dental", "Pharmacy", "Hardware"};
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("payee");
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, "payee");
        cell->setText(QString("%1 %2 #%3").arg(families[path.section], trades[path.row % 7]).arg(path.row + 1));
        cell->setDetailText(QString("%1 payments").arg(3 + path.row % 40));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    }
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 52; }
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView*, IndexPath) override
    {
        return {{"Delete", TableViewRowAction::Style::Destructive, nullptr, QColor()},
                {"Duplicate", TableViewRowAction::Style::Normal, nullptr, QColor()}};
    }
};

class TableScreenshotTest : public ScreenshotTest
{
};

TEST_F(TableScreenshotTest, HundredThousandRowsWithSectionsIndexAndSwipe)
{
    const QString dir = screenshotDir();

    Payees payees;
    TableView table;
    table.setDataSource(&payees);
    table.setDelegate(&payees);
    table.setTableHeaderView(new SearchBar);
    table.resize(320, 568);
    table.reloadData();
    table.show();
    table.selectRowAtIndexPath({0, 2});
    table.grab().save(QDir(dir).filePath("table-top.png"));
    table.deselectRowAtIndexPath({0, 2});
    table.setContentOffset(table.rectForRowAtIndexPath({12, 3841}).top() - 100);
    ASSERT_TRUE(table.swipeRow({12, 3843}));
    const QString path = QDir(dir).filePath("table-100000-rows.png");
    ASSERT_TRUE(table.grab().save(path)) << path.toStdString();

    TableView grouped(TableView::Style::Grouped);
    LetteredRows rows(3, 4);
    rows.accessory = TableViewCell::AccessoryType::DetailDisclosureButton;
    rows.editable = true;
    rows.movable = true;
    grouped.setDataSource(&rows);
    grouped.setDelegate(&rows);
    grouped.resize(320, 568);
    grouped.reloadData();
    grouped.show();
    grouped.selectRowAtIndexPath({0, 1});
    grouped.grab().save(QDir(dir).filePath("table-grouped.png"));
    grouped.setEditing(true);
    grouped.grab().save(QDir(dir).filePath("table-editing.png"));
}

} // namespace
