#pragma once

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "services/BillOccurrences.h"

// The list of a month's bills that the phone's bills tab and the tablet's
// Bills module both show: an "Unpaid" and a "Paid" section of rows that no
// swipe deletes; a tap hands the row's occurrence to the screen.
class BillSections : public TableViewDataSource, public TableViewDelegate
{
public:
    // The month's occurrences and totals.
    BillOccurrences bills;

    int numberOfSections(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    const QList<BillItemClass>& sectionList(int section) const { return section == 0 ? bills.unpaid : bills.paid; }
    // The occurrence of a row; null past the end of its section.
    const BillItemClass* occurrenceAt(int section, int row) const;
    // The pay screen, or the payment history once something is paid.
    virtual void occurrenceChosen(const BillItemClass& occurrence) = 0;
};
