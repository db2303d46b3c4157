#include "screens/common/CustomDateRangeRules.h"

#include "model/Setting.h"
#include "screens/Session.h"
#include "screens/common/PickerAction.h"

namespace CustomDateRangeRules {

DayRange dayRange(const QDateTime& from, const QDateTime& to)
{
    QDate first = from.date();
    QDate last = to.date();
    if (first > last)
        std::swap(first, last);
    return {QDateTime(first, QTime(0, 0, 0)), QDateTime(last, QTime(23, 59, 59))};
}

namespace {

const QString kCustom = QStringLiteral("Custom");

bool applyToModule(Session& session, DateRangeModuleOwner* owner, const DayRange& range, bool account)
{
    owner->setStartDate(range.start);
    owner->setEndDate(range.end);
    if (Setting* settings = session.settings) {
        runPickerAction(session, [&] {
            if (account) {
                settings->setAccDRstring(kCustom);
                settings->setAccDRstartDate(range.start);
                settings->setAccDRendDate(range.end);
            } else {
                settings->setCateDRstring(kCustom);
                settings->setCateDRstartDate(range.start);
                settings->setCateDRendDate(range.end);
            }
        });
    }
    owner->reFlashTableViewData();
    owner->setDateDurDescByDate();
    return true;
}

} // namespace

bool apply(Session& session, const CustomDateRangeOwners& owners, const QString& moduleString, const QDateTime& from,
           const QDateTime& to)
{
    const DayRange range = dayRange(from, to);
    if (moduleString == QLatin1String("ACCOUNT") && owners.iAccountViewController.get())
        return applyToModule(session, owners.iAccountViewController.get(), range, true);
    if (moduleString == QLatin1String("CATEGORY") && owners.iCategoryViewController.get())
        return applyToModule(session, owners.iCategoryViewController.get(), range, false);
    ReportDateRangeOwner* report = owners.iReportViewController.get();
    if (!report)
        return false;
    using Report = ReportDateRangeOwner::Report;
    Report kind;
    if (moduleString == QLatin1String("REPORT_TRANSCATION"))
        kind = Report::Transactions;
    else if (moduleString == QLatin1String("REPORT_CASHFLOW"))
        kind = Report::CashFlow;
    else if (moduleString == QLatin1String("REPORT_BILL"))
        kind = Report::Bills;
    else
        return false;
    report->setReportRange(kind, range.start, range.end);
    report->setDateTypeCaption(kind, kCustom);
    report->reFlashTableViewData();
    return true;
}

} // namespace CustomDateRangeRules
