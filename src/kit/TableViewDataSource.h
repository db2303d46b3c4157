#pragma once

#include <QString>
#include <QStringList>

#include "kit/GuardedDelegate.h"
#include "kit/IndexPath.h"
#include "kit/TableViewCellEditingStyle.h"

class TableView;
class TableViewCell;

// What a table shows. Only the number of rows and the cells are required;
// everything else has a plain default.
class TableViewDataSource : public GuardedDelegate
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView* tableView) { Q_UNUSED(tableView) return 1; }
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    // Asked only for rows coming on screen. Take a cell from
    // tableView->dequeueReusableCellWithIdentifier(id) and make one when it
    // answers null; the table takes ownership.
    virtual TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) = 0;

    virtual QString titleForHeaderInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return {};
    }
    virtual QString titleForFooterInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return {};
    }

    // The side index ("A" ... "Z"); empty shows none. A tap on an entry
    // scrolls to the section this answers (by default the entry's position).
    virtual QStringList sectionIndexTitlesForTableView(TableView* tableView) { Q_UNUSED(tableView) return {}; }
    virtual int sectionForSectionIndexTitle(TableView* tableView, const QString& title, int index)
    {
        Q_UNUSED(tableView) Q_UNUSED(title) return index;
    }

    // Editing: rows are editable when the data source commits edits.
    virtual bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return true;
    }
    // The user confirmed a delete (or tapped an insert control). Change the
    // data, then tell the table (deleteRowsAtIndexPaths or reloadData).
    virtual void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(style) Q_UNUSED(indexPath)
    }

    // Reordering: a row shows its grip in edit mode when it can move; after a
    // drop the data source moves its data (the table has already moved the row).
    virtual bool canMoveRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return false;
    }
    virtual void moveRowAtIndexPath(TableView* tableView, IndexPath from, IndexPath to)
    {
        Q_UNUSED(tableView) Q_UNUSED(from) Q_UNUSED(to)
    }
};
