#pragma once

#include <QPointer>

#include "accounts/AccountEditViewController.h"

class ipad_AccountViewController;

// The tablet's account editor: the phone's editor over the same form with the
// tablet's five rows, the date wheel always shown and its bar images. After a
// save it refreshes the accounts module that opened it; the pay screen
// ("IPAD_PAY_ADD") listens to accountSaved() and fills its wheel again.
class ipad_AccountEditViewController : public AccountEditViewController
{
    Q_OBJECT
public:
    explicit ipad_AccountEditViewController(Session& session, QObject* parent = nullptr);

    QPointer<ipad_AccountViewController> iAccountViewController;

protected:
    void didSave() override;
};
