#pragma once

// The child side of BM_ExportPeakInAFreshProcess: opens the ledger at `path`
// in this fresh process, exports all of it in `format` (an
// EmailExportForm::Format) and prints the peak resident memory. Returns the
// process's exit code.
int measureExportInThisProcess(int format, const char* path);
