/*
 * Shows sections of rows in a scrolling viewport, asking the data source for cells only as rows
 * come into view. A reload reads counts and heights into m_layout, and layoutSubviews, run on
 * every scroll step and geometry change, places cells, swipe buttons, section views and the index
 * bar from it. Single changes go through beginUpdates and endUpdates: each alters the layout
 * inside the model's announcement, and the heights are asked at the end. The selection lives in
 * Qt's selection model, and the cells follow it.
 */
#include "kit/TableView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "kit/Palette.h"
#include "kit/SectionIndexBar.h"
#include "kit/SwipeButtonsView.h"
#include "kit/TableAppearance.h"
#include "kit/TableHeaderFooterView.h"
#include "kit/TableModel.h"
#include "kit/TablePointerGestures.h"
#include "kit/TableSectionViews.h"
#include "kit/TableViewCell.h"

namespace A = TableAppearance;

namespace {

// Cells without identifier are the data source's own and kept; past this many
// a data source is making a fresh one per row, which will not scale.
constexpr int ownedCellWarning = 500;

} // namespace

TableView::TableView(Style style, QWidget* parent)
    : QAbstractItemView(parent)
    , m_style(style)
    , m_model(new TableModel(this))
    , m_rowHeight(A::rowHeight)
    , m_sectionViews(std::make_unique<TableSectionViews>(this))
    , m_pointer(std::make_unique<TablePointerGestures>(this))
    , m_indexBar(new SectionIndexBar(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is not shown but still does the work: its value is the content offset, and its range
    // limits the scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, style == Style::Grouped ? A::groupedBackground : Palette::surface);
    viewport()->setPalette(palette);
    // This also creates the selection model, which the selection methods use without a null check.
    setModel(m_model);
    m_indexBar->hide();
    m_indexBar->onEntry([this](int index) { jumpToSectionIndex(index); });
}

// Defined here because the unique_ptr members need the full types of the section views and the
// pointer gestures to destroy them.
TableView::~TableView() = default;

void TableView::setDataSource(TableViewDataSource* dataSource)
{
    m_dataSource = dataSource;
    // Nothing is read yet: that waits for reloadData or the first showing. Until then insertions,
    // deletions and moves are skipped, since the reload will read the result anyway.
    m_needsReload = true;
}

void TableView::showEvent(QShowEvent* event)
{
    QAbstractItemView::showEvent(event);
    if (m_needsReload)
        reloadData(); // a table shown without a reload shows its data all the same
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_delegate = delegate;
}

void TableView::setRowHeight(int height)
{
    // Rows already laid out keep their height until the next reload; this value serves rows for
    // which the delegate gives none.
    m_rowHeight = height;
}

void TableView::setTableHeaderView(QWidget* view)
{
    // The table deletes the view it replaces, but setting the same view again keeps it. The layout
    // takes the view's height at the time of the reload, so a header that changes its height later
    // needs a new reload.
    if (m_tableHeaderView && m_tableHeaderView != view)
        m_tableHeaderView->deleteLater();
    m_tableHeaderView = view;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    reloadKeepingOffset();
}

void TableView::setTableFooterView(QWidget* view)
{
    if (m_tableFooterView && m_tableFooterView != view)
        m_tableFooterView->deleteLater();
    m_tableFooterView = view;
    if (view) {
        view->setParent(viewport());
        view->show();
    }
    reloadKeepingOffset();
}

// --- Content -----------------------------------------------------------------

void TableView::reloadData()
{
    m_needsReload = false;
    closeSwipe();
    // The cells go before the layout is rebuilt, because m_visibleCells names them by their old
    // positions.
    const auto designed = giveUpAllCells();
    m_sectionViews->forget();
    rebuildLayout();
    // The reset follows the new layout, since the model takes its counts from the table and Qt may
    // ask for them at once.
    m_model->reset();
    // Settled before the geometry, because a visible index bar takes width away from the cells.
    updateSectionIndex();
    updateGeometries();
    showCellsPlacedAgain(designed);
}

void TableView::reloadKeepingOffset()
{
    // The offset is clamped again after the reload: 900 in a table that can now scroll only 600
    // ends at 600.
    const int offset = contentOffset();
    reloadData();
    setContentOffset(offset);
}

void TableView::reloadSections(const QList<int>& sections)
{
    // Whichever sections are named, the whole table is read again.
    Q_UNUSED(sections)
    reloadKeepingSelection();
}

void TableView::reloadKeepingSelection()
{
    // Heights of every later row may move: lay out again, keeping the place
    // and the selected row (the rows themselves stay where they were).
    const IndexPath selected = indexPathForSelectedRow();
    // The reset inside clears the selection, which is why the path had to be read beforehand.
    reloadKeepingOffset();
    // The row is selected again by position and without telling the delegate; if that position is
    // gone, nothing stays selected.
    if (m_layout.contains(selected))
        changeSelection(selected, false);
}

// --- Row by row ----------------------------------------------------------------

void TableView::beginUpdates()
{
    // Calls nest: an insertion inside a caller's own begin and end goes to depth 2 and back to 1,
    // and only the outermost end lays out. Open swipe buttons are closed first because m_swipedRow
    // is a position that the changes may shift.
    if (m_updateDepth++ == 0)
        closeSwipe();
}

void TableView::endUpdates()
{
    if (--m_updateDepth > 0)
        return;
    if (m_needsReload || m_reloadAtEnd) {
        // Not shown yet (the first showing reads everything), or told of a
        // change the table cannot place: read everything now.
        m_pendingRows.clear();
        m_reloadAtEnd = false;
        // A table not yet shown keeps m_needsReload set, and showEvent does the reading.
        if (!m_needsReload)
            reloadKeepingSelection();
        return;
    }
    // The data source stands as the table now does: ask what the changes
    // left unknown (headers, footers and the heights of new or reloaded rows).
    for (int s = 0; s < numberOfSections(); ++s)
        m_layout.setSectionHeights(s, headerHeight(s, titleForHeaderInSection(s)),
                                   footerHeight(s, titleForFooterInSection(s)));
    TableViewDelegate* delegate = m_delegate.get();
    // These paths are already final positions, because each later change in the batch shifted them
    // along.
    for (const IndexPath& path : m_pendingRows) {
        // A negative answer means the default height. Zero is a real height: the row stays in the
        // layout but gets no cell.
        const int asked = delegate ? delegate->heightForRowAtIndexPath(this, path) : -1;
        m_layout.setRowHeight(path, asked >= 0 ? asked : m_rowHeight);
    }
    m_pendingRows.clear();
    // The rows on screen may show other records now: their cells are asked
    // for again (a screenful).
    const auto designed = giveUpAllCells();
    // These views are kept by section number, which the changes may have shifted. The model is not
    // reset here, as it was told of each change, so the selection stays with its row.
    m_sectionViews->forget();
    updateSectionIndex();
    updateGeometries();
    showCellsPlacedAgain(designed);
}

bool TableView::canChangeSection(int section, bool inserting)
{
    // An insertion may also name the place just after the last section: with 3 sections, 3 is
    // valid for inserting but not for deleting. A section that does not fit is skipped, and
    // endUpdates then reads the whole table again.
    const bool fits = section >= 0 && section < numberOfSections() + (inserting ? 1 : 0);
    if (!fits)
        m_reloadAtEnd = true;
    return fits && !m_needsReload;
}

bool TableView::canChangeRow(IndexPath indexPath, bool inserting)
{
    // Checked against the layout as the batch has changed it so far, with the same extra place at
    // the end for an insertion.
    const bool fits = indexPath.section >= 0 && indexPath.section < numberOfSections() && indexPath.row >= 0
                      && indexPath.row < numberOfRowsInSection(indexPath.section) + (inserting ? 1 : 0);
    if (!fits)
        m_reloadAtEnd = true;
    return fits && !m_needsReload;
}

// Keeps the rows waiting for a height pointing at the same records: when a row is inserted at 2, a
// waiting row 4 becomes 5.
void TableView::shiftPendingRows(int section, int fromRow, int by)
{
    for (IndexPath& path : m_pendingRows)
        if (path.section == section && path.row >= fromRow)
            path.row += by;
}

void TableView::insertSections(const QList<int>& sections)
{
    beginUpdates();
    for (int section : sections) {
        if (!canChangeSection(section, true))
            continue;
        // The heights start at zero because endUpdates asks for the header and footer of every
        // section. The data source is not asked for a row count, so the rows of the new section
        // have to be announced with insertRowsAtIndexPaths.
        m_model->insertSection(section, [&] { m_layout.insertSection(section, 0, 0); });
        for (IndexPath& path : m_pendingRows)
            if (path.section >= section)
                ++path.section;
    }
    endUpdates();
}

void TableView::deleteSections(const QList<int>& sections)
{
    beginUpdates();
    for (int section : sections) {
        if (!canChangeSection(section, false))
            continue;
        m_model->removeSection(section, [&] { m_layout.removeSection(section); });
        // Erased before the later sections move down. The other way round, rows of the next
        // section would take on this number and be dropped as well.
        std::erase_if(m_pendingRows, [section](const IndexPath& path) { return path.section == section; });
        for (IndexPath& path : m_pendingRows)
            if (path.section > section)
                --path.section;
    }
    endUpdates();
}

void TableView::insertRowsAtIndexPaths(const QList<IndexPath>& indexPaths)
{
    beginUpdates();
    for (const IndexPath& path : indexPaths) {
        if (!canChangeRow(path, true))
            continue;
        // The default height stands in until endUpdates asks the delegate.
        m_model->insertRow(path, [&] { m_layout.insertRow(path, m_rowHeight); });
        // The shift comes before the new path is added; otherwise the path would be moved by its
        // own insertion.
        shiftPendingRows(path.section, path.row, 1);
        m_pendingRows.push_back(path);
    }
    endUpdates();
}

void TableView::deleteRowsAtIndexPaths(const QList<IndexPath>& indexPaths)
{
    beginUpdates();
    // Each path counts in the table as the paths before it have left it. Deleting 1 and then 2
    // from rows a, b, c, d removes b and d, so a caller holding the old positions should pass them
    // from the bottom up.
    for (const IndexPath& path : indexPaths) {
        if (!canChangeRow(path, false))
            continue;
        m_model->removeRow(path, [&] { m_layout.removeRow(path); });
        std::erase(m_pendingRows, path);
        shiftPendingRows(path.section, path.row + 1, -1);
    }
    endUpdates();
}

void TableView::moveRowAtIndexPath(IndexPath from, IndexPath to)
{
    beginUpdates();
    // Within one section the row has to land on an existing place, so with 5 rows the last is 4;
    // another section with 5 rows also accepts 5.
    if (!canChangeRow(from, false) || !canChangeRow(to, from.section != to.section)) {
        endUpdates();
        return;
    }
    const int height = m_layout.row(from).height;
    // Taken off the list before the shifts and added again under its new path afterwards, so it is
    // not moved along with its neighbours.
    std::erase(m_pendingRows, from);
    // The target is the place after the row has been taken out. Moving row 1 to 3 in a, b, c, d, e
    // first leaves a, c, d, e and then gives a, c, d, b, e. The waiting rows are shifted in the
    // same two steps.
    m_model->moveRow(from, to, [&] {
        m_layout.removeRow(from);
        shiftPendingRows(from.section, from.row + 1, -1);
        m_layout.insertRow(to, height);
        shiftPendingRows(to.section, to.row, 1);
    });
    m_pendingRows.push_back(to); // asked again: its place may change its look
    endUpdates();
}

void TableView::reloadRowsAtIndexPaths(const QList<IndexPath>& indexPaths)
{
    beginUpdates();
    // A row named twice, or already waiting as a new one, is listed once.
    for (const IndexPath& path : indexPaths)
        if (canChangeRow(path, false) && std::find(m_pendingRows.begin(), m_pendingRows.end(), path) == m_pendingRows.end())
            m_pendingRows.push_back(path);
    endUpdates();
}

QString TableView::titleForHeaderInSection(int section) const
{
    // The data source's methods take a table that is not const, hence the cast. Without a data
    // source the title is empty.
    TableViewDataSource* source = m_dataSource.get();
    return source ? source->titleForHeaderInSection(const_cast<TableView*>(this), section) : QString();
}

QString TableView::titleForFooterInSection(int section) const
{
    TableViewDataSource* source = m_dataSource.get();
    return source ? source->titleForFooterInSection(const_cast<TableView*>(this), section) : QString();
}

int TableView::headerHeight(int section, const QString& title)
{
    if (TableViewDelegate* delegate = m_delegate.get()) {
        // As with rows, a negative height leaves the choice to the table, while zero is taken as
        // it is.
        const int height = delegate->heightForHeaderInSection(this, section);
        if (height >= 0)
            return height;
    }
    // A grouped section without a title still gets a gap above it, whereas a plain one gets no
    // header at all.
    if (m_style == Style::Grouped)
        return title.isEmpty() ? A::groupedFooterHeight * 2 : A::groupedHeaderHeight;
    return title.isEmpty() ? 0 : A::plainHeaderHeight;
}

int TableView::footerHeight(int section, const QString& title)
{
    if (TableViewDelegate* delegate = m_delegate.get()) {
        const int height = delegate->heightForFooterInSection(this, section);
        if (height >= 0)
            return height;
    }
    // The height depends on how the text wraps, so it is valid only for the present viewport
    // width. This is why layoutSubviews rebuilds the layout when the width changes.
    if (m_style == Style::Grouped)
        return TableHeaderFooterView::footerHeight(title, viewport()->width());
    return title.isEmpty() ? 0 : A::plainHeaderHeight;
}

void TableView::rebuildLayout()
{
    // Remembered so that layoutSubviews can tell when the layout was made for another width.
    m_laidOutWidth = viewport()->width();
    m_layout.clear(m_tableHeaderView ? m_tableHeaderView->height() : 0);
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    // Without a data source there are no sections, so the loop below never reaches the null
    // pointer; the table's own header and footer are still laid out.
    const int sections = source ? source->numberOfSections(this) : 0;
    for (int s = 0; s < sections; ++s) {
        const int rows = source->numberOfRowsInSection(this, s);
        auto height = [&](int row) {
            const int asked = delegate ? delegate->heightForRowAtIndexPath(this, IndexPath{s, row}) : -1;
            return asked >= 0 ? asked : m_rowHeight;
        };
        m_layout.addSection(headerHeight(s, titleForHeaderInSection(s)),
                            footerHeight(s, titleForFooterInSection(s)), rows, height);
    }
    m_layout.finish(m_tableFooterView ? m_tableFooterView->height() : 0);
}

// --- Cells -------------------------------------------------------------------

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const QString& identifier)
{
    // Null tells the data source to make a cell itself. A cell handed out leaves the pool, and the
    // table knows of it again only when cellForRowAtIndexPath of the data source returns it.
    auto found = m_reusableCells.find(identifier);
    if (found == m_reusableCells.end() || found->isEmpty())
        return nullptr;
    return found->takeLast();
}

TableViewCell* TableView::cellForRowAtIndexPath(IndexPath indexPath) const
{
    // Only rows placed by the last layout are found here, so callers have to expect null for a row
    // out of view.
    auto found = m_visibleCells.find(indexPath);
    return found == m_visibleCells.end() ? nullptr : found->second;
}

IndexPath TableView::indexPathForCell(const TableViewCell* cell) const
{
    for (const auto& [path, shown] : m_visibleCells)
        if (shown == cell)
            return path;
    return {};
}

QList<TableViewCell*> TableView::visibleCells() const
{
    QList<TableViewCell*> cells;
    for (const auto& entry : m_visibleCells)
        cells.append(entry.second);
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const
{
    QList<IndexPath> paths;
    for (const auto& entry : m_visibleCells)
        paths.append(entry.first);
    return paths;
}

int TableView::numberOfCellWidgets() const
{
    // Counts the hidden cells waiting for reuse as well as those on screen, since both remain
    // children of the viewport.
    return int(viewport()->findChildren<TableViewCell*>(Qt::FindDirectChildrenOnly).size());
}

void TableView::recycle(TableViewCell* cell)
{
    cell->hide();
    if (cell->reuseIdentifier().isEmpty())
        return; // the data source's own (a form's designed cell): kept as it is
    // State is cleared before the cell enters the pool, because its next user may be a different
    // row.
    cell->setSelected(false);
    cell->prepareForReuse();
    m_reusableCells[cell->reuseIdentifier()].append(cell);
}

// Every row gives up its cell. A form's own cells are not hidden on the way:
// the next layout may place them again, so that a field in one keeps the
// keyboard, and showCellsPlacedAgain hides the others. The cells are taken
// out of the rows first: a cell going (a field in it losing the keyboard) may
// begin a reload, which then finds no row holding a cell given up here.
std::vector<QPointer<TableViewCell>> TableView::giveUpAllCells()
{
    // The count lets layoutCells notice that a reload began while it was recycling.
    ++m_cellsGivenUp;
    std::map<IndexPath, TableViewCell*> leaving;
    leaving.swap(m_visibleCells);
    // Guarded pointers, as the data source may delete one of its own cells before
    // showCellsPlacedAgain looks at it.
    std::vector<QPointer<TableViewCell>> designed;
    for (auto& [path, cell] : leaving) {
        if (cell->reuseIdentifier().isEmpty())
            designed.emplace_back(cell);
        else
            recycle(cell);
    }
    return designed;
}

void TableView::showCellsPlacedAgain(const std::vector<QPointer<TableViewCell>>& designed)
{
    for (const QPointer<TableViewCell>& cell : designed) {
        // The pointer is null if the cell has been deleted since. This has to run after the new
        // layout, as until then none of the cells counts as placed.
        const bool placed = cell && std::any_of(m_visibleCells.begin(), m_visibleCells.end(),
                                                [&](const auto& entry) { return entry.second == cell; });
        if (cell && !placed)
            cell->hide();
    }
}

int TableView::cellWidth() const
{
    // Asks whether the bar would be seen if the table were, so the width is already right before
    // the table is shown.
    return viewport()->width() - (m_indexBar->isVisibleTo(this) ? A::indexBarWidth : 0);
}

void TableView::configureCell(TableViewCell* cell, IndexPath indexPath)
{
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    // A row that cannot be edited has the style None whatever the delegate says; an editable one
    // without a delegate gets Delete.
    const bool editable = source && source->canEditRowAtIndexPath(this, indexPath);
    const auto style = editable && delegate ? delegate->editingStyleForRowAtIndexPath(this, indexPath)
                       : editable           ? TableViewCellEditingStyle::Delete
                                            : TableViewCellEditingStyle::None;
    const bool movable = source && source->canMoveRowAtIndexPath(this, indexPath);
    cell->setIndentsWhileEditing(!delegate || delegate->shouldIndentWhileEditingRowAtIndexPath(this, indexPath));
    cell->setEditing(m_editing, style, movable);
    // Set here because selectionChanged reaches only cells already on screen; a selected row
    // scrolled back into view gets its mark from this line.
    cell->setSelected(indexPathForSelectedRow() == indexPath);

    const bool first = indexPath.row == 0;
    const bool last = indexPath.row == numberOfRowsInSection(indexPath.section) - 1;
    // The only row of a grouped section is both first and last, which gives (true, false, true);
    // the first of three gives (true, true, false).
    if (m_style == Style::Grouped)
        cell->setSeparators(first, !last, last);
    else
        cell->setSeparators(false, !last, false);
}

void TableView::layoutCells(int top, int bottom)
{
    std::vector<std::pair<IndexPath, TableLayout::Span>> rows;
    // Collects the rows that touch the view. With rows 44 high from 0, an offset of 100 and a view
    // of 200, that is row 2 (88 to 132) through row 6 (264 to 308); row 7 starts at 308 and ends
    // the loop.
    for (IndexPath path = m_layout.firstRowFrom(top); path.isValid(); path = m_layout.nextRow(path)) {
        const TableLayout::Span span = m_layout.row(path);
        if (span.top >= bottom)
            break;
        if (span.height > 0)
            rows.emplace_back(path, span);
    }
    // Rows that left the screen give up their cells first, so the rows coming
    // in can take them. The rows staying keep theirs meanwhile: a cell going
    // may begin a reload, which then gives those up and lays out the rows of
    // its own, and this layout has nothing left to do.
    std::map<IndexPath, TableViewCell*> leaving;
    for (auto entry = m_visibleCells.begin(); entry != m_visibleCells.end();) {
        const bool stays = std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.first == entry->first; });
        if (stays) {
            ++entry;
        } else {
            leaving.insert(*entry);
            entry = m_visibleCells.erase(entry);
        }
    }
    const quint64 givenUp = m_cellsGivenUp;
    for (auto& entry : leaving)
        recycle(entry.second);
    // The rows gathered above belong to a layout that has been replaced since, so placing them
    // would undo the newer one.
    if (m_cellsGivenUp != givenUp)
        return;
    std::map<IndexPath, TableViewCell*> shown;
    // While the loop runs the member is empty, so cellForRowAtIndexPath finds nothing until the
    // cells are stored back at the end.
    shown.swap(m_visibleCells);

    TableViewDataSource* source = m_dataSource.get();
    for (const auto& [path, span] : rows) {
        TableViewCell* cell = shown.count(path) ? shown[path] : nullptr;
        if (!cell && source) {
            cell = source->cellForRowAtIndexPath(this, path);
            // The row stays blank, and as it is not remembered the data source is asked again on
            // the next layout.
            if (!cell)
                continue;
            adopt(cell);
            // Only a cell new to its row is configured; one that stays is merely moved, which
            // keeps scrolling cheap.
            configureCell(cell, path);
            shown[path] = cell;
        }
        if (!cell)
            continue;
        // The swiped row's cell moves left by the width of the buttons, 80 wide giving x = -80,
        // and uncovers them at its right edge.
        const int x = path == m_swipedRow && m_swipeButtons ? -m_swipeButtons->width() : 0;
        cell->setGeometry(x, viewportY(span.top), cellWidth(), span.height);
        cell->show();
    }
    m_visibleCells = std::move(shown);
}

void TableView::adopt(TableViewCell* cell)
{
    // A reused cell is already a child of the viewport, so the count below covers only cells being
    // taken in.
    if (cell->parentWidget() == viewport())
        return;
    cell->setParent(viewport());
    if (cell->reuseIdentifier().isEmpty()) {
        // Compared for equality so that the warning appears once, at the 500th cell, and not for
        // each one after it.
        if (++m_cellsWithoutIdentifier == ownedCellWarning)
            qWarning("TableView: %d cells without a reuse identifier; give rows an identifier", ownedCellWarning);
    }
}

// The order decides what lies on top: new cells come first, then the swipe buttons are raised
// above them, the headers and footers above those, and the index bar last. It runs on every scroll
// step, so the data source is asked only for cells of rows coming into view.
void TableView::layoutSubviews()
{
    if (!viewport()->updatesEnabled() && !m_updatesToGiveBack) {
        // Qt holds a widget's updates off while it hands it a resize kept
        // from when it was hidden (whenever any part of the window is drawn
        // into a picture: a shadow, a grab) and then turns them on again by
        // hand, which never reaches a child taken in meanwhile: a row placed
        // now would never paint. They are given back on the next turn.
        m_updatesToGiveBack = true;
        QTimer::singleShot(0, this, &TableView::giveBackUpdates);
    }
    // The new range may clamp the offset and so enter this method again. That inner call does not
    // rebuild, because rebuildLayout has already stored the new width.
    if (viewport()->width() != m_laidOutWidth && m_dataSource.get()) {
        // Wrapped footers and cell widths follow the width.
        rebuildLayout();
        verticalScrollBar()->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    }
    // Read only after the range has settled, since a shorter table may have moved it.
    const int top = contentOffset();
    const int bottom = top + viewport()->height();
    if (m_tableHeaderView)
        m_tableHeaderView->setGeometry(0, viewportY(0), viewport()->width(), m_layout.tableHeaderHeight());
    if (m_tableFooterView) {
        const TableLayout::Span footer = m_layout.tableFooter();
        m_tableFooterView->setGeometry(0, viewportY(footer.top), viewport()->width(), footer.height);
    }
    layoutCells(top, bottom);
    layoutSwipeButtons();
    m_sectionViews->layout(m_layout, top, bottom);
    const QRect area = viewport()->geometry();
    // The bar is placed in the table's own coordinates, beside the viewport and not inside it.
    // QRect::right() is the last pixel, 319 for a width of 320, hence the added 1.
    m_indexBar->setGeometry(area.right() + 1 - A::indexBarWidth, area.top(), A::indexBarWidth, area.height());
    m_indexBar->raise();
}

// Turns painting on again for children that were placed while updates were held off. A widget with
// WA_ForceUpdatesDisabled had its updates turned off by a call of its own and is left alone.
void TableView::giveBackUpdates()
{
    m_updatesToGiveBack = false;
    if (!viewport()->updatesEnabled())
        return; // held off on purpose: turning them on again reaches the rows
    // Parents come before their children here, so each finds its parent's on.
    for (QWidget* placed : viewport()->findChildren<QWidget*>())
        if (!placed->updatesEnabled() && !placed->testAttribute(Qt::WA_ForceUpdatesDisabled))
            placed->setUpdatesEnabled(true);
}

// --- Geometry and scrolling -----------------------------------------------------

QRect TableView::rectForRowAtIndexPath(IndexPath indexPath) const
{
    // The result is in content coordinates, so it does not change with scrolling; visualRect is
    // the one that subtracts the offset.
    const TableLayout::Span span = m_layout.row(indexPath);
    return m_layout.contains(indexPath) ? QRect(0, span.top, viewport()->width(), span.height) : QRect();
}

QRect TableView::rectForHeaderInSection(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return {};
    const TableLayout::Span span = m_layout.header(section);
    return QRect(0, span.top, viewport()->width(), span.height);
}

int TableView::contentOffset() const
{
    return verticalScrollBar()->value();
}

void TableView::setContentOffset(int y)
{
    verticalScrollBar()->setValue(y); // clamped by the bar; scrollContentsBy follows
}

IndexPath TableView::indexPathForRowAtPoint(const QPoint& viewportPoint) const
{
    // The layout counts from the top of the content, so the offset is added to the viewport's y.
    return m_layout.rowAt(viewportPoint.y() + contentOffset());
}

void TableView::scrollToRowAtIndexPath(IndexPath indexPath, ScrollPosition position, bool animated)
{
    Q_UNUSED(animated)
    if (!m_layout.contains(indexPath))
        return;
    const TableLayout::Span row = m_layout.row(indexPath);
    // Rows below a plain table's pinned header are seen under it.
    const int covered = m_style == Style::Plain ? m_layout.header(indexPath.section).height : 0;
    const int visible = viewport()->height();
    const int offset = contentOffset();
    switch (position) {
    case ScrollPosition::Top:
        // With a header 20 high and the row at 500, the offset becomes 480 and the row sits right
        // below the pinned header.
        setContentOffset(row.top - covered);
        break;
    case ScrollPosition::Middle:
        // A row 44 high at 500 in a view of 400 gives 500 - 178 = 322, leaving the same space
        // above and below. Near the ends the bar's range limits this.
        setContentOffset(row.top - (visible - row.height) / 2);
        break;
    case ScrollPosition::Bottom:
        setContentOffset(row.bottom() - visible);
        break;
    case ScrollPosition::None:
        // Moves as little as possible, and not at all when the row is in full view. With a view of
        // 400 at offset 100, a row from 480 to 524 ends 24 below the edge, so the offset becomes
        // 124.
        if (row.top - covered < offset)
            setContentOffset(row.top - covered);
        else if (row.bottom() > offset + visible)
            setContentOffset(row.bottom() - visible);
        break;
    }
}

void TableView::updateGeometries()
{
    QScrollBar* bar = verticalScrollBar();
    // Content of 1000 in a view of 400 scrolls from 0 to 600, and content shorter than the view
    // does not scroll. The range comes before layoutSubviews, which reads the offset it may have
    // clamped.
    bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(m_rowHeight);
    QAbstractItemView::updateGeometries();
    layoutSubviews();
}

void TableView::scrollContentsBy(int dx, int dy)
{
    // The distances are not needed: everything is placed afresh from the bar's new value, and the
    // viewport's contents are not shifted.
    Q_UNUSED(dx) Q_UNUSED(dy)
    layoutSubviews();
}

// --- QAbstractItemView -----------------------------------------------------------

QRect TableView::visualRect(const QModelIndex& index) const
{
    // The index of a section itself has no row path, so its rectangle is empty.
    const QRect row = rectForRowAtIndexPath(m_model->indexPathOf(index));
    return row.isNull() ? row : row.translated(0, -contentOffset());
}

void TableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Qt's EnsureVisible becomes None, the smallest move that shows the row.
    const ScrollPosition position = hint == PositionAtTop      ? ScrollPosition::Top
                                    : hint == PositionAtBottom ? ScrollPosition::Bottom
                                    : hint == PositionAtCenter ? ScrollPosition::Middle
                                                               : ScrollPosition::None;
    scrollToRowAtIndexPath(m_model->indexPathOf(index), position);
}

QModelIndex TableView::indexAt(const QPoint& point) const
{
    return m_model->indexForRow(indexPathForRowAtPoint(point));
}

QModelIndex TableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const IndexPath current = m_model->indexPathOf(currentIndex());
    // Without a current row, Down starts at the first row of the table. After the last row the
    // path is invalid, and so is the index returned.
    if (cursorAction == MoveDown || cursorAction == MoveNext)
        return m_model->indexForRow(current.isValid() ? m_layout.nextRow(current) : m_layout.firstRowFrom(0));
    if ((cursorAction == MoveUp || cursorAction == MovePrevious) && current.isValid()) {
        const TableLayout::Span row = m_layout.row(current);
        return m_model->indexForRow(m_layout.firstRowFrom(row.top - 1));
    }
    return currentIndex();
}

int TableView::verticalOffset() const
{
    return contentOffset();
}

void TableView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    // Only the corner of the rectangle counts, as just one row can be selected at a time.
    selectionModel()->select(indexAt(rect.topLeft()), command);
}

QRegion TableView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QModelIndex& index : selection.indexes())
        region += visualRect(index);
    return region;
}

void TableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Rows without a cell are passed over here, since configureCell gives them their state when
    // they come into view.
    for (const QModelIndex& index : deselected.indexes())
        if (TableViewCell* cell = cellForRowAtIndexPath(m_model->indexPathOf(index)))
            cell->setSelected(false);
    for (const QModelIndex& index : selected.indexes())
        if (TableViewCell* cell = cellForRowAtIndexPath(m_model->indexPathOf(index)))
            cell->setSelected(true);
}

// --- Selection -------------------------------------------------------------------

IndexPath TableView::indexPathForSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? IndexPath() : m_model->indexPathOf(rows.first());
}

void TableView::selectRowAtIndexPath(IndexPath indexPath, bool animated, ScrollPosition position)
{
    // A selection made by code is not reported to the delegate; only tapRow asks for that.
    changeSelection(indexPath, false);
    if (indexPath.isValid() && position != ScrollPosition::None)
        scrollToRowAtIndexPath(indexPath, position, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath indexPath, bool animated)
{
    Q_UNUSED(animated)
    const QModelIndex index = m_model->indexForRow(indexPath);
    if (index.isValid())
        selectionModel()->select(index, QItemSelectionModel::Deselect);
}

void TableView::changeSelection(IndexPath indexPath, bool tellDelegate)
{
    // Read before the selection changes, as the delegate is told afterwards which row lost it.
    const IndexPath previous = indexPathForSelectedRow();
    const QModelIndex index = m_model->indexForRow(indexPath);
    // An invalid path, or one outside the table, clears the selection.
    if (index.isValid())
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    if (!tellDelegate)
        return;
    TableViewDelegate* delegate = m_delegate.get();
    // Tapping the row already selected reports no deselection, but didSelectRowAtIndexPath is
    // still called for it.
    if (delegate && previous.isValid() && previous != indexPath)
        delegate->didDeselectRowAtIndexPath(this, previous);
    // Fetched again because the call above may have taken the delegate away.
    if ((delegate = m_delegate.get()) && indexPath.isValid())
        delegate->didSelectRowAtIndexPath(this, indexPath);
}

bool TableView::isRowSelectable(IndexPath indexPath) const
{
    if (!m_layout.contains(indexPath))
        return false;
    return m_editing ? m_allowsSelectionDuringEditing : m_allowsSelection;
}

// --- Editing ---------------------------------------------------------------------

void TableView::setEditing(bool editing, bool animated)
{
    Q_UNUSED(animated)
    if (editing == m_editing)
        return;
    // Closed while the old mode still holds. Afterwards the cells on screen are configured anew,
    // and rows coming in later pick up the mode from configureCell.
    closeSwipe();
    m_editing = editing;
    for (auto& [path, cell] : m_visibleCells)
        configureCell(cell, path);
}

QList<TableViewRowAction> TableView::swipeActionsFor(IndexPath indexPath)
{
    TableViewDataSource* source = m_dataSource.get();
    if (!m_layout.contains(indexPath) || !source || !source->canEditRowAtIndexPath(this, indexPath))
        return {};
    TableViewDelegate* delegate = m_delegate.get();
    QList<TableViewRowAction> actions;
    if (delegate)
        actions = delegate->editActionsForRowAtIndexPath(this, indexPath);
    const auto style = delegate ? delegate->editingStyleForRowAtIndexPath(this, indexPath)
                                : TableViewCellEditingStyle::Delete;
    // The delegate's own actions replace the standard button. With none of them, and a style other
    // than Delete, the list stays empty and openSwipe opens nothing.
    if (actions.isEmpty() && style == TableViewCellEditingStyle::Delete) {
        actions.append(TableViewRowAction{tr("Delete"), TableViewRowAction::Style::Destructive,
                                          [](TableView* table, IndexPath path) {
                                              // The data source is looked up at the time of the
                                              // tap, so one set after the swipe opened is the one
                                              // asked.
                                              if (TableViewDataSource* dataSource = table->dataSource())
                                                  dataSource->commitEditingStyle(
                                                      table, TableViewCellEditingStyle::Delete, path);
                                          },
                                          QColor()});
    }
    return actions;
}

bool TableView::openSwipe(IndexPath indexPath)
{
    // At most one row is open at a time, so an open one closes even if this row turns out to have
    // no actions.
    closeSwipe();
    const QList<TableViewRowAction> actions = swipeActionsFor(indexPath);
    if (actions.isEmpty())
        return false;
    m_swipedRow = indexPath;
    m_swipeButtons = new SwipeButtonsView(actions, viewport());
    m_swipeButtons->onTap([this](int index) { tapSwipeButtonAt(index); });
    // Sized before the layout, because layoutCells and layoutSwipeButtons both take the buttons'
    // width from here.
    m_swipeButtons->resize(m_swipeButtons->preferredWidth(), m_layout.row(indexPath).height);
    layoutSubviews();
    m_swipeButtons->show();
    return true;
}

void TableView::closeSwipe()
{
    // Costs nothing when no row is open, so other methods call it without checking first.
    if (!m_swipedRow.isValid())
        return;
    m_swipedRow = IndexPath();
    if (m_swipeButtons) {
        m_swipeButtons->hide();
        // Deletion waits for the event loop, since the tap being handled may have come from this
        // very view.
        m_swipeButtons->deleteLater();
        m_swipeButtons = nullptr;
    }
    // Puts the row's cell back at x = 0, now that no row counts as swiped.
    layoutSubviews();
}

void TableView::layoutSwipeButtons()
{
    if (!m_swipeButtons)
        return;
    const TableLayout::Span row = m_layout.row(m_swipedRow);
    const int width = m_swipeButtons->width();
    // With cells 320 wide and buttons 80 wide, the buttons start at 240, just where the shifted
    // cell ends.
    m_swipeButtons->setGeometry(cellWidth() - width, viewportY(row.top), width, row.height);
    m_swipeButtons->raise();
}

QStringList TableView::swipeButtonTitles() const
{
    QStringList titles;
    if (m_swipeButtons)
        for (const TableViewRowAction& action : m_swipeButtons->actions())
            titles.append(action.title);
    return titles;
}

void TableView::tapSwipeButtonAt(int index)
{
    if (!m_swipeButtons || index < 0 || index >= m_swipeButtons->actions().size())
        return;
    // The action and the row are copied because closeSwipe lets go of both. The handler runs last,
    // so it is free to delete the row or reload the table.
    const TableViewRowAction action = m_swipeButtons->actions()[index];
    const IndexPath row = m_swipedRow;
    closeSwipe();
    if (action.handler)
        action.handler(this, row);
}

// --- Section index ---------------------------------------------------------------

void TableView::updateSectionIndex()
{
    TableViewDataSource* source = m_dataSource.get();
    m_indexBar->setTitles(source ? source->sectionIndexTitlesForTableView(this) : QStringList());
}

QStringList TableView::sectionIndexTitles() const
{
    return m_indexBar->titles();
}

void TableView::jumpToSectionIndex(int index)
{
    TableViewDataSource* source = m_dataSource.get();
    const QStringList titles = m_indexBar->titles();
    if (!source || index < 0 || index >= titles.size())
        return;
    // Index titles need not match the sections one to one: the data source names the section, and
    // a number outside the table is ignored.
    const int section = source->sectionForSectionIndexTitle(this, titles[index], index);
    if (section >= 0 && section < numberOfSections())
        setContentOffset(m_layout.section(section).top);
}

// --- What a user does ------------------------------------------------------------

bool TableView::tapRow(IndexPath indexPath)
{
    if (!m_layout.contains(indexPath))
        return false;
    scrollToRowAtIndexPath(indexPath, ScrollPosition::None);
    if (m_swipedRow.isValid()) {
        closeSwipe(); // a tap beside open swipe buttons only closes them
        return true;
    }
    if (!isRowSelectable(indexPath))
        return false;
    // The delegate may send the selection to another row or refuse it: a path that is not in the
    // table ends the tap without a change.
    IndexPath target = indexPath;
    if (TableViewDelegate* delegate = m_delegate.get())
        target = delegate->willSelectRowAtIndexPath(this, indexPath);
    if (!m_layout.contains(target))
        return false;
    changeSelection(target, true);
    return true;
}

bool TableView::tapAccessory(IndexPath indexPath)
{
    if (!m_layout.contains(indexPath))
        return false;
    // Brings the row into view first, as only a row on screen has a cell to ask.
    scrollToRowAtIndexPath(indexPath, ScrollPosition::None);
    TableViewCell* cell = cellForRowAtIndexPath(indexPath);
    if (!cell || cell->shownAccessoryType() == TableViewCell::AccessoryType::None)
        return false;
    const auto type = cell->shownAccessoryType();
    // A detail button is reported to the delegate and leaves the selection alone; the tap counts
    // as handled even without a delegate.
    if (type == TableViewCell::AccessoryType::DetailButton || type == TableViewCell::AccessoryType::DetailDisclosureButton) {
        closeSwipe();
        if (TableViewDelegate* delegate = m_delegate.get())
            delegate->accessoryButtonTappedForRowWithIndexPath(this, indexPath);
        return true;
    }
    return tapRow(indexPath); // a chevron or checkmark is part of the row
}

bool TableView::swipeRow(IndexPath indexPath)
{
    if (m_editing || !m_layout.contains(indexPath))
        return false;
    scrollToRowAtIndexPath(indexPath, ScrollPosition::None);
    return openSwipe(indexPath);
}

bool TableView::tapSwipeButton(const QString& title)
{
    // Where two buttons share a title, the first one is tapped.
    const int index = int(swipeButtonTitles().indexOf(title));
    if (index < 0)
        return false;
    tapSwipeButtonAt(index);
    return true;
}

bool TableView::tapEditingControl(IndexPath indexPath)
{
    if (!m_editing || !m_layout.contains(indexPath))
        return false;
    scrollToRowAtIndexPath(indexPath, ScrollPosition::None);
    TableViewCell* cell = cellForRowAtIndexPath(indexPath);
    if (!cell)
        return false;
    // The style comes from the cell on screen, as configureCell last set it, so the delegate is
    // not asked again.
    switch (cell->editingStyle()) {
    case TableViewCellEditingStyle::None:
        return false;
    case TableViewCellEditingStyle::Delete:
        // The minus uncovers the confirmation, as a swipe would.
        return openSwipe(indexPath);
    case TableViewCellEditingStyle::Insert:
        if (TableViewDataSource* source = m_dataSource.get())
            source->commitEditingStyle(this, TableViewCellEditingStyle::Insert, indexPath);
        return true;
    }
    return false;
}

IndexPath TableView::dragRow(IndexPath from, IndexPath to)
{
    TableViewDataSource* source = m_dataSource.get();
    // The path returned is where the row ends up, so a refused move gives back its starting place.
    if (!m_editing || !source || !m_layout.contains(from) || !source->canMoveRowAtIndexPath(this, from))
        return from;
    // A drop past the end of a section lands after its last row; within the
    // same section the last place is the last row.
    if (to.section < 0 || to.section >= numberOfSections())
        return from;
    // With 5 rows there are 5 places in the row's own section, 0 to 4, but 6 in another section of
    // that size. A drop at row 5 of its own section therefore becomes 4, and an empty section
    // offers just row 0.
    const int places = numberOfRowsInSection(to.section) + (to.section == from.section ? 0 : 1);
    IndexPath proposed{to.section, std::clamp(to.row, 0, std::max(0, places - 1))};
    IndexPath target = proposed;
    if (TableViewDelegate* delegate = m_delegate.get())
        target = delegate->targetIndexPathForMoveFromRowAtIndexPath(this, from, proposed);
    // The delegate may have named another section, so the places are counted again for its answer;
    // a section outside the table has none and the move is refused.
    const int targetPlaces = target.section >= 0 && target.section < numberOfSections()
        ? numberOfRowsInSection(target.section) + (target.section == from.section ? 0 : 1)
        : 0;
    if (target == from || target.row < 0 || target.row >= targetPlaces) {
        layoutSubviews(); // the row slides back
        return from;
    }
    // The data source moves its record first, and the reload then reads the new order from it.
    source->moveRowAtIndexPath(this, from, target);
    reloadKeepingOffset();
    return target;
}

bool TableView::tapSectionIndex(const QString& title)
{
    const int index = int(m_indexBar->titles().indexOf(title));
    if (index < 0)
        return false;
    jumpToSectionIndex(index);
    return true;
}

// --- Pointer ---------------------------------------------------------------------

void TableView::mousePressEvent(QMouseEvent* event)
{
    // The positions are in viewport coordinates, as the gestures expect. Qt's own handling is not
    // called in any of the three events, so the gestures alone decide what is selected.
    m_pointer->press(event->position().toPoint());
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer->move(event->position().toPoint());
    event->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* event)
{
    // Accepted before the release is acted on, because that may run code of the delegate or the
    // data source.
    event->accept();
    m_pointer->release(event->position().toPoint());
}
