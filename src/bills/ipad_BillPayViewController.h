#pragma once

#include <QPointer>

#include "bills/BillPayViewController.h"

class ipad_PaymentViewController;
class RemindListController;

// The tablet's pay screen, in a sheet: the phone's screen over the same form
// at the sheet's width, with a memo that becomes the payment's notes (it
// starts as "Payment of <name>" for a bill or an income reminder). An account
// is added in the tablet's account editor ("IPAD_PAY_ADD"), after which the
// wheel is read again. After a payment the module on display is refreshed,
// and the payment history that asked for the payment reads itself again.
class ipad_BillPayViewController : public BillPayViewController
{
    Q_OBJECT
public:
    explicit ipad_BillPayViewController(Session& session, QObject* parent = nullptr);

    // Set by the payment history that presented this screen.
    QPointer<ipad_PaymentViewController> paymentViewController;

    // The accounts read anew into the wheel; the first is chosen when none is.
    void resetPickerView();

public slots:
    void addAccountBtnPressed() override;

protected:
    void didPay() override;
};
