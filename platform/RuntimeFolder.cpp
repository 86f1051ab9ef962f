#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) == 0) {
        // The umask may have taken bits away; a folder we just made is ours to set.
        ::chmod(native.constData(), 0700);
    } else if (errno != EEXIST) {
        return errno == ENOENT ? Status::Missing : Status::Failed;
    }
    return check(folder);
}

std::optional<QString> RuntimeFolder::locate()
{
    const QString folder = candidate();
    if (check(folder) != Status::Usable)
        return std::nullopt;
    return folder;
}

std::optional<QString> RuntimeFolder::prepare()
{
    const QString folder = candidate();
    if (ensure(folder) != Status::Usable)
        return std::nullopt;
    return folder;
}
