#include "platform/JournalFile.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<JournalFile::SyncFunction> syncFunction{nullptr};

int syncData(int fd)
{
    const JournalFile::SyncFunction sync = syncFunction.load();
    return sync ? sync(fd) : ::fdatasync(fd);
}

// At most one sync a second.
constexpr std::chrono::seconds SyncInterval{1};

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Writes all of `bytes`, going on after a short write; 0 or the errno.
int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int closeKeepingError(int fd, int error)
{
    ::close(fd);
    return error;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

JournalFile::SyncFunction JournalFile::setSyncFunction(SyncFunction sync)
{
    return syncFunction.exchange(sync);
}

std::unique_ptr<JournalFile> JournalFile::create(const QString& path, std::string_view bytes,
                                                 int& error)
{
    const int folder =
        ::open(native(folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        error = errno;
        return nullptr;
    }
    QByteArray temporary = native(path) + ".XXXXXX";
    // mkostemp makes the file with mode 0600.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = closeKeepingError(folder, errno);
        return nullptr;
    }
    error = writeAll(fd, bytes);
    if (error == 0 && ::rename(temporary.constData(), native(path).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        ::close(folder);
        return nullptr;
    }
    return std::unique_ptr<JournalFile>(
        new JournalFile(path, fd, folder, static_cast<off_t>(bytes.size())));
}

JournalFile::JournalFile(const QString& path, int fd, int folderFd, off_t size)
    : path_(path), fd_(fd), folderFd_(folderFd), size_(size)
{
    syncer_ = std::thread([this] { syncLoop(); });
}

JournalFile::~JournalFile()
{
    stop(true);
    ::close(fd_);
    ::close(folderFd_);
}

void JournalFile::stop(bool flush)
{
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        flushOnStop_ = flush;
    }
    wake_.notify_one();
    syncer_.join();
}

void JournalFile::syncLoop()
{
    bool folderSynced = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return dirty_ || stopping_; });
        if (!dirty_ || (stopping_ && !flushOnStop_))
            return;
        dirty_ = false;
        lock.unlock();
        int error = syncData(fd_) == 0 ? 0 : errno;
        if (error == 0 && !folderSynced) {
            folderSynced = true;
            if (::fsync(folderFd_) != 0)
                error = errno;
        }
        lock.lock();
        if (error != 0 && syncError_ == 0)
            syncError_ = error;
        if (stopping_)
            continue; // the last appends, if any came meanwhile; then out
        // The next sync no sooner than a second after this one, unless the file is closing.
        wake_.wait_for(lock, SyncInterval, [this] { return stopping_; });
    }
}

int JournalFile::append(std::string_view bytes)
{
    {
        const std::lock_guard lock(mutex_);
        if (syncError_ != 0)
            return syncError_;
    }
    if (const int error = writeAll(fd_, bytes); error != 0) {
        // What did go out would stand before every later record: take it back.
        if (::ftruncate(fd_, size_) == 0)
            ::lseek(fd_, size_, SEEK_SET);
        return error;
    }
    size_ += static_cast<off_t>(bytes.size());
    {
        const std::lock_guard lock(mutex_);
        dirty_ = true;
    }
    wake_.notify_one();
    return 0;
}

int JournalFile::remove()
{
    stop(false);
    return ::unlink(native(path_).constData()) == 0 ? 0 : errno;
}

std::optional<QByteArray> JournalFile::read(const QString& path, int& error)
{
    // Not blocking, so that a pipe planted in its place is refused instead of waited on.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        error = closeKeepingError(fd, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = closeKeepingError(fd, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return std::nullopt;
    }
    QByteArray bytes;
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = closeKeepingError(fd, errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(piece, static_cast<qsizetype>(got));
    }
    ::close(fd);
    error = 0;
    return bytes;
}

std::optional<QString> JournalFile::moveAside(const QString& path, int& error)
{
    for (int n = 1; n < 1000; ++n) {
        const QString aside =
            n == 1 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.%1").arg(n);
        // Never over what is there: an older journal put aside stays.
        if (::renameat2(AT_FDCWD, native(path).constData(), AT_FDCWD, native(aside).constData(),
                        RENAME_NOREPLACE) == 0) {
            error = 0;
            return aside;
        }
        if (errno != EEXIST) {
            error = errno;
            return std::nullopt;
        }
    }
    error = EEXIST;
    return std::nullopt;
}
