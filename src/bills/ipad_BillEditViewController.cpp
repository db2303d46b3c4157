#include "bills/ipad_BillEditViewController.h"

#include "screens/TabletModuleViewController.h"

ipad_BillEditViewController::ipad_BillEditViewController(Session& session, QObject* parent)
    : BillEditScreen(session, BillEditForm::Device::Tablet, parent)
{
    form.typeOftodo = BillEditForm::kIpadAdd;
}

void ipad_BillEditViewController::closeAfterChange()
{
    QPointer<TabletModuleViewController> module = iBillsViewController;
    dismissModal(true);
    if (module)
        module->reFlashTableViewData();
}
