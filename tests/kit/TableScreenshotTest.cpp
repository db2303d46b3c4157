/*
 * Fills tables with sample rows, shows them at 320 by 568 and saves what they draw as PNG files.
 * The first test pictures a plain table at its top and again deep in the list with a row swiped
 * open, then a grouped table before and after edit mode is turned on. The second pictures a form
 * of hand-built cells held by a StaticTableDataSource. One object serves as both data source and
 * delegate, and it is declared ahead of its table so that it outlives the table pointing to it.
 */
#include "ScreenshotPage.h"
#include "TableFixtures.h"
#include <QLineEdit>
#include <QPainter>

#include "kit/SearchBar.h"
#include "kit/StaticTableDataSource.h"

// Writes a picture of a long list for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_kit --gtest_filter='TableScreenshotTest.*'
// Without the variable the test is skipped.

namespace {

// 100,000 payees and amounts in 26 lettered sections.
class Payees : public LetteredRows
{
public:
    // 100000 / 26 truncates to 3846, so each section has rows 0 to 3845; the test below swipes row
    // 3843, near the end of its section.
    Payees()
        : LetteredRows(26, 100000 / 26)
    {
        // A table refuses to swipe a row that cannot be edited, so the swipe in the first test
        // depends on this.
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
        // Text, detail and accessory are set on reused cells too, since those may still carry an
        // earlier row's. There is one family name per section, and a 27th section would read past
        // the array. Section 12, row 3843 gives "Mason Grocers #3844", as 3843 % 7 is 0.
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
    // Puts row 3841 100 points below the top of the viewport; at 52 points a row, row 3843 then
    // starts at 204 and is in view for the swipe.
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

QPixmap swatch(const QColor& color)
{
    QPixmap pixmap(29, 29);
    // A new QPixmap holds undefined pixels; the fill leaves the corners outside the rounded square
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 29, 29), 6, 6);
    return pixmap;
}

TEST_F(TableScreenshotTest, StaticFormOfDesignedCells)
{
    StaticTableDataSource form;
    form.addSection("Account");
    auto* name = new TableViewCell;
    name->setText("Name");
    // The content view is the field's parent, so Qt deletes the field with it. The geometry is set
    // by hand: 7 points above, 30 of field and 7 below make 44.
    auto* field = new QLineEdit("Everyday checking", name->contentView());
    field->setFrame(false);
    field->setAlignment(Qt::AlignRight);
    field->setGeometry(110, 7, 160, 30);
    form.addCell(name);
    auto* type = new TableViewCell(TableViewCell::CellStyle::Value1);
    type->setText("Type");
    type->setDetailText("Checking");
    type->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    form.addCell(type);
    auto* colour = new TableViewCell(TableViewCell::CellStyle::Subtitle);
    colour->setImage(swatch(QColor(52, 152, 219)));
    colour->setText("Colour");
    colour->setDetailText("Shown beside the account in every list");
    form.addCell(colour, 60);
    form.addSection("Options", "A hidden account keeps its transactions and leaves the totals.");
    auto* hidden = new TableViewCell;
    hidden->setText("Hidden");
    hidden->setAccessoryType(TableViewCell::AccessoryType::Checkmark);
    form.addCell(hidden);
    auto* currency = new TableViewCell(TableViewCell::CellStyle::Value2);
    currency->setText("currency");
    currency->setDetailText("US Dollar - USD");
    form.addCell(currency);

    TableView table(TableView::Style::Grouped);
    table.setDataSource(&form);
    table.setDelegate(&form);
    table.resize(320, 568);
    // No reloadData() is needed here: a table that has a data source loads itself when shown.
    table.show();
    table.grab().save(QDir(screenshotDir()).filePath("table-form.png"));
}

} // namespace
