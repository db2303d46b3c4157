#pragma once

#include <QList>

#include "services/AccountCount.h"
#include "kit/ViewController.h"

class Session;

// The phone's accounts tab: the accounts with their balances. The tab bar's
// quick-entry button reads its rows and its selection.
class AccountsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit AccountsViewController(Session& session, QObject* parent = nullptr);

    bool hasBeenViewDidLoad = false;
    QList<AccountCount> accountArray; // fetched afresh each time the tab comes into view
    int selAccountIndex = -1;         // the selected row, -1 for none

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;

    void fetchAccountRows();
};
