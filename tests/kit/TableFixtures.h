/*
 * Supplies table tests with one object that is both data source and delegate, and a fixture that
 * puts it behind a real table view. The table pulls counts, cells and options from LetteredRows,
 * and reports edits, moves and taps to it, which are appended to told. A delete or move also
 * changes rows, so later questions are answered from the new state. Tests vary the answers through
 * the public fields and function hooks; an empty hook falls back to a fixed answer.
 */
#pragma once

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "KitTest.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"

// GoogleTest prints a failing path through this, for example as [1,4]. It is inline so that
// several test sources can include the header.
inline std::ostream& operator<<(std::ostream& out, const IndexPath& path)
{
    return out << "[" << path.section << "," << path.row << "]";
}

// Rows named "section.row" in sections "A", "B", ...; records what the table
// asks and tells, and edits its rows as a list screen would.
class LetteredRows : public TableViewDataSource, public TableViewDelegate
{
public:
    LetteredRows(int sections, int rowsPerSection)
    {
        for (int s = 0; s < sections; ++s) {
            QStringList names;
            for (int r = 0; r < rowsPerSection; ++r)
                names.append(QString("%1.%2").arg(s).arg(r));
            rows.append(names);
        }
    }

    // Indexed by section, then row. The names are not renumbered: once "0.1" is deleted, row 1 of
    // section 0 holds "0.2", which shows which row really went.
    QList<QStringList> rows;
    bool editable = false;
    bool movable = false;
    bool indexed = false;
    std::function<bool(IndexPath)> indents;
    std::function<int(IndexPath)> height;
    TableViewCell::AccessoryType accessory = TableViewCell::AccessoryType::None;
    QList<TableViewRowAction> actions;
    std::function<IndexPath(IndexPath, IndexPath)> moveTarget;
    std::function<IndexPath(IndexPath)> willSelect;

    // Counts requests, not cells built: handing out a reused cell raises it too.
    int cellsAsked = 0;
    QStringList told;

    // Wraps after Z, so section 25 is "Z" and section 26 is "A" again.
    static QString letter(int section) { return QString(QChar('A' + section % 26)); }

    int numberOfSections(TableView*) override { return int(rows.size()); }
    int numberOfRowsInSection(TableView*, int section) override { return int(rows[section].size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        ++cellsAsked;
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("row");
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Value1, "row");
        // A reused cell may still carry what its last row showed, so text and accessory are set on
        // each request, not just for new cells.
        cell->setText(rows[path.section][path.row]);
        cell->setAccessoryType(accessory);
        return cell;
    }
    QString titleForHeaderInSection(TableView*, int section) override { return letter(section); }
    QStringList sectionIndexTitlesForTableView(TableView*) override
    {
        QStringList titles;
        // With indexed false the loop ends before its first pass and the list stays empty.
        for (int s = 0; indexed && s < rows.size(); ++s)
            titles.append(letter(s));
        return titles;
    }
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return editable; }
    void commitEditingStyle(TableView* table, TableViewCellEditingStyle style, IndexPath path) override
    {
        // Logged before the removal, because name() looks the path up in rows and would afterwards
        // give the next row's name, or "?" at the end.
        told.append(QString("commit %1 %2").arg(style == TableViewCellEditingStyle::Delete ? "delete" : "insert").arg(name(path)));
        if (style == TableViewCellEditingStyle::Delete) {
            // The row leaves the model before the table is told, so any count the table asks for
            // during the deletion is already the new one. An insert is only logged.
            rows[path.section].removeAt(path.row);
            table->deleteRowsAtIndexPaths({path});
        }
    }
    bool canMoveRowAtIndexPath(TableView*, IndexPath) override { return movable; }
    void moveRowAtIndexPath(TableView*, IndexPath from, IndexPath to) override
    {
        // The target is logged as a position, since the name found there still belongs to another
        // row.
        told.append(QString("move %1 to %2.%3").arg(name(from)).arg(to.section).arg(to.row));
        // The row is taken out before it is put in, so to.row counts without it. Moving row 0 to 2
        // in 0.0, 0.1, 0.2 leaves 0.1, 0.2 and then gives 0.1, 0.2, 0.0.
        rows[to.section].insert(to.row, rows[from.section].takeAt(from.row));
    }

    int heightForRowAtIndexPath(TableView*, IndexPath path) override { return height ? height(path) : -1; }
    IndexPath willSelectRowAtIndexPath(TableView*, IndexPath path) override
    {
        return willSelect ? willSelect(path) : path;
    }
    void didSelectRowAtIndexPath(TableView*, IndexPath path) override { told.append("select " + name(path)); }
    void didDeselectRowAtIndexPath(TableView*, IndexPath path) override { told.append("deselect " + name(path)); }
    void accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath path) override
    {
        told.append("accessory " + name(path));
    }
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView*, IndexPath) override { return actions; }
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath path) override
    {
        return indents ? indents(path) : true;
    }
    IndexPath targetIndexPathForMoveFromRowAtIndexPath(TableView*, IndexPath source, IndexPath proposed) override
    {
        return moveTarget ? moveTarget(source, proposed) : proposed;
    }

    // value() falls back to an empty list or "?" for a path outside rows, where operator[] would
    // be out of range.
    QString name(IndexPath path) const { return rows.value(path.section).value(path.row, "?"); }
};

// A phone-sized table on screen over a data source the test fills.
class TableTest : public ::testing::Test
{
protected:
    // The source is passed by address, so it has to stay alive while the table is in use. Calling
    // this again replaces the earlier table.
    void show(LetteredRows& source, TableView::Style style = TableView::Style::Plain)
    {
        table = std::make_unique<TableView>(style);
        table->setDataSource(&source);
        table->setDelegate(&source);
        table->resize(320, 568);
        table->reloadData();
        table->show();
    }

    // Each visible cell shows its own row's text, and sits where its row is.
    void expectCellsMatchRows(const LetteredRows& source)
    {
        for (const IndexPath& path : table->indexPathsForVisibleRows()) {
            TableViewCell* cell = table->cellForRowAtIndexPath(path);
            // A failed ASSERT leaves only this helper; the calling test runs on.
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(), source.name(path)) << path;
            // Row rectangles are in content coordinates and cells in the table's own: scrolled by
            // 100, a row whose top is 144 has its cell at y 44.
            EXPECT_EQ(cell->y(), table->rectForRowAtIndexPath(path).top() - table->contentOffset()) << path;
        }
    }

    std::unique_ptr<TableView> table;
};
