#include "accounts/AccountsViewController.h"

#include "services/AccountBalances.h"
#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "store/Context.h"

AccountsViewController::AccountsViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Accounts"));
}

QWidget* AccountsViewController::loadView()
{
    return new EmptyListView;
}

void AccountsViewController::viewDidLoad()
{
    hasBeenViewDidLoad = true;
    accountArray.clear();
}

void AccountsViewController::viewWillAppear(bool)
{
    fetchAccountRows();
}

void AccountsViewController::fetchAccountRows()
{
    accountArray.clear();
    if (Context* context = m_session.context)
        accountArray = AccountBalances::accountRows(*context);
    if (selAccountIndex >= accountArray.size())
        selAccountIndex = -1;
}
