#include "analysis/TodayOverViewController.h"

#include <QTimer>

#include "kit/ActivityIndicatorView.h"
#include "kit/TabBarController.h"
#include "screens/EmptyListView.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"

TodayOverViewController::TodayOverViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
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
    PhoneShell& phone = *m_session.phoneShell;
    phone.showCustomerTabbar();
    if (TabBarController* tabs = tabBarController())
        tabs->tabBar()->hide();
    if (phone.isNeedCalData && !m_session.shell->hasPWDView)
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
    m_session.phoneShell->setAllBtnEnableStatus(false);
    QTimer::singleShot(0, this, &TodayOverViewController::handleDate);
}

void TodayOverViewController::handleDate()
{
    m_calculationPending = false;
    if (ZVDataBaseModifyClass* zvdc = m_session.zvdc) {
        m_session.phoneShell->isNeedCalData = false;
        zvdc->AutoFillBudgetData(false);
        zvdc->AutoFillTransactionData();
        if (m_session.zvnc->dbVersionStr() != QLatin1String(ZVNormalClass::kDataVersion))
            zvdc->autoReCountBudgetRollover_V101ToV102();
        m_session.shell->updateScheduleBadge();
        m_session.phoneShell->setAllBtnEnableStatus(true);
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
