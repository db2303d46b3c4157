#pragma once

#include <sys/resource.h>

// Makes every write past `bytes` into any file of this process fail (EFBIG),
// as a disk that fills up halfway through a file would, while it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
};
