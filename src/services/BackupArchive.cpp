#include "services/BackupArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <mutex>
#include <minizip/zip.h>
#include <sqlite3.h>

#include "services/ScratchFolder.h"
#include "services/StoreSwap.h"
#include "store/Context.h"

namespace {

constexpr qint64 kChunk = 1 << 16;

zip_fileinfo entryInfo(const QDateTime& modified)
{
    zip_fileinfo info{};
    const QDate day = modified.date();
    const QTime time = modified.time();
    info.tmz_date.tm_year = uInt(day.year());
    info.tmz_date.tm_mon = uInt(day.month() - 1);
    info.tmz_date.tm_mday = uInt(day.day());
    info.tmz_date.tm_hour = uInt(time.hour());
    info.tmz_date.tm_min = uInt(time.minute());
    info.tmz_date.tm_sec = uInt(time.second());
    return info;
}

enum class Entry { Added, Unreadable, NotWritten };

// Adds the file at `path` under `entryName`, as long as `goOn` says so.
Entry addEntry(zipFile archive, const QString& path, const QString& entryName, const std::function<bool()>& goOn)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Entry::Unreadable;
    const zip_fileinfo info = entryInfo(QFileInfo(path).lastModified());
    const QByteArray name = entryName.toUtf8();
    // Large files get the 64-bit extra field; small ones stay readable by any unzip.
    const int zip64 = file.size() >= 0xffffffffLL ? 1 : 0;
    if (zipOpenNewFileInZip64(archive, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        return Entry::NotWritten;
    bool written = true;
    bool read = true;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 count; written && read && goOn() && (count = file.read(chunk.data(), kChunk)) != 0;) {
        read = count > 0;
        written = !read || zipWriteInFileInZip(archive, chunk.constData(), unsigned(count)) == ZIP_OK;
    }
    written = zipCloseFileInZip(archive) == ZIP_OK && written;
    return !written ? Entry::NotWritten : read ? Entry::Added : Entry::Unreadable;
}

// An empty file at `path` that only its owner may read and write, so that
// what is written into it never shows to anyone else.
bool makePrivateFile(const QString& path)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The store at `storePath`, as last saved, copied through a read-only
// connection of its own into the private file at `copyPath`.
bool copySavedStore(const QString& storePath, const QString& copyPath, QString* error)
{
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(storePath).constData(), &source,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
                  == SQLITE_OK
              && sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &copy,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                     == SQLITE_OK;
    if (ok) {
        sqlite3_busy_timeout(source, 5000);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok && error) {
        sqlite3* failed = copy && sqlite3_errcode(copy) != SQLITE_OK ? copy : source;
        *error = QStringLiteral("The store cannot be copied: %1")
                     .arg(failed ? QString::fromUtf8(sqlite3_errmsg(failed)) : storePath);
    }
    sqlite3_close(copy);
    sqlite3_close(source);
    return ok;
}

using Snapshot = std::function<bool(const QString& path, QString* error)>;

// Serialised per process: the scratch names are fixed, and one build at a
// time is all a folder needs.
std::mutex buildMutex;

bool build(const QString& storePath, const Snapshot& snapshotStore, QString* error,
           const BackupArchive::Cancelled& cancelled)
{
    const std::lock_guard serialised(buildMutex);
    const QFileInfo store(storePath);
    const QDir documents = store.dir();
    const ScratchFolder scratch(documents.path());
    const QString snapshot = scratch.filePath(QStringLiteral("store-snapshot"));
    const QString partial = scratch.filePath(QStringLiteral("archive-partial"));
    const auto fail = [&](const QString& reason) {
        QFile::remove(snapshot);
        QFile::remove(partial);
        if (error)
            *error = reason;
        return false;
    };
    const auto goOn = [&cancelled] { return !cancelled || !cancelled(); };
    if (!scratch.isReady())
        return fail(QStringLiteral("The scratch folder cannot be made: %1").arg(scratch.path()));
    if (!makePrivateFile(snapshot) || !makePrivateFile(partial))
        return fail(QStringLiteral("The archive's files cannot be made in %1").arg(scratch.path()));

    QString snapshotError;
    if (!snapshotStore(snapshot, &snapshotError))
        return fail(snapshotError);

    // The store's own files are what the snapshot stands for; the old store
    // kept by a restore is no part of the data, and would double each archive.
    const QString storeName = store.fileName();
    const QStringList skipped = QStringList{QString::fromLatin1(BackupArchive::kArchiveName), storeName,
                                            storeName + QStringLiteral("-wal"), storeName + QStringLiteral("-shm"),
                                            storeName + QStringLiteral(".lock")}
                                + StoreSwap::ownFileNames(storeName);
    const QFileInfoList files = documents.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);

    // Over the private file made above, which keeps its mode.
    zipFile archive = zipOpen64(QFile::encodeName(partial).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return fail(QStringLiteral("The archive cannot be created: %1").arg(partial));
    const QString suffix = QString::fromLatin1(BackupArchive::kEntrySuffix);
    bool ok = addEntry(archive, snapshot, storeName + suffix, goOn) == Entry::Added;
    // A file that cannot be read (gone since the listing) is left out and the
    // rest still make a backup; one that cannot be written (a full disk) fails it.
    for (const QFileInfo& file : files) {
        if (ok && !skipped.contains(file.fileName()))
            ok = addEntry(archive, file.filePath(), file.fileName() + suffix, goOn) != Entry::NotWritten;
    }
    ok = zipClose(archive, nullptr) == ZIP_OK && ok && goOn();
    if (!ok)
        return fail(goOn() ? QStringLiteral("The archive cannot be written: %1").arg(partial)
                           : QStringLiteral("The archive was not finished."));
    QFile::remove(snapshot);
    const QString path = documents.filePath(QString::fromLatin1(BackupArchive::kArchiveName));
    // rename(2) replaces the old archive in one step; QFile::rename would not.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("The archive cannot be put in place: %1").arg(path));
    return true;
}

} // namespace

QString BackupArchive::archivePath(const Context& context)
{
    return archivePath(context.path());
}

QString BackupArchive::archivePath(const QString& storePath)
{
    return QFileInfo(storePath).dir().filePath(QString::fromLatin1(kArchiveName));
}

bool BackupArchive::rebuild(Context& context, QString* error)
{
    const auto snapshot = [&context](const QString& path, QString* failure) {
        StoreError storeError;
        if (context.backUpTo(path, &storeError))
            return true;
        *failure = storeError.message;
        return false;
    };
    return build(context.path(), snapshot, error, {});
}

bool BackupArchive::rebuild(const QString& storePath, QString* error, const Cancelled& cancelled)
{
    const auto snapshot = [&storePath](const QString& path, QString* failure) {
        return copySavedStore(storePath, path, failure);
    };
    return build(storePath, snapshot, error, cancelled);
}
