/*
 * Starts the shared bill editor in tablet layout and in add mode.
 */
#include "bills/ipad_BillEditViewController.h"

ipad_BillEditViewController::ipad_BillEditViewController(Session& session, QObject* parent)
    : BillEditScreen(session, BillEditForm::Device::Tablet, parent)
{
    form.typeOftodo = BillEditForm::kIpadAdd;
}
