#include "kit/TableModel.h"

#include "kit/TableView.h"
#include "kit/TableViewCell.h"

namespace {

// A row's internal id is its section + 1; a section's is 0.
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
    return createIndex(indexPath.row, 0, quintptr(indexPath.section) + 1);
}

IndexPath TableModel::indexPathOf(const QModelIndex& index)
{
    if (!index.isValid() || index.internalId() == sectionItem)
        return {};
    return IndexPath{int(index.internalId() - 1), index.row()};
}

void TableModel::reset()
{
    beginResetModel();
    endResetModel();
}

void TableModel::insertSection(int section, const std::function<void()>& change)
{
    beginInsertRows(QModelIndex(), section, section);
    change();
    endInsertRows();
}

void TableModel::removeSection(int section, const std::function<void()>& change)
{
    beginRemoveRows(QModelIndex(), section, section);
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
    if (parent.internalId() != sectionItem)
        return {};
    return indexForRow(IndexPath{parent.row(), row});
}

QModelIndex TableModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == sectionItem)
        return {};
    return createIndex(int(child.internalId() - 1), 0, sectionItem);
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
    TableViewCell* cell = m_tableView->cellForRowAtIndexPath(indexPathOf(index));
    return cell ? QVariant(cell->text()) : QVariant();
}
