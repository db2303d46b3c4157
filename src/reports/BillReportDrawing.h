#pragma once

#include "reports/ReportTarget.h"

struct BillReportModel;

namespace BillReport {

// Writes "ZentrovaReport_Bill.pdf": the title, the state grouping's summary,
// then the groups of 40-point rows with their state images.
ReportOutput draw(const BillReportModel& model, const ReportTarget& target);

} // namespace BillReport
