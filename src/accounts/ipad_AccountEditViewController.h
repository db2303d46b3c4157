#pragma once

#include "accounts/AccountEditViewController.h"

// The tablet's account editor: the phone's editor over the same form with the
// tablet's five rows, the date wheel always shown and its bar images. The
// lists that show accounts follow the store, so a save refreshes no opener;
// the pay screen ("IPAD_PAY_ADD") listens to accountSaved() for its wheel.
// Its bar is the tablet sheets' bar, whoever opens it.
class ipad_AccountEditViewController : public AccountEditViewController
{
    Q_OBJECT
public:
    explicit ipad_AccountEditViewController(Session& session, QObject* parent = nullptr);
};
