#pragma once

#include <QDateTime>
#include <QString>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerOpeners.h"

// The screens a custom date range is written into: the one that opens the
// range screen sets the property that `moduleString` names.
struct CustomDateRangeOpeners
{
    DelegatePointer<DateRangeModuleOpener> iAccountViewController;  // "ACCOUNT"
    DelegatePointer<DateRangeModuleOpener> iCategoryViewController; // "CATEGORY"
    DelegatePointer<ReportDateRangeOpener> iReportViewController;   // "REPORT_TRANSCATION", "REPORT_CASHFLOW", "REPORT_BILL"
};

namespace CustomDateRangeRules {

struct DayRange
{
    QDateTime start; // the first day at 00:00:00
    QDateTime end;   // the last day at 23:59:59
};

// Whole days from the two chosen moments; a start after the end is swapped.
DayRange dayRange(const QDateTime& from, const QDateTime& to);

// Hands the range to the opener that `moduleString` names. The account
// register and the spending page keep it as their "Custom" range (one save,
// one refresh); a report takes it with its caption and refreshes. Answers
// whether an opener took the range.
bool apply(const CustomDateRangeOpeners& openers, const QString& moduleString, const QDateTime& from,
           const QDateTime& to);

} // namespace CustomDateRangeRules
