/*
 * Presents the table to Qt as a two-level tree without storing any content: counts, titles and
 * cell texts are asked of the table on each call. A row's index carries the id of its section, and
 * m_sectionIds, filled as ids are needed, turns that id back into the section's present place. The
 * insert, remove and move methods run the caller's change between Qt's begin and end calls, so Qt
 * can carry its persistent indexes, and with them the selection, across the change.
 */
#include "kit/TableModel.h"

#include <algorithm>

#include "kit/TableView.h"
#include "kit/TableViewCell.h"

namespace {

// A section's own index has internal id 0; a row's has its section's id.
constexpr quintptr sectionItem = 0;

} // namespace

TableModel::TableModel(TableView* tableView)
    : QAbstractItemModel(tableView)
    , m_tableView(tableView)
{
}

QModelIndex TableModel::indexForRow(IndexPath indexPath) const
{
    if (indexPath.row < 0 || indexPath.row >= m_tableView->numberOfRowsInSection(indexPath.section))
        return {};
    return createIndex(indexPath.row, 0, idOfSection(indexPath.section));
}

IndexPath TableModel::indexPathOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() == sectionItem)
        return {};
    const int section = sectionWithId(index.internalId());
    return section < 0 ? IndexPath() : IndexPath{section, index.row()};
}

quintptr TableModel::idOfSection(int section) const
{
    // Fills the list up to the section asked for: with ids {1, 2} and section 4 asked, sections 2,
    // 3 and 4 get the ids 3, 4 and 5.
    while (int(m_sectionIds.size()) <= section)
        m_sectionIds.push_back(m_nextSectionId++);
    return m_sectionIds[size_t(section)];
}

int TableModel::sectionWithId(quintptr id) const
{
    const auto found = std::find(m_sectionIds.begin(), m_sectionIds.end(), id);
    // An id whose section has been removed or reset is not found, and the callers turn -1 into an
    // invalid path or index.
    return found == m_sectionIds.end() ? -1 : int(found - m_sectionIds.begin());
}

void TableModel::reset()
{
    beginResetModel();
    // The counter is not set back, so an index kept from before the reset cannot match one of the
    // new sections.
    m_sectionIds.clear();
    endResetModel();
}

void TableModel::insertSection(int section, const std::function<void()>& change)
{
    beginInsertRows(QModelIndex(), section, section);
    if (section > 0)
        idOfSection(section - 1); // the sections before it have their ids
    // The list must reach the insertion point by now. Inserting at 1 into {1, 2, 3} gives {1, 4,
    // 2, 3}, so a row index carrying id 2 now reads as section 2.
    m_sectionIds.insert(m_sectionIds.begin() + section, m_nextSectionId++);
    change();
    endInsertRows();
}

void TableModel::removeSection(int section, const std::function<void()>& change)
{
    beginRemoveRows(QModelIndex(), section, section);
    // Makes sure there is an entry to erase, as the list may be shorter than the table.
    idOfSection(section);
    m_sectionIds.erase(m_sectionIds.begin() + section);
    change();
    endRemoveRows();
}

void TableModel::insertRow(IndexPath indexPath, const std::function<void()>& change)
{
    beginInsertRows(index(indexPath.section, 0), indexPath.row, indexPath.row);
    change();
    endInsertRows();
}

void TableModel::removeRow(IndexPath indexPath, const std::function<void()>& change)
{
    beginRemoveRows(index(indexPath.section, 0), indexPath.row, indexPath.row);
    change();
    endRemoveRows();
}

void TableModel::moveRow(IndexPath from, IndexPath to, const std::function<void()>& change)
{
    // Qt counts a destination as a row before the move: further down in the
    // same section, that is one past where the row lands.
    const int destination = from.section == to.section && to.row > from.row ? to.row + 1 : to.row;
    // Moving row 1 to row 3 of one section passes 4 here, while moving row 3 to row 1 passes 1.
    if (!beginMoveRows(index(from.section, 0), from.row, from.row, index(to.section, 0), destination)) {
        change(); // no move at all (the same place)
        return;
    }
    change();
    endMoveRows();
}

QModelIndex TableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < m_tableView->numberOfSections() ? createIndex(row, 0, sectionItem) : QModelIndex();
    // A row has no children, so the tree ends at the second level.
    if (parent.internalId() != sectionItem)
        return {};
    return indexForRow(IndexPath{parent.row(), row});
}

QModelIndex TableModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == sectionItem)
        return {};
    const int section = sectionWithId(child.internalId());
    return section < 0 ? QModelIndex() : createIndex(section, 0, sectionItem);
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_tableView->numberOfSections();
    if (parent.internalId() != sectionItem)
        return 0;
    return m_tableView->numberOfRowsInSection(parent.row());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() && parent.internalId() != sectionItem ? 0 : 1;
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    if (index.internalId() == sectionItem)
        return m_tableView->titleForHeaderInSection(index.row());
    // Only a row on screen has a cell, so the text of a row scrolled out of view comes back empty.
    TableViewCell* cell = m_tableView->cellForRowAtIndexPath(indexPathOf(index));
    return cell ? QVariant(cell->text()) : QVariant();
}
