#include "bills/ipad_BillPayViewController.h"

#include "screens/Session.h"
#include "screens/common/ScreenOpeners.h"

ipad_BillPayViewController::ipad_BillPayViewController(Session& session, QObject* parent)
    : BillPayViewController(session, Device::Tablet, parent)
{
}

void ipad_BillPayViewController::resetPickerView()
{
    readAccountsIntoWheel();
}

void ipad_BillPayViewController::addAccountBtnPressed()
{
    // The account exists only once the editor saves it; then it is on the
    // wheel, chosen, as the account the person made to pay from.
    m_session.openers->openNewAccountEditor(*this, ScreenOpeners::Device::Tablet, [this](Accounts* made) {
        if (made)
            form.accounts = made;
        resetPickerView();
    });
}
