#pragma once

#include "bills/PaymentViewController.h"

// The tablet's payment history, in a sheet: the phone's screen with the
// tablet's Left (below nothing for an overpaid bill, in its usual colour), its
// bar art and rows, a row opening the payment in the tablet's editor, and Pay
// presenting the tablet's pay screen over it. The sheet leaves the history on
// display, so the history follows the payment at once, offering a further
// one as a plain "Pay".
class ipad_PaymentViewController : public PaymentViewController
{
    Q_OBJECT
public:
    explicit ipad_PaymentViewController(Session& session, QObject* parent = nullptr);

    // Reads the list and the figures again; Pay, when offered, is a plain "Pay".
    void reFlashTableViewData();

    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void add() override;

protected:
    void refillAfterChange() override { reFlashTableViewData(); }
};
