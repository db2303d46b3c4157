/*
 * Duplicates the store's files before opening the copy, and saves each action's changes together.
 */
#include "LedgerCopy.h"

#include <QFile>

#include "BenchSupport.h"
#include "store/UnitOfWork.h"

bool LedgerCopy::open()
{
    const QString source = BenchSupport::ledgerPath();
    const QString target = dir.filePath(QStringLiteral("ledger.sqlite"));
    if (!QFile::copy(source, target))
        return false;
    // Committed changes may still sit only in the write-ahead log, so it has to travel with the
    // main file.
    const QString wal = source + QStringLiteral("-wal");
    if (QFile::exists(wal) && !QFile::copy(wal, target + QStringLiteral("-wal")))
        return false;
    return context.open(target);
}

bool LedgerCopy::perform(const std::function<void()>& action)
{
    UnitOfWork work(context);
    action();
    return work.save();
}
