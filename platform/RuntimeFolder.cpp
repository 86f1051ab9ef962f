#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder above ours that someone else could rename or replace lets them swap
// our folder for theirs between our check and our use. Each one must be a real
// directory, owned by us or by root, and writable by nobody else unless sticky.
RuntimeFolder::Status checkAncestors(const QString& folder)
{
    using Status = RuntimeFolder::Status;
    QString path = QDir::cleanPath(folder);
    if (!QDir::isAbsolutePath(path))
        return Status::UnsafeParent;
    const uid_t self = geteuid();
    while (path != QStringLiteral("/")) {
        path = QFileInfo(path).path();
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return errno == ENOENT ? Status::Missing : Status::Failed;
        if (!S_ISDIR(info.st_mode) || (info.st_uid != self && info.st_uid != 0))
            return Status::UnsafeParent;
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return Status::UnsafeParent;
    }
    return Status::Usable;
}

// The folder beside the real path of its parent, so that every later use by
// name goes through the folders checkAncestors() has looked at.
std::optional<QString> resolved(const QString& folder)
{
    const QFileInfo info(folder);
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(info.path()).constData(), real))
        return std::nullopt;
    return QDir(QFile::decodeName(real)).filePath(info.fileName());
}

} // namespace

QString RuntimeFolder::candidate(const QString& xdgRuntimeDir, uid_t uid)
{
    if (!xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir + QStringLiteral("/kronlog"));
    return QStringLiteral("/tmp/kronlog-%1").arg(uid);
}

QString RuntimeFolder::candidate()
{
    return candidate(qEnvironmentVariable("XDG_RUNTIME_DIR"), geteuid());
}

RuntimeFolder::Status RuntimeFolder::check(const QString& folder)
{
    if (const Status above = checkAncestors(folder); above != Status::Usable)
        return above;
    const QByteArray native = QFile::encodeName(folder);
    // Looked at through a descriptor opened without following a final link,
    // so what is checked is what is there.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
            return Status::Missing;
        case ENOTDIR:
        case ELOOP:
            return Status::NotADirectory;
        default:
            return Status::Failed;
        }
    }
    struct stat info
    {
    };
    const bool examined = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!examined)
        return Status::Failed;
    if (!S_ISDIR(info.st_mode))
        return Status::NotADirectory;
    if (info.st_uid != geteuid())
        return Status::NotOurs;
    if ((info.st_mode & 07777) != 0700)
        return Status::WrongMode;
    return Status::Usable;
}

RuntimeFolder::Status RuntimeFolder::ensure(const QString& folder)
{
    // Nothing is made, nor any mode set, where someone else could interfere.
    if (const Status above = checkAncestors(folder); above != Status::Usable)
        return above;
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) == 0) {
        // The umask may have taken bits away; a folder we just made is ours to
        // set, through a descriptor, so that a link put in its place meanwhile
        // is not followed.
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info
            {
            };
            if (::fstat(fd, &info) == 0 && info.st_uid == geteuid())
                ::fchmod(fd, 0700);
            ::close(fd);
        }
    } else if (errno != EEXIST) {
        return errno == ENOENT ? Status::Missing : Status::Failed;
    }
    return check(folder);
}

std::optional<QString> RuntimeFolder::locate()
{
    const std::optional<QString> folder = resolved(candidate());
    if (!folder || check(*folder) != Status::Usable)
        return std::nullopt;
    return folder;
}

std::optional<QString> RuntimeFolder::prepare()
{
    const std::optional<QString> folder = resolved(candidate());
    if (!folder || ensure(*folder) != Status::Usable)
        return std::nullopt;
    return folder;
}
