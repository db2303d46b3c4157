/*
 * Runs the custom date picker as a pushed phone screen that is left with a back button. back()
 * finds the filter screen that moduleString names, hands it the chosen days and then pops this
 * screen.
 */
#include "reports/CustomDateRangeViewController_iPhone.h"

#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "reports/ReportRangeOpener.h"

CustomDateRangeViewController_iPhone::CustomDateRangeViewController_iPhone(Session& session, QObject* parent)
    : CustomDateRangeViewController(session, PickerDevice::Phone, parent)
{
}

void CustomDateRangeViewController_iPhone::viewDidLoad()
{
    CustomDateRangeViewController::viewDidLoad();
    // Set after the base class's own setup, so that these navigation settings have the last word.
    navigationItem()->setRightBarButton(nullptr);
    navigationItem()->setHidesBackButton(false);
    installBackButton();
}

void CustomDateRangeViewController_iPhone::back()
{
    ReportRangeOpener* opener = nullptr;
    if (moduleString == QLatin1String("REPORT_TRANSCATION"))
        opener = repTransactionFilterViewController;
    else if (moduleString == QLatin1String("REPORT_CASHFLOW"))
        opener = repCashflowFilterViewController;
    else if (moduleString == QLatin1String("REPORT_BILL"))
        opener = repBillFilterViewController;
    // With another moduleString or no filter screen set, no range is applied, but the screen still
    // closes.
    if (opener) {
        const CustomDateRangeRules::DayRange range = CustomDateRangeRules::dayRange(fromDate, toDate);
        opener->setCustomRange(range.start, range.end);
    }
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
