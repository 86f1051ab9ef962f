#pragma once

#include <sys/resource.h>

// A full disk, made by a file size limit: files may grow to `bytes` while the object lives,
// and a write beyond fails with EFBIG (SIGXFSZ is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ = {};
    void (*handler_)(int) = nullptr;
};
