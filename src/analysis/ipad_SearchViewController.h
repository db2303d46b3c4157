#pragma once

#include "kit/ViewController.h"

class Session;

// The tablet's search sheet over the transactions.
class ipad_SearchViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ipad_SearchViewController(Session& session, QObject* parent = nullptr);

    // YES once records changed while the sheet was open.
    bool hasDeleteRecord = false;

    // The done button: when records changed here, the module on display
    // (reports aside) is refreshed first; then the sheet closes.
    void cancel();

protected:
    QWidget* loadView() override;

private:
    Session& m_session;
};
