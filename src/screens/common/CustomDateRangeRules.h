#pragma once

#include <QDateTime>
#include <QString>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerOpeners.h"

// The owners a custom date range is written into; the opener sets the one
// that `moduleString` names.
struct CustomDateRangeOwners
{
    DelegatePointer<DateRangeModuleOwner> iAccountViewController;  // "ACCOUNT"
    DelegatePointer<DateRangeModuleOwner> iCategoryViewController; // "CATEGORY"
    DelegatePointer<ReportDateRangeOwner> iReportViewController;   // "REPORT_TRANSCATION", "REPORT_CASHFLOW", "REPORT_BILL"
};

namespace CustomDateRangeRules {

struct DayRange
{
    QDateTime start; // the first day at 00:00:00
    QDateTime end;   // the last day at 23:59:59
};

// Whole days from the two chosen moments; a start after the end is swapped.
DayRange dayRange(const QDateTime& from, const QDateTime& to);

// Hands the range to the owner that `moduleString` names. The account
// register and the spending page keep it as their "Custom" range (one save,
// one refresh); a report takes it with its caption and refreshes. Answers
// whether an owner took the range.
bool apply(const CustomDateRangeOwners& owners, const QString& moduleString, const QDateTime& from,
           const QDateTime& to);

} // namespace CustomDateRangeRules
