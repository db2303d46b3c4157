#include "reports/CustomDateRangeViewController_iPhone.h"

#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "reports/RepBillFilterViewController.h"
#include "reports/RepCashflowFilterViewController.h"
#include "reports/RepTransactionFilterViewController.h"

CustomDateRangeViewController_iPhone::CustomDateRangeViewController_iPhone(Session& session, QObject* parent)
    : CustomDateRangeViewController(session, PickerDevice::Phone, parent)
{
}

void CustomDateRangeViewController_iPhone::viewDidLoad()
{
    CustomDateRangeViewController::viewDidLoad();
    navigationItem()->setRightBarButton(nullptr);
    navigationItem()->setHidesBackButton(false);
    installBackButton();
}

void CustomDateRangeViewController_iPhone::back()
{
    RepRangeFilterScreen* owner = nullptr;
    if (moduleString == QLatin1String("REPORT_TRANSCATION"))
        owner = repTransactionFilterViewController;
    else if (moduleString == QLatin1String("REPORT_CASHFLOW"))
        owner = repCashflowFilterViewController;
    else if (moduleString == QLatin1String("REPORT_BILL"))
        owner = repBillFilterViewController;
    if (owner) {
        const CustomDateRangeRules::DayRange range = CustomDateRangeRules::dayRange(fromDate, toDate);
        owner->startDate = range.start;
        owner->endDate = range.end;
    }
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
