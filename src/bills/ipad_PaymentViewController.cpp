#include "bills/ipad_PaymentViewController.h"

#include "bills/ipad_BillPayViewController.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "screens/TabletArt.h"
#include "transactions/ipad_TransacationEditViewController.h"

ipad_PaymentViewController::ipad_PaymentViewController(Session& session, QObject* parent)
    : PaymentViewController(session, Device::Tablet, parent)
{
}

void ipad_PaymentViewController::reFlashTableViewData()
{
    if (isViewLoaded())
        readHistory(true);
}

void ipad_PaymentViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    NavigationController* navigation = navigationController();
    if (indexPath.row >= paymentList.size() || !navigation)
        return;
    auto* editor = new ipad_TransacationEditViewController(m_session);
    editor->setHidesBottomBarWhenPushed(true);
    editor->form.setTransactionToEdit(paymentList.at(indexPath.row).payment, QStringLiteral("IPAD_EDIT"));
    navigation->push(editor);
}

void ipad_PaymentViewController::add()
{
    if (!billItem || !bill())
        return;
    auto* pay = new ipad_BillPayViewController(m_session);
    pay->form.billItem = billItem;
    pay->paymentViewController = this;
    auto* sheet = new NavigationController(pay);
    TabletArt::styleTabletBar(sheet);
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    presentModal(sheet);
}
