#pragma once

// Makes every write SQLite sends to a file fail as on a full disk (ENOSPC),
// through SQLite's own "write" system calls, while it lives. Files can still
// be created, as on a disk with inodes left and no blocks.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
