/*
 * Adapts the payment history to the tablet: rows open the payment in the tablet editor, and paying
 * presents a separate form sheet over the history. Changes reach the list through the refill hook,
 * which ends in reFlashTableViewData.
 */
#include "bills/ipad_PaymentViewController.h"

#include "bills/ipad_BillPayViewController.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/ScreenOpeners.h"

ipad_PaymentViewController::ipad_PaymentViewController(Session& session, QObject* parent)
    : PaymentViewController(session, Device::Tablet, parent)
{
}

void ipad_PaymentViewController::reFlashTableViewData()
{
    // Before the view is loaded there is nothing to refill, so the call is dropped.
    if (isViewLoaded())
        readHistory(true);
}

void ipad_PaymentViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (indexPath.row < paymentList.size())
        m_session.openers->openTransactionEditor(*this, paymentList.at(indexPath.row).payment,
                                                 ScreenOpeners::Device::Tablet);
}

void ipad_PaymentViewController::add()
{
    // Paying needs both the occurrence and its bill; without either, no sheet is built.
    if (!billItem || !bill())
        return;
    auto* pay = new ipad_BillPayViewController(m_session);
    // Set before the sheet is presented, so that the pay screen has its occurrence when it comes
    // up.
    pay->form.billItem = billItem;
    auto* sheet = new NavigationController(pay);
    TabletArt::styleTabletBar(sheet);
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    presentModal(sheet);
}
