#pragma once

#include "reports/ReportTarget.h"

struct BudgetReportModel;

namespace BudgetReport {

// Writes "ZentrovaReport_Budget.pdf": the header with the two totals, then a
// block per shown period with its band, figures, count line and, when asked
// for, its rows.
ReportOutput draw(const BudgetReportModel& model, const ReportTarget& target);

} // namespace BudgetReport
