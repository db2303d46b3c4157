#include "services/BackupArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <minizip/zip.h>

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

// Adds the file at `path` under `entryName`; false when it cannot be read whole.
bool addEntry(zipFile archive, const QString& path, const QString& entryName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const zip_fileinfo info = entryInfo(QFileInfo(path).lastModified());
    const QByteArray name = entryName.toUtf8();
    // Large files get the 64-bit extra field; small ones stay readable by any unzip.
    const int zip64 = file.size() >= 0xffffffffLL ? 1 : 0;
    if (zipOpenNewFileInZip64(archive, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, zip64) != ZIP_OK)
        return false;
    bool ok = true;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 read; ok && (read = file.read(chunk.data(), kChunk)) != 0;)
        ok = read > 0 && zipWriteInFileInZip(archive, chunk.constData(), unsigned(read)) == ZIP_OK;
    return zipCloseFileInZip(archive) == ZIP_OK && ok;
}

} // namespace

QString BackupArchive::archivePath(const Context& context)
{
    return QFileInfo(context.path()).dir().filePath(QString::fromLatin1(kArchiveName));
}

QString BackupArchive::scratchFolder(const QString& documentsFolder)
{
    return QDir(documentsFolder).filePath(QString::fromLatin1(kScratchFolder));
}

bool BackupArchive::rebuild(Context& context, QString* error)
{
    const QFileInfo store(context.path());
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
    if (!scratch.isReady())
        return fail(QStringLiteral("The scratch folder cannot be made: %1").arg(scratch.path()));
    QFile::remove(snapshot);
    QFile::remove(partial);

    StoreError storeError;
    if (!context.backUpTo(snapshot, &storeError))
        return fail(storeError.message);

    // The store's own files are what the snapshot stands for; the old store
    // kept by a restore is no part of the data, and would double each archive.
    const QString storeName = store.fileName();
    const QStringList skipped = QStringList{QString::fromLatin1(kArchiveName), storeName,
                                            storeName + QStringLiteral("-wal"), storeName + QStringLiteral("-shm"),
                                            storeName + QStringLiteral(".lock")}
                                + StoreSwap::ownFileNames(storeName);
    const QFileInfoList files = documents.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);

    zipFile archive = zipOpen64(QFile::encodeName(partial).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return fail(QStringLiteral("The archive cannot be created: %1").arg(partial));
    const QString suffix = QString::fromLatin1(kEntrySuffix);
    bool ok = addEntry(archive, snapshot, storeName + suffix);
    // A file that cannot be read (gone since the listing) is left out; the rest still make a backup.
    for (const QFileInfo& file : files) {
        if (!skipped.contains(file.fileName()))
            addEntry(archive, file.filePath(), file.fileName() + suffix);
    }
    ok = zipClose(archive, nullptr) == ZIP_OK && ok;
    if (!ok)
        return fail(QStringLiteral("The archive cannot be written: %1").arg(partial));
    QFile::remove(snapshot);
    const QString path = documents.filePath(QString::fromLatin1(kArchiveName));
    // rename(2) replaces the old archive in one step; QFile::rename would not.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("The archive cannot be put in place: %1").arg(path));
    return true;
}
