#pragma once

#include <QList>

#include "kit/GuardedDelegate.h"
#include "kit/IndexPath.h"
#include "kit/TableViewCellEditingStyle.h"
#include "kit/TableViewRowAction.h"

class QWidget;
class TableView;

// How a table looks and what it does on taps. Every call has a default; a
// negative height means "the table's own default".
class TableViewDelegate : public GuardedDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    virtual int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return -1;
    }
    virtual int heightForHeaderInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return -1;
    }
    virtual int heightForFooterInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return -1;
    }
    // A widget in place of the header's title; the table takes ownership and
    // asks again only after a reload.
    virtual QWidget* viewForHeaderInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return nullptr;
    }
    virtual QWidget* viewForFooterInSection(TableView* tableView, int section)
    {
        Q_UNUSED(tableView) Q_UNUSED(section) return nullptr;
    }

    // Selection. willSelect may redirect the tap to another row, or refuse it
    // with an invalid path.
    virtual IndexPath willSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) return indexPath;
    }
    virtual void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath)
    }
    virtual void didDeselectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath)
    }
    // The detail button (or detail disclosure button) of a row was tapped.
    virtual void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath)
    }

    // Editing. By default an editable row offers delete.
    virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return TableViewCellEditingStyle::Delete;
    }
    // Whether the row's content view moves over for the edit control (the
    // default); when not, the control lies over the content's left edge.
    virtual bool shouldIndentWhileEditingRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return true;
    }
    // The buttons behind a swiped row, right to left as listed. Empty (the
    // default): a "Delete" button that commits a delete when the row's style
    // is Delete, otherwise no swipe at all.
    virtual QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
    {
        Q_UNUSED(tableView) Q_UNUSED(indexPath) return {};
    }
    // Where a dragged row lands when dropped on `proposed`: return `proposed`
    // to allow, another path to redirect, or `source` to refuse the move.
    virtual IndexPath targetIndexPathForMoveFromRowAtIndexPath(TableView* tableView, IndexPath source,
                                                               IndexPath proposed)
    {
        Q_UNUSED(tableView) Q_UNUSED(source) return proposed;
    }
};
