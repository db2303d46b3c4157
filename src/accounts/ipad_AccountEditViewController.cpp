#include "accounts/ipad_AccountEditViewController.h"

#include "accounts/ipad_AccountViewController.h"

ipad_AccountEditViewController::ipad_AccountEditViewController(Session& session, QObject* parent)
    : AccountEditViewController(session, AccountForm::Device::Tablet, parent)
{
    form.typeOftodo = AccountForm::kIpadAdd;
}

void ipad_AccountEditViewController::didSave()
{
    if (iAccountViewController && form.typeOftodo != AccountForm::kIpadPayAdd)
        iAccountViewController->reFlashTableViewData();
}
