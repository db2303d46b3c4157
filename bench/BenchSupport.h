#pragma once

#include <QString>

namespace BenchSupport {

// Path of the generated 100,000-transaction ledger, made on first use.
QString ledgerPath();

// Resident memory of this process in bytes.
qint64 residentBytes();

} // namespace BenchSupport
