#include "platform/NamedMarker.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The open descriptor holding the lock, or -1 with the status why not.
int takeLock(const QString& path, NamedMarker::Status& status)
{
    if (path.isEmpty()) {
        status = NamedMarker::Status::Failed;
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    // No following of a planted link; not inherited by programs we start.
    // O_NONBLOCK: a pipe left in the marker's place must not stall the start.
    const int fd =
        ::open(native.constData(),
               O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        status = NamedMarker::Status::Failed;
        return -1;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        status = NamedMarker::Status::Failed;
        ::close(fd);
        return -1;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        status =
            errno == EWOULDBLOCK ? NamedMarker::Status::HeldByAnother : NamedMarker::Status::Failed;
        ::close(fd);
        return -1;
    }
    status = NamedMarker::Status::Taken;
    return fd;
}

} // namespace

QString NamedMarker::lockPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return {}; // never a file relative to the working folder
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

NamedMarker::Status NamedMarker::probe(const QString& folder, const QString& name)
{
    Status status = Status::Failed;
    const int fd = takeLock(lockPath(folder, name), status);
    if (fd >= 0)
        ::close(fd);
    return status;
}

NamedMarker::~NamedMarker()
{
    release();
}

NamedMarker::Status NamedMarker::acquire(const QString& folder, const QString& name)
{
    release();
    Status status = Status::Failed;
    fd_ = takeLock(lockPath(folder, name), status);
    return status;
}

void NamedMarker::release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}
