#pragma once

#include <QString>
#include <sys/types.h>

// Another process that holds a file locked with flock, as the logger or a second editor does,
// until the object is destroyed.
class LockHolder
{
public:
    enum class Mode
    {
        Shared,   // LOCK_SH: a reader
        Exclusive // LOCK_EX: no sharing
    };

    LockHolder(const QString& path, Mode mode);
    ~LockHolder(); // kills the holder, which drops the lock
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holding() const { return holding_; } // the child has the lock

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};
