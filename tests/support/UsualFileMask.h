#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// Files made while it lives get the usual mode 0644 (mask 022), whatever the
// mask the tests were started with, so that a file a test expects to be the
// user's alone is not so by chance.
class UsualFileMask
{
public:
    UsualFileMask() : m_before(::umask(022)) {}
    ~UsualFileMask() { ::umask(m_before); }
    UsualFileMask(const UsualFileMask&) = delete;
    UsualFileMask& operator=(const UsualFileMask&) = delete;

    // The permission bits of the file at `path`; -1 when there is none.
    static int modeOf(const QString& path)
    {
        struct stat status{};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
    }

private:
    mode_t m_before;
};
