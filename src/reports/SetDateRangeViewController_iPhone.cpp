/*
 * Hands the range chosen on the phone to one of three filter screens. `moduleString` selects which
 * opener property is in play, and setting the opener, writing a name and moving to the custom
 * screen all depend on it, so it has to be set before the others. A named row writes and pops,
 * while the custom row pushes a further screen and leaves this one beneath it.
 */
#include "reports/SetDateRangeViewController_iPhone.h"

#include <memory>

#include "kit/NavigationController.h"
#include "kit/NavigationPush.h"
#include "reports/CustomDateRangeViewController_iPhone.h"
#include "reports/ReportDateRanges.h"
#include "reports/ReportRangeOpener.h"

SetDateRangeViewController_iPhone::SetDateRangeViewController_iPhone(Session& session, QObject* parent)
    : ReportDateRangeList(session, PickerDevice::Phone, 42, parent)
{
}

void SetDateRangeViewController_iPhone::setOpener(ReportRangeOpener* opener)
{
    if (DelegatePointer<ReportRangeOpener>* property = openerProperty())
        *property = opener;
}

// Returns the address of the member rather than its value, so that `setOpener` can write through
// it and `opener` can read through it. For an unknown module both do nothing, and a named row then
// only pops.
DelegatePointer<ReportRangeOpener>* SetDateRangeViewController_iPhone::openerProperty()
{
    if (moduleString == QLatin1String("REPORT_TRANSCATION"))
        return &repTransactionFilterViewController;
    if (moduleString == QLatin1String("REPORT_CASHFLOW"))
        return &repCashflowFilterViewController;
    if (moduleString == QLatin1String("REPORT_BILL"))
        return &repBillFilterViewController;
    return nullptr;
}

ReportRangeOpener* SetDateRangeViewController_iPhone::opener()
{
    DelegatePointer<ReportRangeOpener>* property = openerProperty();
    return property ? property->get() : nullptr;
}

void SetDateRangeViewController_iPhone::viewDidLoad()
{
    setBarTitle(QStringLiteral("Select Date"), 100);
    installBackButton();
    ReportDateRangeList::viewDidLoad();
}

void SetDateRangeViewController_iPhone::didChooseNamedRow(const QString& name)
{
    if (ReportRangeOpener* filter = opener())
        filter->setRangeName(name);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void SetDateRangeViewController_iPhone::didChooseCustomRow()
{
    auto custom = std::make_unique<CustomDateRangeViewController_iPhone>(m_session);
    custom->moduleString = moduleString;
    // All three openers are copied along with the module, so the custom screen can make the same
    // choice by itself. This has to come before the push, which moves `custom` away and leaves it
    // empty.
    custom->repTransactionFilterViewController = repTransactionFilterViewController;
    custom->repCashflowFilterViewController = repCashflowFilterViewController;
    custom->repBillFilterViewController = repBillFilterViewController;
    pushOrDiscard(navigationController(), std::move(custom));
    tick(ReportDateRanges::customName());
    if (ReportRangeOpener* filter = opener())
        filter->setRangeName(ReportDateRanges::customName());
}
