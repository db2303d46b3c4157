#include "bills/BillsViewController.h"

#include "app/EmptyListView.h"
#include "app/ZentrovaAppDelegate.h"
#include "services/ZVDataBaseModifyClass.h"

BillsViewController::BillsViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Bills"));
}

QWidget* BillsViewController::loadView()
{
    return new EmptyListView;
}

void BillsViewController::viewDidAppear(bool)
{
    ZentrovaAppDelegate* app = ZentrovaAppDelegate::shared();
    if (app && app->zvdc)
        app->setScheduleBadge(QString::number(app->zvdc->getNeedRemindCount()));
}
