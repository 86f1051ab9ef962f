#pragma once

#include <QByteArray>
#include <QString>

// A file opened and held with a share mode, the way the program shares its
// files with the logger and with other copies of itself.
//
// Share modes are advisory flock locks on the open file: "no sharing" takes
// LOCK_EX|LOCK_NB, "others may read" takes LOCK_SH|LOCK_NB. They bind every
// process that asks for a lock (the logger, another editor); a program that
// opens the file without asking is not stopped. The lock is never waited for:
// when another process holds a conflicting one, open() reports Refused.
// The kernel drops the lock when the file is released or the process dies.
//
// Only regular files are held: a folder, a pipe or a device is refused before
// it is opened, so a pipe cannot block the caller and a device is not acted on
// (one swapped in meanwhile is still refused before anything is read). The descriptor
// is close-on-exec, so a program started meanwhile does not keep the lock.
class HeldFile
{
public:
    enum class Access
    {
        ReadExisting,      // reading; the file must exist
        ReadWriteExisting, // reading and writing; the file must exist (never created)
        ReadCreatePrivate, // reading; created owner-only when missing; never through a link
        ReadExistingNoLink // reading; the file must exist; never through a link
    };

    enum class Sharing
    {
        None,         // LOCK_EX: no other holder at all
        OthersMayRead // LOCK_SH: others may hold it to read too
    };

    enum class Failure
    {
        None,
        NotFound,   // no such file, or a folder on the way is missing
        NotRegular, // a folder, a pipe, a device
        OpenFailed, // the system refused to open it (access denied, read-only file system, ...)
        Refused,    // another process holds it with a share mode that excludes ours
        LockFailed, // the lock could not be asked for at all
        ReadFailed, // only from readAll()
    };

    struct Result
    {
        Failure failure = Failure::None;
        int systemError = 0; // errno of the failing call, 0 when none
        QString errorText;   // the system's text, or a clear text of ours; empty on success
        bool ok() const { return failure == Failure::None; }
    };

    HeldFile();
    ~HeldFile(); // releases
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Opens and locks; on failure nothing is held. An open file is released first.
    Result open(const QString& path, Access access, Sharing sharing);
    // Closes the file, which drops the lock. Harmless when nothing is held.
    void release();

    bool isHeld() const { return fd_ >= 0; }
    int handle() const { return fd_; } // -1 when nothing is held
    QString path() const { return path_; }

    // The whole content, read from the start to the end of the file.
    Result readAll(QByteArray& bytes) const;
    // At most maxBytes from the start of the file, whatever its size.
    Result readPrefix(QByteArray& bytes, qsizetype maxBytes) const;

    // The texts of ours for a refused lock and for a pipe or a device (FileMessages').
    static QString refusedText();
    static QString notRegularText();

private:
    Result readUpTo(QByteArray& bytes, qsizetype maxBytes) const; // maxBytes < 0: no bound

    int fd_ = -1;
    QString path_;
};
