/*
 * Feeds a table with one row per choice, where the row number is both the position in m_choices
 * and the entry in m_chosen. Cells take their tick from m_chosen when the table asks for them. A
 * tap changes the set first, then the row's cell, then calls the handler.
 */
#include "kit/MultiSelectList.h"

#include "kit/TableView.h"
#include "kit/TableViewCell.h"

namespace {

const QString choiceCell = QStringLiteral("choice");

TableViewCell::AccessoryType tick(bool chosen)
{
    return chosen ? TableViewCell::AccessoryType::Checkmark : TableViewCell::AccessoryType::None;
}

} // namespace

MultiSelectList::MultiSelectList(const QStringList& choices, const QSet<int>& chosen)
    : m_choices(choices)
    , m_chosen(chosen)
{
}

QStringList MultiSelectList::chosenTitles() const
{
    QStringList titles;
    // Going through the list, not the set, gives list order and skips positions beyond its end.
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_chosen.contains(i))
            titles.append(m_choices[i]);
    return titles;
}

int MultiSelectList::numberOfRowsInSection(TableView*, int)
{
    return int(m_choices.size());
}

TableViewCell* MultiSelectList::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(choiceCell);
    if (!cell)
        cell = new TableViewCell(TableViewCell::CellStyle::Default, choiceCell);
    // A reused cell may carry another row's text and tick, so both are set every time.
    cell->setText(m_choices.value(indexPath.row));
    cell->setAccessoryType(tick(m_chosen.contains(indexPath.row)));
    return cell;
}

void MultiSelectList::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const int choice = indexPath.row;
    // remove() tells whether the choice was there: from {0, 2}, a tap on row 2 leaves {0}, and a
    // tap on row 1 gives {0, 1, 2}.
    if (!m_chosen.remove(choice))
        m_chosen.insert(choice);
    if (TableViewCell* cell = tableView->cellForRowAtIndexPath(indexPath))
        cell->setAccessoryType(tick(m_chosen.contains(choice)));
    if (m_onChange)
        m_onChange(m_chosen);
}
