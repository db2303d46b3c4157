#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The date of the newest transaction in the store a backup archive holds: a
// person who is asked whether to restore an upload reads it, to tell their
// own backup from another's. The store is read from a copy, never restored.
namespace BackupNewestDate {

// Copies the archive's store, the entry named `storeName` with ".p" (and its
// "-wal"), into `folder`, each at most `mostBytes`, reads the newest
// transaction's date and removes the copy.
// None when the archive holds no store that can be read; an invalid date
// when its store holds no transaction.
std::optional<QDateTime> read(const QString& archivePath, const QString& storeName, const QString& folder,
                              qint64 mostBytes);

} // namespace BackupNewestDate
