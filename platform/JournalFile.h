#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

// One journal file, appended to as the edits happen. Every append is written at once, in one
// write(2), so that a crash of the program loses nothing. A thread of the file's own makes the
// appends durable (fdatasync) at most once a second, so that a power cut loses at most about
// the last second and an edit never waits on the disk for more than its write.
//
// Errors are the errno of the step that failed.
class JournalFile
{
public:
    // Makes `path` a journal holding `bytes`, in place of any journal there: written to a new
    // file beside it (mode 0600) and then renamed, so the old one stays whole until the new
    // one is. Nothing on failure, with `error` set.
    static std::unique_ptr<JournalFile> create(const QString& path, std::string_view bytes,
                                               int& error);

    // The journal's bytes, or nothing with `error` set. A link, a folder or anything but a
    // regular file is refused (ELOOP, EISDIR, EINVAL) without waiting on it.
    static std::optional<QByteArray> read(const QString& path, int& error);

    // Puts a journal that cannot be used aside as "<path>.bad" (".bad.2" and on when that is
    // taken); returns the new path, or nothing with `error` set.
    static std::optional<QString> moveAside(const QString& path, int& error);

    // The appends still waiting are made durable first; the file stays.
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Appends one record. A write that fails part-way is cut off again, so the file still
    // ends with a whole record; a sync that failed since the last append fails this one.
    int append(std::string_view bytes);

    // Deletes the file; nothing of it is made durable any more.
    int remove();

    QString path() const { return path_; }

    // The call that makes the appends durable; a test puts a failing one in its place.
    using SyncFunction = int (*)(int fd);
    static SyncFunction setSyncFunction(SyncFunction sync); // nullptr: the system's

private:
    JournalFile(const QString& path, int fd, int folderFd, off_t size);
    void syncLoop();
    // Stops the thread; `flush`: after making what waits durable.
    void stop(bool flush);

    QString path_;
    int fd_;
    int folderFd_; // its name is made durable with the first sync
    off_t size_;   // of the whole records written

    std::mutex mutex_;
    std::condition_variable wake_;
    bool dirty_ = true; // the new file and its name
    bool stopping_ = false;
    bool flushOnStop_ = true;
    int syncError_ = 0;
    std::thread syncer_;
};
