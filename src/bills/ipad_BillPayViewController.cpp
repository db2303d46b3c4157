#include "bills/ipad_BillPayViewController.h"

#include "accounts/ipad_AccountEditViewController.h"
#include "bills/ipad_PaymentViewController.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "screens/Session.h"
#include "screens/TabletRoot.h"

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
    auto* editor = new ipad_AccountEditViewController(m_session);
    editor->form.typeOftodo = AccountForm::kIpadPayAdd;
    // The account exists only once the editor saves it; then it is on the wheel.
    connect(editor, &AccountEditViewController::accountSaved, this, &ipad_BillPayViewController::resetPickerView);
    auto* navigation = new NavigationController(editor);
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar_768.png")));
    navigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    presentModal(navigation);
}

void ipad_BillPayViewController::didPay()
{
    if (m_session.tabletRoot)
        m_session.tabletRoot->reFlashShownListModule();
    const QPointer<ipad_PaymentViewController> history = paymentViewController;
    cancel();
    if (history)
        history->reFlashTableViewData();
}
