#pragma once

#include <QString>

#include "reports/ReportTarget.h"

struct CashFlowReportModel;

namespace CashFlowReport {

// Writes "ZentrovaReport_CashFlow.pdf": the header, then each section in
// bands of at most five columns, "Total" last, each band with its category
// rows and a total row.
ReportOutput draw(const CashFlowReportModel& model, const QString& dateRangeText, const ReportTarget& target);

} // namespace CashFlowReport
