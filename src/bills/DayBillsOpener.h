#pragma once

class BillItemClass;
class BillsCell;

// The tablet bills module as the day popover it opens sees it: the popover's
// rows look as the module's own list rows do, and a chosen row goes back to
// the module.
class DayBillsOpener
{
public:
    // Fills a row for `occurrence`.
    virtual void fillRow(BillsCell* cell, const BillItemClass& occurrence) const = 0;
    // A row of the day popover: the payment, and the popover closes.
    virtual void dayBillChosen(const BillItemClass& occurrence) = 0;

protected:
    ~DayBillsOpener() = default;
};
