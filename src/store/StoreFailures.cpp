/*
 * Turns SQLite result codes and the state of the folders on disk into the messages a store failure
 * is reported in. Whole extended codes are matched first, then the primary code in the low byte,
 * and last comes the caller's own text. The full-disk prefix is shared, because saysNoSpace()
 * recognises that message by its opening words alone.
 */
#include "store/StoreFailures.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

QString StoreFailures::readOnlyFile(const QString& path)
{
    return QStringLiteral("The store file is read-only: %1").arg(path);
}

QString StoreFailures::fileInPlaceOfFolder(const QString& storePath)
{
    // The nearest part of the folder's path that exists decides.
    QString folder = QFileInfo(storePath).absolutePath();
    // The root is its own parent, so a missing root would keep this loop running without the
    // isRoot() test.
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    const QFileInfo nearest(folder);
    if (!nearest.exists() || nearest.isDir())
        return QString();
    return QStringLiteral("The folder of the store cannot be made, a file stands in its place: %1")
        .arg(QDir::toNativeSeparators(nearest.absoluteFilePath()));
}

bool StoreFailures::meansNoSpace(int extendedCode)
{
    // SQLITE_IOERR_SHMSIZE is compared whole: its low byte is plain SQLITE_IOERR, which covers
    // other failures too.
    return (extendedCode & 0xff) == SQLITE_FULL || extendedCode == SQLITE_IOERR_SHMSIZE;
}

namespace {

const QString kNoSpace = QStringLiteral("The disk holding the store is full: ");

} // namespace

bool StoreFailures::saysNoSpace(const QString& message)
{
    return message.startsWith(kNoSpace);
}

QString StoreFailures::forCode(int extendedCode, const QString& path, const QString& otherwise)
{
    // Must precede the low-byte switch, where SQLITE_READONLY_DIRECTORY (1544, low byte 8) would
    // count as a read-only file.
    switch (extendedCode) {
    // The folder refuses the "-wal" and "-shm" files beside the store.
    case SQLITE_READONLY_CANTINIT:
    case SQLITE_READONLY_DIRECTORY:
    case SQLITE_CANTOPEN:
        return QStringLiteral("The folder of the store is read-only: %1").arg(path);
    default:
        break;
    }
    if (meansNoSpace(extendedCode))
        return kNoSpace + path;
    switch (extendedCode & 0xff) {
    case SQLITE_READONLY: return readOnlyFile(path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("The store is locked by another program: %1").arg(path);
    case SQLITE_NOTADB: return QStringLiteral("The file is not a Zentrova store: %1").arg(path);
    default: return otherwise.arg(path);
    }
}
