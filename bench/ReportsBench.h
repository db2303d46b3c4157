#pragma once

// The child side of BM_BudgetReportPeakInAFreshProcess: keeps this fresh
// process to its first `cores` cores (as taskset would; the report has as
// many page writers, up to four), opens the ledger at `path`, draws the
// budget report of every budget with history and transactions as the report
// screens do, and prints its time, its pages, its writers and the peak
// resident memory of the whole process. Returns the process's exit code.
int measureBudgetReportInThisProcess(int cores, const char* path);
