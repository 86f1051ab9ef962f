#pragma once

#include <QString>
#include <ctime>
#include <sys/types.h>

// A file as it stood at one moment: what it is (device, inode), how it stood (size,
// modification time to the nanosecond) and whether its name was a link.
struct FileSnapshot
{
    QString path; // absolute; empty: nothing is known
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified = {};
    bool link = false;
    bool known() const { return !path.isEmpty(); }
};
