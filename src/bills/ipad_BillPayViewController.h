#pragma once

#include "bills/BillPayViewController.h"

// The tablet's pay screen, in a sheet: the phone's screen over the same form
// at the sheet's width, with a memo that becomes the payment's notes (it
// starts as "Payment of <name>" for a bill or an income reminder). An account
// is added in the tablet's account editor ("IPAD_PAY_ADD"), after which the
// wheel is read again and the new account is chosen. The module on display and the payment history under
// the sheet follow the store, so they show the payment by themselves.
class ipad_BillPayViewController : public BillPayViewController
{
    Q_OBJECT
public:
    explicit ipad_BillPayViewController(Session& session, QObject* parent = nullptr);

    // The accounts read anew into the wheel; the first is chosen when none is.
    void resetPickerView();

public slots:
    void addAccountBtnPressed() override;
};
