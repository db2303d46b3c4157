#pragma once

#include <QString>

#include "reports/ReportTarget.h"

struct TransactionReportModel;

namespace TransactionReport {

// Writes "ZentrovaReport_Transaction.pdf" into the target's documents folder:
// the header, the four totals and the count, then each group with its
// column headings, rows and total. `dateRangeText` is the line under the
// header (none when empty).
ReportOutput draw(const TransactionReportModel& model, const QString& dateRangeText, const ReportTarget& target);

} // namespace TransactionReport
