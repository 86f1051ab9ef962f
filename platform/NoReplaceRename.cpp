#include "platform/NoReplaceRename.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

// link() never replaces its target either.
int linkThenUnlink(const QByteArray& from, const QByteArray& to)
{
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

int underFolderLock(const QByteArray& from, const QByteArray& to, const QString& folder)
{
    const int directory =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return errno;
    int locked = -1;
    do {
        locked = ::flock(directory, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    int result = 0;
    struct stat info = {};
    if (locked != 0)
        result = errno;
    else if (::lstat(to.constData(), &info) == 0)
        result = EEXIST;
    else if (errno != ENOENT)
        result = errno;
    else if (::rename(from.constData(), to.constData()) != 0)
        result = errno;
    ::close(directory); // drops the lock
    return result;
}

// The file system offers no such rename, or no links at all.
bool renameUnsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

bool linkUnsupported(int error)
{
    return error == EPERM || error == ENOTSUP || error == ENOSYS;
}

} // namespace

int NoReplaceRename::rename(const QString& from, const QString& to, Method method)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (method == Method::Best) {
        const int renamed = renameNoReplace(source, target);
        if (!renameUnsupported(renamed))
            return renamed;
        method = Method::Link;
    }
    if (method == Method::Link) {
        const int linked = linkThenUnlink(source, target);
        if (!linkUnsupported(linked))
            return linked;
    }
    return underFolderLock(source, target, QFileInfo(to).absolutePath());
}
