/*
 * Answers a table's questions from lists that addSection and addCell have filled beforehand.
 * Lookups by path go through rowAt, which turns a path out of range into null, so the cell and
 * height answers need no range checks of their own. Cells are held by guarded pointers: one
 * deleted elsewhere leaves its row in place with a null cell.
 */
#include "kit/StaticTableDataSource.h"

#include <QWidget>

#include "kit/TableViewCell.h"

StaticTableDataSource::StaticTableDataSource()
    : m_holder(std::make_unique<QWidget>())
{
}

StaticTableDataSource::~StaticTableDataSource() = default;

int StaticTableDataSource::addSection(const QString& headerTitle, const QString& footerTitle)
{
    m_sections.append(Section{headerTitle, footerTitle, {}});
    return int(m_sections.size()) - 1;
}

IndexPath StaticTableDataSource::addCell(TableViewCell* cell, int height)
{
    if (m_sections.isEmpty())
        addSection();
    // An orphan goes to the holder, which deletes it with the form if no table has taken it by
    // then.
    if (!cell->parentWidget())
        cell->setParent(m_holder.get());
    cell->hide();
    m_sections.last().rows.append(Row{cell, height});
    return IndexPath{int(m_sections.size()) - 1, int(m_sections.last().rows.size()) - 1};
}

// The result points into the section's list, so it must not be kept across a change to the lists.
const StaticTableDataSource::Row* StaticTableDataSource::rowAt(IndexPath indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return nullptr;
    const QList<Row>& rows = m_sections[indexPath.section].rows;
    return indexPath.row >= 0 && indexPath.row < rows.size() ? &rows[indexPath.row] : nullptr;
}

TableViewCell* StaticTableDataSource::cellAt(IndexPath indexPath) const
{
    const Row* row = rowAt(indexPath);
    return row ? row->cell.data() : nullptr;
}

IndexPath StaticTableDataSource::indexPathOfCell(const TableViewCell* cell) const
{
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections[s].rows.size(); ++r)
            if (m_sections[s].rows[r].cell == cell)
                return IndexPath{s, r};
    return {};
}

int StaticTableDataSource::numberOfSections(TableView*)
{
    return int(m_sections.size());
}

int StaticTableDataSource::numberOfRowsInSection(TableView*, int section)
{
    return section >= 0 && section < m_sections.size() ? int(m_sections[section].rows.size()) : 0;
}

TableViewCell* StaticTableDataSource::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return cellAt(indexPath);
}

QString StaticTableDataSource::titleForHeaderInSection(TableView*, int section)
{
    // value() gives a default Section for an index out of range, hence an empty title.
    return m_sections.value(section).header;
}

QString StaticTableDataSource::titleForFooterInSection(TableView*, int section)
{
    return m_sections.value(section).footer;
}

int StaticTableDataSource::heightForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    const Row* row = rowAt(indexPath);
    // The answer is -1 for an unknown row, the same value as for a cell added without a height.
    return row ? row->height : -1;
}

void StaticTableDataSource::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (rowTapped)
        rowTapped(tableView, indexPath);
}
