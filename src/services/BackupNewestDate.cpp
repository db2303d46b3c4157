/*
 * Finds the newest transaction date in a backup archive by unpacking the store, and its journal if
 * present, into a folder and asking SQLite for the maximum. Control runs one way: list the
 * entries, check what they declare, copy them out, measure the schema, query, then delete the
 * copies whatever the result. One Stop, made at the start, is passed through the listing, copying
 * and query, so a single deadline covers them together. The helpers reuse Found as a status: Date
 * from a listing or copy step only means the next step may go on.
 */
#include "services/BackupNewestDate.h"

#include <QDir>
#include <QFile>

#include <minizip/unzip.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "services/ArchiveEntry.h"
#include "services/SchemaText.h"

namespace {

using Newest = BackupNewestDate::Newest;
using Found = Newest::Found;
using Clock = std::chrono::steady_clock;

// What stops the reading: the caller's request or the end of its time.
struct Stop
{
    // Held by reference: the caller's Bounds must outlive the reading.
    const BackupNewestDate::Bounds& bounds;
    Clock::time_point end;

    // The clock is asked first, so the caller's function is not called once the time is up.
    bool operator()() const { return Clock::now() >= end || bounds.stop(); }
};

// The headers of the store's entry and of its journal's, when there is one.
struct Located
{
    ArchiveEntry entry;
    // Lets copyEntry return to this entry after the listing has moved past it.
    unz64_file_pos at{};
};
struct StoreEntries
{
    std::optional<Located> store;
    std::optional<Located> wal;
};

// Finds both entries in one pass over the archive's list, stopped when asked.
Found findEntries(unzFile archive, const QByteArray& storeEntry, const QByteArray& walEntry, const Stop& stop,
                  StoreEntries* found)
{
    int rc = unzGoToFirstFile(archive);
    for (; rc == UNZ_OK && !(found->store && found->wal); rc = unzGoToNextFile(archive)) {
        if (stop())
            return Found::NotRead;
        Located entry;
        if (!entry.entry.readCurrent(archive) || unzGetFilePos64(archive, &entry.at) != UNZ_OK)
            return Found::NoStore;
        // Of several entries with the same name, the first is kept.
        if (entry.entry.name == storeEntry && !found->store)
            found->store = entry;
        else if (entry.entry.name == walEntry && !found->wal)
            found->wal = entry;
    }
    // The end of the list is the normal end when there is no journal; UNZ_OK means both were found
    // with entries still to come.
    if (rc != UNZ_OK && rc != UNZ_END_OF_LIST_OF_FILE)
        return Found::NoStore;
    return found->store ? Found::Date : Found::NoStore;
}

// An entry the restore would take as it declares itself.
bool restorable(const ArchiveEntry& entry)
{
    return entry.hasPlainName() && !entry.isSpecial() && !entry.isEncrypted() && entry.sizeKnown
           && !entry.keepsSizeInZip64();
}

// Copies `entry` to `path`, a file only the user may read.
Found copyEntry(unzFile archive, const Located& located, const QString& path, const Stop& stop)
{
    const ArchiveEntry& entry = located.entry;
    unz64_file_pos at = located.at;
    if (unzGoToFilePos64(archive, &at) != UNZ_OK)
        return Found::NoStore;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Found::NotRead;
    const ArchiveEntry::Copy copied = entry.copyCurrent(
        archive, [&out](const char* data, qint64 length) { return out.write(data, length) == length; }, stop);
    // QFile buffers its writes, so a full disk may show only here, after each write seemed to
    // succeed.
    const bool flushed = out.flush();
    // A stop or a failed write says nothing about the archive, so it gives NotRead; the other
    // failures count as NoStore.
    switch (copied) {
    case ArchiveEntry::Copy::Whole:
        return flushed ? Found::Date : Found::NotRead;
    case ArchiveEntry::Copy::Stopped:
    case ArchiveEntry::Copy::WriteFailed:
        return Found::NotRead;
    default:
        return Found::NoStore;
    }
}

Newest newestIn(const QString& storePath, const Stop& stop)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(storePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Declared before the statement's owner, so it is destroyed after it: sqlite3_close refuses
    // while a statement is open.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        return {Found::NoStore, {}};
    // Asks `stop` about every 1000 virtual machine steps; a 1 makes the running statement end with
    // SQLITE_INTERRUPT.
    sqlite3_progress_handler(
        raw, 1000, [](void* asked) -> int { return (*static_cast<const Stop*>(asked))() ? 1 : 0; },
        const_cast<Stop*>(&stop));
    sqlite3_exec(raw, "PRAGMA trusted_schema = OFF; PRAGMA query_only = ON;", nullptr, nullptr, nullptr);
    // The program's own table, never a view of the same name.
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'Transaction'), "
                      "(SELECT max(\"dateTime\") FROM \"Transaction\" WHERE typeof(\"dateTime\") = 'integer')";
    // Without a table or view of that name the prepare itself fails, which ends as NoStore below.
    const int prepared = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(statement, sqlite3_finalize);
    const int stepped = prepared == SQLITE_OK ? sqlite3_step(statement) : prepared;
    // A short query can finish between two calls of the handler, so the deadline is checked again;
    // a late answer is dropped.
    if (stepped == SQLITE_INTERRUPT || stop())
        return {Found::NotRead, {}};
    if (stepped != SQLITE_ROW || sqlite3_column_int(statement, 0) != 1)
        return {Found::NoStore, {}};
    // max() over no rows is NULL, so a table whose dates are all of another type than integer also
    // counts as having no transactions.
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL)
        return {Found::NoTransactions, {}};
    return {Found::Date, QDateTime::fromSecsSinceEpoch(sqlite3_column_int64(statement, 1))};
}

Newest readCopies(unzFile archive, const QString& storeName, const QString& store, const QString& wal,
                  const BackupNewestDate::Bounds& bounds, const Stop& stop)
{
    StoreEntries entries;
    const Found listed = findEntries(archive, storeName.toUtf8() + ".p", storeName.toUtf8() + "-wal.p", stop, &entries);
    if (listed != Found::Date)
        return {listed, {}};
    // An unfit journal rejects the store too: read without it, the store could show an older date.
    if (!restorable(entries.store->entry) || (entries.wal && !restorable(entries.wal->entry)))
        return {Found::NoStore, {}};
    // What the copy would take, as declared, before a byte of it is written.
    const quint64 most = quint64(std::max<qint64>(0, bounds.room >= 0 ? std::min(bounds.mostBytes, bounds.room)
                                                                          : bounds.mostBytes));
    const quint64 storeBytes = entries.store->entry.declared;
    const quint64 walBytes = entries.wal ? entries.wal->entry.declared : 0;
    // Subtracting avoids a sum that could wrap, and the first test keeps the difference from going
    // below zero. With most 100, store 70 and journal 40, 40 > 30 gives NotRead.
    if (storeBytes > most || walBytes > most - storeBytes)
        return {Found::NotRead, {}};
    if (const Found copied = copyEntry(archive, *entries.store, store, stop); copied != Found::Date)
        return {copied, {}};
    // A store without its journal is read as it is.
    if (entries.wal) {
        if (const Found copied = copyEntry(archive, *entries.wal, wal, stop); copied != Found::Date)
            return {copied, {}};
    }
    const std::optional<qint64> schema = SchemaText::bytesOf(store, bounds.mostSchemaBytes);
    if (!schema)
        return {Found::NoStore, {}};
    if (*schema > bounds.mostSchemaBytes)
        return {Found::NotRead, {}};
    return newestIn(store, stop);
}

} // namespace

Newest BackupNewestDate::read(const QString& archivePath, const QString& storeName, const QString& folder,
                              const Bounds& bounds)
{
    const Stop stop{bounds, Clock::now() + bounds.time};
    const QString store = QDir(folder).filePath(QStringLiteral("newest-date.sqlite"));
    // SQLite finds a journal only under the store's own file name plus "-wal".
    const QString wal = store + QStringLiteral("-wal");
    Newest newest{Found::NoStore, {}};
    if (unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData())) {
        newest = readCopies(archive, storeName, store, wal, bounds, stop);
        unzClose(archive);
    }
    // Runs once readCopies has closed the connection; the "-shm" is one SQLite may create itself.
    // The names are fixed, so two readings must not share a folder at once.
    for (const QString& made : {store, wal, store + QStringLiteral("-shm")})
        QFile::remove(made);
    return newest;
}
