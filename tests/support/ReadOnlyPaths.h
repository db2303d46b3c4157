#pragma once

#include <QByteArray>
#include <QString>

// Makes SQLite see a file or a folder as read-only, as an ordinary user would
// when the permission bits say so. Tests run as root, which ignores those bits,
// so this swaps SQLite's own "open" and "unlink" system calls for ones that
// refuse: opening `file` for writing, and creating or removing files in
// `folder`. Either may be empty. The calls are given back on destruction.
class ReadOnlyPaths
{
public:
    ReadOnlyPaths(const QString& file, const QString& folder);
    ~ReadOnlyPaths();
    ReadOnlyPaths(const ReadOnlyPaths&) = delete;
    ReadOnlyPaths& operator=(const ReadOnlyPaths&) = delete;
};
