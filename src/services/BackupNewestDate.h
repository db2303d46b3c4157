#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// The date of the newest transaction in the store a backup archive holds: a
// person who is asked whether to restore an upload reads it, to tell their
// own backup from another's. It is read before the person is asked, from
// anyone's upload, so it costs little whatever the archive holds: the
// store's entries are checked by what they declare before a byte is
// written, the copy is bounded in bytes and in time, the schema's size is
// measured before SQLite reads it, and the reading stops when asked. The
// store is read from a copy, never restored.
namespace BackupNewestDate {

struct Bounds
{
    // The store and its journal together, as their entries declare them.
    qint64 mostBytes = 0;
    // The room the disk has for the copy (-1: unknown).
    qint64 room = -1;
    qint64 mostSchemaBytes = 0;
    std::chrono::milliseconds time{0};
    // Asked as the reading goes: true ends it.
    std::function<bool()> stop = [] { return false; };
};

struct Newest
{
    enum class Found {
        Date,           // `date` is the newest transaction's
        NoTransactions, // the store holds none
        NoStore,        // the archive holds no store that can be read
        NotRead         // not within the bounds, or stopped: the restore's own checks decide
    };
    Found found = Found::NotRead;
    QDateTime date;
};

// Copies the archive's store, the entry named `storeName` with ".p" (and its
// "-wal"), into `folder`, reads the newest transaction's date and removes
// the copy.
Newest read(const QString& archivePath, const QString& storeName, const QString& folder, const Bounds& bounds);

} // namespace BackupNewestDate
