#include "accounts/AccountsViewController.h"

#include "app/EmptyListView.h"
#include "app/ZentrovaAppDelegate.h"
#include "model/Accounts.h"

AccountsViewController::AccountsViewController(QObject* parent)
    : ViewController(parent)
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
    ZentrovaAppDelegate* app = ZentrovaAppDelegate::shared();
    Context* context = app ? app->managedObjectContext() : nullptr;
    if (!context)
        return;
    for (Accounts* account : context->fetch<Accounts>({}, sortBy(&Accounts::orderIndex)))
        accountArray.append(AccountCount{account});
    if (selAccountIndex >= accountArray.size())
        selAccountIndex = -1;
}
