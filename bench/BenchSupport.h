#pragma once

#include <QString>
#include <QStringList>

#include <string>

class Context;

namespace BenchSupport {

// Path of the generated 100,000-transaction ledger, made on first use.
QString ledgerPath();
// Path of the same ledger with another number of top-level transactions.
QString ledgerPath(int transactions);
// Path of a second 100,000-transaction ledger over ten years, kept without
// schedules (LedgerShape::withoutSchedules), made on first use.
QString ledgerWithoutSchedulesPath();

// Opens the ledger at `path` into `context`: empty when it opened, otherwise
// the store's reason, for the benchmark's error line.
std::string openFailure(Context& context, const QString& path);

// Resident memory of this process in bytes, now and at its peak (VmHWM).
qint64 residentBytes();
// The part of it mapped in from files (code, fonts): what the system can drop
// and read again, and what no free gives back.
qint64 residentFileBytes();
qint64 peakResidentBytes();

// One run of a child program until it printed `marker` on a line of its own.
struct ChildRun
{
    bool ok = false;
    double milliseconds = 0; // from the start until the marker line
    QString output;          // what it printed
};

// Starts `program` with `arguments` and the extra `environment` entries
// ("NAME=value"), stderr discarded, and waits for it to end.
ChildRun runChild(const QString& program, const QStringList& arguments, const QStringList& environment,
                  const QString& marker);

double median(QList<double> values);

} // namespace BenchSupport
