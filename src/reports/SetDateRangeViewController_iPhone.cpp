#include "reports/SetDateRangeViewController_iPhone.h"

#include "kit/NavigationController.h"
#include "reports/CustomDateRangeViewController_iPhone.h"
#include "reports/RepBillFilterViewController.h"
#include "reports/RepCashflowFilterViewController.h"
#include "reports/RepTransactionFilterViewController.h"
#include "reports/ReportDateRanges.h"

SetDateRangeViewController_iPhone::SetDateRangeViewController_iPhone(Session& session, QObject* parent)
    : ReportDateRangeList(session, PickerDevice::Phone, 42, parent)
{
}

void SetDateRangeViewController_iPhone::setOwner(RepRangeFilterScreen* owner)
{
    repTransactionFilterViewController = qobject_cast<RepTransactionFilterViewController*>(owner);
    repCashflowFilterViewController = qobject_cast<RepCashflowFilterViewController*>(owner);
    repBillFilterViewController = qobject_cast<RepBillFilterViewController*>(owner);
}

RepRangeFilterScreen* SetDateRangeViewController_iPhone::owner() const
{
    if (moduleString == QLatin1String("REPORT_TRANSCATION"))
        return repTransactionFilterViewController;
    if (moduleString == QLatin1String("REPORT_CASHFLOW"))
        return repCashflowFilterViewController;
    if (moduleString == QLatin1String("REPORT_BILL"))
        return repBillFilterViewController;
    return nullptr;
}

void SetDateRangeViewController_iPhone::viewDidLoad()
{
    setBarTitle(QStringLiteral("Select Date"), 100);
    installBackButton();
    ReportDateRangeList::viewDidLoad();
}

void SetDateRangeViewController_iPhone::didChooseNamedRow(const QString& name)
{
    if (RepRangeFilterScreen* filter = owner())
        filter->dateTypeString() = name;
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void SetDateRangeViewController_iPhone::didChooseCustomRow()
{
    auto* custom = new CustomDateRangeViewController_iPhone(m_session);
    custom->moduleString = moduleString;
    custom->repTransactionFilterViewController = repTransactionFilterViewController;
    custom->repCashflowFilterViewController = repCashflowFilterViewController;
    custom->repBillFilterViewController = repBillFilterViewController;
    if (NavigationController* navigation = navigationController())
        navigation->push(custom, true);
    else
        delete custom;
    tick(ReportDateRanges::customName());
    if (RepRangeFilterScreen* filter = owner())
        filter->dateTypeString() = ReportDateRanges::customName();
}
