/*
 * Sets up the shared bill editor for the phone, starting in add mode.
 */
#include "bills/BillEditViewController.h"

BillEditViewController::BillEditViewController(Session& session, QObject* parent)
    : BillEditScreen(session, BillEditForm::Device::Phone, parent)
{
    form.typeOftodo = BillEditForm::kAdd;
}
