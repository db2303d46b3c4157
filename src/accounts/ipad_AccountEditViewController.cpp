/*
 * Runs the shared account editor as the tablet's, with kIpadAdd as starting mode.
 */
#include "accounts/ipad_AccountEditViewController.h"

ipad_AccountEditViewController::ipad_AccountEditViewController(Session& session, QObject* parent)
    : AccountEditViewController(session, AccountForm::Device::Tablet, parent)
{
    form.typeOftodo = AccountForm::kIpadAdd;
}
