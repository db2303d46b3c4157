/*
 * Turns two moments into whole days and delivers them to one opener picked by name. apply() tries
 * the account or category module first and falls back to the report.
 */
#include "screens/common/CustomDateRangeRules.h"

#include "store/DayMoments.h"

namespace CustomDateRangeRules {

DayRange dayRange(const QDateTime& from, const QDateTime& to)
{
    QDate first = from.date();
    QDate last = to.date();
    // Only the days are compared. From 20 March 09:00 to 5 March 18:00 becomes 5 March 00:00:00 to
    // 20 March 23:59:59, and two moments on one day give that whole day.
    if (first > last)
        std::swap(first, last);
    return {DayMoments::first(first), DayMoments::lastSecond(last)};
}

namespace {

const QString kCustom = QStringLiteral("Custom");

} // namespace

bool apply(const CustomDateRangeOpeners& openers, const QString& moduleString, const QDateTime& from, const QDateTime& to)
{
    const DayRange range = dayRange(from, to);
    DateRangeModuleOpener* module = moduleString == QLatin1String("ACCOUNT")    ? openers.iAccountViewController.get()
                                   : moduleString == QLatin1String("CATEGORY") ? openers.iCategoryViewController.get()
                                                                               : nullptr;
    // A module that is named but not set falls through, and its name then matches no report, so
    // the answer is false.
    if (module) {
        module->chooseCustomRange(range.start, range.end);
        return true;
    }
    ReportDateRangeOpener* report = openers.iReportViewController.get();
    if (!report)
        return false;
    using Report = ReportDateRangeOpener::Report;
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
    // The refresh comes last, after the range and caption are in place.
    report->reFlashTableViewData();
    return true;
}

} // namespace CustomDateRangeRules
