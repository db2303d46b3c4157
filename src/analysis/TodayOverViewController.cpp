#include "analysis/TodayOverViewController.h"

#include <QTimer>

#include "app/AppDelegate_iPhone.h"
#include "app/EmptyListView.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/TabBarController.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"

TodayOverViewController::TodayOverViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Overview"));
}

QWidget* TodayOverViewController::loadView()
{
    mytableview = new EmptyListView;
    m_activityIndicator = new ActivityIndicatorView(mytableview);
    return mytableview;
}

void TodayOverViewController::layoutChildViews()
{
    if (m_activityIndicator)
        m_activityIndicator->move(mytableview->rect().center() - m_activityIndicator->rect().center());
}

void TodayOverViewController::viewWillAppear(bool)
{
    AppDelegate_iPhone* app = AppDelegate_iPhone::shared();
    if (!app)
        return;
    if (app->customerTabbarView)
        app->customerTabbarView->show();
    if (TabBarController* tabs = tabBarController())
        tabs->tabBar()->hide();
    if (app->isNeedCalData && !app->hasPWDView)
        calDataBaseData();
    else
        reloadRows();
}

void TodayOverViewController::calDataBaseData()
{
    if (m_calculationPending)
        return;
    m_calculationPending = true;
    view();
    m_activityIndicator->startAnimating();
    if (AppDelegate_iPhone* app = AppDelegate_iPhone::shared())
        app->setAllBtnEnableStatus(false);
    QTimer::singleShot(0, this, &TodayOverViewController::handleDate);
}

void TodayOverViewController::handleDate()
{
    m_calculationPending = false;
    AppDelegate_iPhone* app = AppDelegate_iPhone::shared();
    if (app && app->zvdc) {
        app->isNeedCalData = false;
        app->zvdc->AutoFillBudgetData(false);
        app->zvdc->AutoFillTransactionData();
        if (app->zvnc->dbVersionStr() != QLatin1String(ZentrovaAppDelegate::kDataVersion))
            app->zvdc->autoReCountBudgetRollover_V101ToV102();
        app->updateScheduleBadge();
        app->setAllBtnEnableStatus(true);
    }
    reloadRows();
    m_activityIndicator->stopAnimating();
}

void TodayOverViewController::reloadRows()
{
    // The day's rows come with the overview itself; until then the list is empty.
    if (mytableview)
        mytableview->update();
}
