#include "FullDisk.h"

#include <cerrno>
#include <iterator>
#include <sqlite3.h>
#include <sys/types.h>

namespace {

constexpr const char* kWriteCalls[] = {"write", "pwrite", "pwrite64", "fallocate"};
sqlite3_syscall_ptr realCalls[std::size(kWriteCalls)] = {};

long noSpace()
{
    errno = ENOSPC;
    return -1;
}

ssize_t fullWrite(int, const void*, size_t) { return noSpace(); }
ssize_t fullPwrite(int, const void*, size_t, off_t) { return noSpace(); }
int fullFallocate(int, off_t, off_t) { return int(noSpace()); }

// The cases follow the order of kWriteCalls, so both must change together: 1 and 2, "pwrite" and
// "pwrite64", share fullPwrite because they take the same parameters.
sqlite3_syscall_ptr replacement(int index)
{
    switch (index) {
    case 0: return reinterpret_cast<sqlite3_syscall_ptr>(&fullWrite);
    case 3: return reinterpret_cast<sqlite3_syscall_ptr>(&fullFallocate);
    default: return reinterpret_cast<sqlite3_syscall_ptr>(&fullPwrite);
    }
}

} // namespace

FullDisk::FullDisk()
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    for (size_t i = 0; i < std::size(kWriteCalls); ++i) {
        realCalls[i] = vfs->xGetSystemCall(vfs, kWriteCalls[i]);
        // Null means this SQLite has no such call; it is skipped here and again in the destructor.
        if (realCalls[i])
            vfs->xSetSystemCall(vfs, kWriteCalls[i], replacement(int(i)));
    }
}

FullDisk::~FullDisk()
{
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    for (size_t i = 0; i < std::size(kWriteCalls); ++i)
        if (realCalls[i])
            vfs->xSetSystemCall(vfs, kWriteCalls[i], realCalls[i]);
}
