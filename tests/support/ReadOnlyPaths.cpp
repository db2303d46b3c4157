/*
 * Swaps the "open" and "unlink" calls of SQLite's default VFS for functions that fail with EACCES
 * on the chosen paths and hand everything else to the calls saved beforehand. The paths and the
 * saved calls are shared by the whole process, so only one object may live at a time.
 */
#include "ReadOnlyPaths.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readOnlyFile;
QByteArray readOnlyFolder;
sqlite3_syscall_ptr realOpen = nullptr;
sqlite3_syscall_ptr realUnlink = nullptr;

bool inReadOnlyFolder(const char* path)
{
    if (readOnlyFolder.isEmpty())
        return false;
    const QByteArray p(path);
    // Direct children only: for the folder /a/b, /a/b/c matches, but /a/b/c/d and /a/bc/d do not.
    return p.startsWith(readOnlyFolder + '/') && p.indexOf('/', readOnlyFolder.size() + 1) < 0;
}

int refusingOpen(const char* path, int flags, int mode)
{
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    struct stat st;
    const bool exists = ::stat(path, &st) == 0;
    // Files already in the folder still open, even for writing; only making a new one is refused.
    // The existence check has to precede the real open, which would create the file.
    if ((writes && QByteArray(path) == readOnlyFile) || (!exists && (flags & O_CREAT) && inReadOnlyFolder(path))) {
        errno = EACCES;
        return -1;
    }
    return reinterpret_cast<int (*)(const char*, int, int)>(realOpen)(path, flags, mode);
}

int refusingUnlink(const char* path)
{
    if (inReadOnlyFolder(path)) {
        errno = EACCES;
        return -1;
    }
    return reinterpret_cast<int (*)(const char*)>(realUnlink)(path);
}

QByteArray absolute(const QString& path)
{
    return path.isEmpty() ? QByteArray() : QFileInfo(path).absoluteFilePath().toUtf8();
}

} // namespace

ReadOnlyPaths::ReadOnlyPaths(const QString& file, const QString& folder)
{
    readOnlyFile = absolute(file);
    readOnlyFolder = absolute(folder);
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // Saved before the swap, because the replacements forward to them.
    realOpen = vfs->xGetSystemCall(vfs, "open");
    realUnlink = vfs->xGetSystemCall(vfs, "unlink");
    vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&refusingOpen));
    vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&refusingUnlink));
}

ReadOnlyPaths::~ReadOnlyPaths()
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    vfs->xSetSystemCall(vfs, "open", realOpen);
    vfs->xSetSystemCall(vfs, "unlink", realUnlink);
    readOnlyFile.clear();
    readOnlyFolder.clear();
}
