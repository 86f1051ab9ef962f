#include "platform/HeldFile.h"

#include "platform/FileMessages.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

HeldFile::Result failed(HeldFile::Failure failure, int error)
{
    return {failure, error, qt_error_string(error)};
}

void closeFile(int fd)
{
    // Linux frees the descriptor even when close() is interrupted: never retry.
    ::close(fd);
}

HeldFile::Result notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return failed(HeldFile::Failure::NotRegular, EISDIR);
    return {HeldFile::Failure::NotRegular, 0, HeldFile::notRegularText()};
}

} // namespace

HeldFile::HeldFile() = default;

HeldFile::~HeldFile()
{
    release();
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_))
{}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

QString HeldFile::refusedText()
{
    return FileMessages::held();
}

QString HeldFile::notRegularText()
{
    return FileMessages::notRegular();
}

HeldFile::Result HeldFile::open(const QString& path, Access access, Sharing sharing)
{
    release();
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty())
        return failed(Failure::NotFound, ENOENT);

    // Opening a device can act on it (a serial line resets what hangs on it), so anything
    // but a file is refused unopened. fstat below catches a swap made after this look.
    // Where links are never followed, a link is what is looked at.
    struct stat info = {};
    const bool looked = access == Access::ReadExistingNoLink
                            ? ::lstat(native.constData(), &info) == 0
                            : ::stat(native.constData(), &info) == 0;
    if (looked && !S_ISREG(info.st_mode))
        return notRegular(info.st_mode);

    // O_NONBLOCK: opening a pipe must not wait for a writer; dropped again below.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    mode_t mode = 0666;
    switch (access) {
    case Access::ReadExisting:
        flags |= O_RDONLY;
        break;
    case Access::ReadWriteExisting:
        flags |= O_RDWR;
        break;
    case Access::ReadExistingNoLink:
        flags |= O_RDONLY | O_NOFOLLOW;
        break;
    case Access::ReadCreatePrivate:
        // A planted link must not make us create a file wherever it points.
        flags |= O_RDONLY | O_CREAT | O_NOFOLLOW;
        mode = 0600;
        break;
    }

    int fd = -1;
    do {
        fd = ::open(native.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(Failure::NotFound, error);
        if (error == EISDIR)
            return failed(Failure::NotRegular, error);
        return failed(Failure::OpenFailed, error);
    }

    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        closeFile(fd);
        return failed(Failure::OpenFailed, error);
    }
    if (!S_ISREG(info.st_mode)) {
        closeFile(fd);
        return notRegular(info.st_mode);
    }
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) < 0) {
        const int error = errno;
        closeFile(fd);
        return failed(Failure::OpenFailed, error);
    }

    const int operation = (sharing == Sharing::None ? LOCK_EX : LOCK_SH) | LOCK_NB;
    int locked = -1;
    do {
        locked = ::flock(fd, operation);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        closeFile(fd);
        if (error == EWOULDBLOCK)
            return {Failure::Refused, error, refusedText()};
        return failed(Failure::LockFailed, error);
    }

    fd_ = fd;
    path_ = path;
    return {};
}

void HeldFile::release()
{
    if (fd_ >= 0)
        closeFile(fd_);
    fd_ = -1;
    path_.clear();
}

HeldFile::Result HeldFile::readAll(QByteArray& bytes) const
{
    bytes.clear();
    if (fd_ < 0)
        return failed(Failure::ReadFailed, EBADF);
    struct stat info = {};
    if (::fstat(fd_, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<qsizetype>(info.st_size));
    // Read on to the end even if the file has grown since fstat.
    return readUpTo(bytes, -1);
}

HeldFile::Result HeldFile::readPrefix(QByteArray& bytes, qsizetype maxBytes) const
{
    bytes.clear();
    if (fd_ < 0)
        return failed(Failure::ReadFailed, EBADF);
    // Sized by the bound, never by the file: a huge file costs no more.
    bytes.reserve(maxBytes);
    return readUpTo(bytes, maxBytes);
}

HeldFile::Result HeldFile::readUpTo(QByteArray& bytes, qsizetype maxBytes) const
{
    // pread from 0: the whole file whatever was read before.
    char buffer[65536];
    off_t offset = 0;
    Result result;
    for (;;) {
        size_t wanted = sizeof buffer;
        if (maxBytes >= 0)
            wanted = std::min(wanted, static_cast<size_t>(maxBytes - bytes.size()));
        if (wanted == 0)
            break;
        const ssize_t got = ::pread(fd_, buffer, wanted, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result = failed(Failure::ReadFailed, errno);
            bytes.clear();
            break;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(got));
        offset += got;
    }
    // The bytes may be a password: no copy is left behind on the stack.
    explicit_bzero(buffer, sizeof buffer);
    return result;
}
