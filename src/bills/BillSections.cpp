/*
 * Serves a two-section table straight from the month's unpaid and paid lists, and turns a tap into
 * a call of occurrenceChosen, which the subclass supplies.
 */
#include "bills/BillSections.h"

#include "bills/BillsCell.h"
#include "kit/TableView.h"

int BillSections::numberOfSections(TableView*)
{
    return 2;
}

int BillSections::numberOfRowsInSection(TableView*, int section)
{
    return int(sectionList(section).size());
}

int BillSections::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return BillsCell::kHeight;
}

bool BillSections::canEditRowAtIndexPath(TableView*, IndexPath)
{
    return false;
}

void BillSections::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (const BillItemClass* occurrence = occurrenceAt(indexPath.section, indexPath.row))
        occurrenceChosen(*occurrence);
}

const BillItemClass* BillSections::occurrenceAt(int section, int row) const
{
    // The result points into `bills` itself, so it must not be kept past a change of that list.
    const QList<BillItemClass>& list = sectionList(section);
    return row >= 0 && row < list.size() ? &list.at(row) : nullptr;
}
