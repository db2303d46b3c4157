#pragma once

#include <QAbstractItemView>
#include <QHash>
#include <QList>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "kit/DelegatePointer.h"
#include "kit/IndexPath.h"
#include "kit/TableLayout.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class SectionIndexBar;
class SwipeButtonsView;
class TableModel;
class TablePointerGestures;
class TableSectionViews;
class TableViewCell;

// A scrolling list of rows in sections, fed by a data source and steered by a
// delegate, on Qt's model/view classes: TableModel adapts the data source, and
// the view places cell widgets only for the rows on screen, handing a row that
// scrolls away to the next one coming in (100,000 rows hold about 14 cells).
//
// A list (the screen is often both data source and delegate; neither is owned,
// and a QObject one that is deleted reads as null):
//   int numberOfRowsInSection(TableView*, int) override { return int(payees.size()); }
//   TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override {
//       TableViewCell* cell = table->dequeueReusableCellWithIdentifier("payee");
//       if (!cell)
//           cell = new TableViewCell(TableViewCell::CellStyle::Value1, "payee");
//       cell->setText(payees[path.row]->name());          // set everything:
//       cell->setDetailText(...);                          // the cell may have
//       cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator); // shown another row
//       return cell;
//   }
//   void didSelectRowAtIndexPath(TableView* table, IndexPath path) override {
//       table->deselectRowAtIndexPath(path, true); ... open the payee ...
//   }
//   table = new TableView(TableView::Style::Plain, parent);  // or Grouped
//   table->setDataSource(this); table->setDelegate(this); table->reloadData();
//
// Sections: numberOfSections, titleForHeaderInSection / titleForFooterInSection
// or the delegate's viewForHeaderInSection / viewForFooterInSection (with
// heightForHeaderInSection). Heights: heightForRowAtIndexPath (negative: rowHeight()).
// Custom cells: subclass TableViewCell; put child widgets in contentView() (it
// makes room for edit controls and accessory) or override drawContent; clear
// leftovers in prepareForReuse.
// Swipe buttons: canEditRowAtIndexPath true, then either the default "Delete"
// (commitEditingStyle(Delete), where the data source removes the row and calls
// deleteRowsAtIndexPaths) or the delegate's editActionsForRowAtIndexPath
// ({"Duplicate", Style::Normal, handler}).
// Edit mode: setEditing(true); editingStyleForRowAtIndexPath picks the minus
// (Delete, confirmed by the same buttons) or plus (Insert), and
// shouldIndentWhileEditingRowAtIndexPath false keeps a row's content in place
// under the control; rows where canMoveRowAtIndexPath show a grip,
// moveRowAtIndexPath hears the drop, and
// targetIndexPathForMoveFromRowAtIndexPath refuses by returning the source.
// Side index: sectionIndexTitlesForTableView (+ sectionForSectionIndexTitle).
// Static forms: StaticTableDataSource. Search: setTableHeaderView(new SearchBar).
// Choices with checkmarks: MultiSelectList.
//
// Tests drive it as a user would, never by coordinates: tapRow, tapAccessory,
// swipeRow + tapSwipeButton("Delete"), tapEditingControl, dragRow (answers
// where the row landed), tapSectionIndex("M"); the pointer goes through the
// same operations (TablePointerGestures).
class TableView : public QAbstractItemView
{
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TableViewDelegate* delegate);

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);

    // A widget scrolled above the first section (a SearchBar) and one below
    // the last; the table takes ownership and keeps their heights.
    QWidget* tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget* view);
    QWidget* tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget* view);

    // Asks the data source and delegate again for everything; keeps the
    // scroll position where it can and clears the selection. A table shown
    // after setDataSource without a reload makes this call itself.
    void reloadData();
    // The same, keeping the selected row: the rows stay, their content changed.
    void reloadSections(const QList<int>& sections);

    // After the data source changed its rows: the table follows row by row,
    // keeping its place, the selected row and the heights of untouched rows
    // (a change to a list of 100,000 rows asks about a screenful, not all).
    // Each path is where the row or section is after the changes before it,
    // in the order given. Between beginUpdates and endUpdates the data source
    // is asked nothing until the end (it stands as after the last change);
    // a change outside them is its own batch.
    void beginUpdates();
    void endUpdates();
    void insertSections(const QList<int>& sections);
    void deleteSections(const QList<int>& sections);
    void insertRowsAtIndexPaths(const QList<IndexPath>& indexPaths);
    void deleteRowsAtIndexPaths(const QList<IndexPath>& indexPaths);
    void moveRowAtIndexPath(IndexPath from, IndexPath to);
    // The rows stay; their content (and height) changed.
    void reloadRowsAtIndexPaths(const QList<IndexPath>& indexPaths);

    int numberOfSections() const { return m_layout.numberOfSections(); }
    int numberOfRowsInSection(int section) const { return m_layout.numberOfRowsInSection(section); }
    QString titleForHeaderInSection(int section) const;
    QString titleForFooterInSection(int section) const;

    // A cell that scrolled away with this identifier, or null: make one then.
    TableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);
    // The cell showing that row, or null when it is not on screen.
    TableViewCell* cellForRowAtIndexPath(IndexPath indexPath) const;
    IndexPath indexPathForCell(const TableViewCell* cell) const;
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    // Every cell widget the table holds, shown or waiting for reuse.
    int numberOfCellWidgets() const;

    // Geometry in content coordinates (0 is the top of the table header).
    QRect rectForRowAtIndexPath(IndexPath indexPath) const;
    QRect rectForHeaderInSection(int section) const;
    int contentHeight() const { return m_layout.contentHeight(); }
    int contentOffset() const;
    void setContentOffset(int y);
    IndexPath indexPathForRowAtPoint(const QPoint& viewportPoint) const;
    void scrollToRowAtIndexPath(IndexPath indexPath, ScrollPosition position, bool animated = false);

    // Selection: one row at a time. Selecting in code tells the delegate nothing.
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }
    bool allowsSelectionDuringEditing() const { return m_allowsSelectionDuringEditing; }
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    IndexPath indexPathForSelectedRow() const;
    void selectRowAtIndexPath(IndexPath indexPath, bool animated = false, ScrollPosition position = ScrollPosition::None);
    void deselectRowAtIndexPath(IndexPath indexPath, bool animated = false);

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated = false);

    // Swipe buttons: the open row (invalid when none) and its button titles.
    IndexPath swipedRow() const { return m_swipedRow; }
    QStringList swipeButtonTitles() const;
    void closeSwipe();

    QStringList sectionIndexTitles() const;

    // What a user does, for tests and scripted use (never coordinates). Each
    // scrolls the row into view first, as the user would have, and answers
    // false when the user could not have done it.
    bool tapRow(IndexPath indexPath);
    bool tapAccessory(IndexPath indexPath);
    bool swipeRow(IndexPath indexPath);
    bool tapSwipeButton(const QString& title);
    bool tapEditingControl(IndexPath indexPath);
    // Drags a row by its grip (edit mode) and drops it at `to`; answers where
    // it landed: `from` when the move was refused.
    IndexPath dragRow(IndexPath from, IndexPath to);
    bool tapSectionIndex(const QString& title);

    // QAbstractItemView
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuildLayout();
    int headerHeight(int section, const QString& title);
    int footerHeight(int section, const QString& title);
    void layoutSubviews();
    void giveBackUpdates();
    void layoutCells(int top, int bottom);
    void layoutSwipeButtons();
    void configureCell(TableViewCell* cell, IndexPath indexPath);
    void adopt(TableViewCell* cell);
    void recycle(TableViewCell* cell);
    std::vector<QPointer<TableViewCell>> giveUpAllCells();
    void showCellsPlacedAgain(const std::vector<QPointer<TableViewCell>>& designed);
    int cellWidth() const;
    int viewportY(int contentY) const { return contentY - contentOffset(); }
    bool isRowSelectable(IndexPath indexPath) const;
    void changeSelection(IndexPath indexPath, bool tellDelegate);
    QList<TableViewRowAction> swipeActionsFor(IndexPath indexPath);
    bool openSwipe(IndexPath indexPath);
    void tapSwipeButtonAt(int index);
    void reloadKeepingOffset();
    void reloadKeepingSelection();
    // Whether a change fits the table as it stands (else it reads everything
    // at endUpdates) and the table is laid out at all.
    bool canChangeSection(int section, bool inserting);
    bool canChangeRow(IndexPath indexPath, bool inserting);
    // Rows whose height is asked at endUpdates, kept where they move to.
    void shiftPendingRows(int section, int fromRow, int by);
    void updateSectionIndex();
    void jumpToSectionIndex(int index);

    Style m_style;
    DelegatePointer<TableViewDataSource> m_dataSource;
    DelegatePointer<TableViewDelegate> m_delegate;
    TableModel* m_model;
    TableLayout m_layout;
    int m_rowHeight;
    bool m_allowsSelection = true;
    bool m_allowsSelectionDuringEditing = false;
    bool m_editing = false;
    bool m_needsReload = false;
    int m_updateDepth = 0;
    bool m_reloadAtEnd = false;
    std::vector<IndexPath> m_pendingRows;
    int m_laidOutWidth = -1;
    bool m_updatesToGiveBack = false;

    std::map<IndexPath, TableViewCell*> m_visibleCells;
    quint64 m_cellsGivenUp = 0; // times every row gave up its cell
    QHash<QString, QList<TableViewCell*>> m_reusableCells;
    int m_cellsWithoutIdentifier = 0; // the data source's own, kept hidden off screen
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    std::unique_ptr<TableSectionViews> m_sectionViews;
    std::unique_ptr<TablePointerGestures> m_pointer;
    SectionIndexBar* m_indexBar;

    IndexPath m_swipedRow;
    QPointer<SwipeButtonsView> m_swipeButtons;
};
