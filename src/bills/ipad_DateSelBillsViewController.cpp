/*
 * Lists a day's bills in a plain table and hands the picked one back to the opener it was built
 * with. The opener also fills the rows, so this controller holds no bill formatting or payment
 * logic. The bills are copied in at construction, but the opener is kept by reference and must
 * outlive this controller.
 */
#include "bills/ipad_DateSelBillsViewController.h"

#include "bills/BillCusBtn.h"
#include "bills/BillsArt.h"
#include "bills/BillsCell.h"
#include "bills/DayBillsOpener.h"
#include "kit/Palette.h"
#include "kit/TableView.h"

ipad_DateSelBillsViewController::ipad_DateSelBillsViewController(DayBillsOpener& bills, const QDate& selDate,
                                                                 const QList<BillItemClass>& selDateBillsArray,
                                                                 QObject* parent)
    : ViewController(parent)
    , selDate(selDate)
    , selDateBillsArray(selDateBillsArray)
    , m_bills(bills)
{
}

QWidget* ipad_DateSelBillsViewController::loadView()
{
    myTableView = new TableView(TableView::Style::Plain);
    BillsArt::fillBackground(myTableView->viewport(), Palette::surface);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    return myTableView;
}

int ipad_DateSelBillsViewController::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(selDateBillsArray.size());
}

TableViewCell* ipad_DateSelBillsViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<BillsCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell) {
        cell = new BillsCell(QStringLiteral("Cell"), Palette::surface);
        // A reused cell skips this branch, so the button is hidden once per cell and not on each
        // fill.
        cell->detailButton->hide();
    }
    m_bills.fillRow(cell, selDateBillsArray.at(indexPath.row));
    return cell;
}

int ipad_DateSelBillsViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return BillsCell::kHeight;
}

void ipad_DateSelBillsViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // Rows count from 0: with three bills, row 2 is the last accepted and row 3 is ignored.
    if (indexPath.row >= selDateBillsArray.size())
        return;
    // Taken as a copy because the opener closes the popover during the call below, so the bill
    // must not depend on this controller's list.
    const BillItemClass chosen = selDateBillsArray.at(indexPath.row);
    m_bills.dayBillChosen(chosen);
}
