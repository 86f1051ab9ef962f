#include "platform/RuntimeFolder.h"

#include "platform/ShutdownChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Status = RuntimeFolder::Status;
using Prepared = RuntimeFolder::Prepared;

Prepared found(Status status, const QString& culprit, const struct stat* info, int error = 0)
{
    Prepared result;
    result.status = status;
    result.culprit = culprit;
    if (info)
        result.owner = info->st_uid;
    result.systemError = error;
    return result;
}

// The owner of what is at the path, looked at without following a final link.
std::optional<uid_t> ownerOf(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info.st_uid;
}

// A folder above ours that someone else could rename or replace lets them swap
// our folder for theirs between our check and our use. Each one must be a real
// directory, owned by us or by root, and writable by nobody else unless sticky.
Prepared checkAncestors(const QString& folder)
{
    QString path = QDir::cleanPath(folder);
    if (!QDir::isAbsolutePath(path))
        return found(Status::UnsafeParent, path, nullptr);
    const uid_t self = geteuid();
    while (path != QStringLiteral("/")) {
        path = QFileInfo(path).path();
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            const int error = errno;
            return found(error == ENOENT ? Status::Missing : Status::Failed, path, nullptr, error);
        }
        if (!S_ISDIR(info.st_mode) || (info.st_uid != self && info.st_uid != 0))
            return found(Status::UnsafeParent, path, &info);
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return found(Status::UnsafeParent, path, &info);
    }
    return found(Status::Usable, {}, nullptr);
}

// The folder itself, once the folders above it have passed checkAncestors().
Prepared examine(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // Looked at through a descriptor opened without following a final link,
    // so what is checked is what is there.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat there
        {
        };
        const bool exists = ::lstat(native.constData(), &there) == 0;
        switch (error) {
        case ENOENT:
            return found(Status::Missing, folder, nullptr, error);
        case ENOTDIR:
        case ELOOP:
            return found(Status::NotADirectory, folder, exists ? &there : nullptr, error);
        default:
            return found(Status::Failed, folder, exists ? &there : nullptr, error);
        }
    }
    struct stat info
    {
    };
    const bool examined = ::fstat(fd, &info) == 0;
    const int error = errno;
    ::close(fd);
    if (!examined)
        return found(Status::Failed, folder, nullptr, error);
    if (!S_ISDIR(info.st_mode))
        return found(Status::NotADirectory, folder, &info);
    if (info.st_uid != geteuid())
        return found(Status::NotOurs, folder, &info);
    if ((info.st_mode & 07777) != 0700)
        return found(Status::WrongMode, folder, &info);
    return found(Status::Usable, {}, nullptr);
}

Prepared inspect(const QString& folder)
{
    if (Prepared above = checkAncestors(folder); !above.ok())
        return above;
    return examine(folder);
}

Prepared make(const QString& folder)
{
    // Nothing is made, nor any mode set, where someone else could interfere.
    if (Prepared above = checkAncestors(folder); !above.ok())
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
        // Could not be made: the folder it would be made in is the one to name.
        const int error = errno;
        Prepared failed = found(error == ENOENT ? Status::Missing : Status::Failed,
                                QFileInfo(folder).path(), nullptr, error);
        failed.owner = ownerOf(failed.culprit);
        return failed;
    }
    return examine(folder);
}

// The folder beside the real path of its parent, so that every later use by
// name goes through the folders checkAncestors() has looked at.
std::optional<QString> resolved(const QString& folder, int& error)
{
    const QFileInfo info(folder);
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(info.path()).constData(), real)) {
        error = errno;
        return std::nullopt;
    }
    return QDir(QFile::decodeName(real)).filePath(info.fileName());
}

QString ownerText(std::optional<uid_t> owner)
{
    if (!owner)
        return QString::fromUtf8("неизвестен");
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(*owner, &entry, buffer.data(), buffer.size(), &result) == 0 && result)
        return QStringLiteral("%1 (uid %2)")
            .arg(QString::fromLocal8Bit(result->pw_name))
            .arg(*owner);
    return QStringLiteral("uid %1").arg(*owner);
}

bool isLink(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

QString RuntimeFolder::candidate(const QString& xdgRuntimeDir, uid_t uid, bool runUserIsOurs)
{
    if (!xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir + QStringLiteral("/kronlog"));
    if (runUserIsOurs)
        return QStringLiteral("/run/user/%1/kronlog").arg(uid);
    return QStringLiteral("/tmp/kronlog-%1").arg(uid);
}

QString RuntimeFolder::candidate()
{
    const uid_t self = geteuid();
    const QByteArray runUser = QByteArray("/run/user/") + QByteArray::number(self);
    struct stat info
    {
    };
    const bool ours =
        ::lstat(runUser.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == self;
    return candidate(qEnvironmentVariable("XDG_RUNTIME_DIR"), self, ours);
}

RuntimeFolder::Status RuntimeFolder::check(const QString& folder)
{
    return inspect(folder).status;
}

RuntimeFolder::Status RuntimeFolder::ensure(const QString& folder)
{
    return make(folder).status;
}

std::optional<QString> RuntimeFolder::locate()
{
    int error = 0;
    const std::optional<QString> folder = resolved(candidate(), error);
    if (!folder || check(*folder) != Status::Usable)
        return std::nullopt;
    return folder;
}

RuntimeFolder::Prepared RuntimeFolder::prepare(const QString& candidate)
{
    int error = 0;
    const std::optional<QString> folder = resolved(candidate, error);
    if (!folder) {
        // The folder it belongs in is not there (or cannot be looked at).
        const QString parent = QFileInfo(candidate).path();
        Prepared missing =
            found(error == ENOENT ? Status::Missing : Status::Failed, parent, nullptr, error);
        missing.owner = ownerOf(parent);
        missing.folder = candidate;
        return missing;
    }
    Prepared result = make(*folder);
    result.folder = *folder;
    if (result.ok() && !ShutdownChannel::fitsSocketAddress(ShutdownChannel::socketPath(*folder))) {
        result.status = Status::PathTooLong;
        result.culprit = *folder;
        result.owner = ownerOf(*folder);
    }
    return result;
}

QString RuntimeFolder::problemText(const Prepared& found)
{
    const QString owner = ownerText(found.owner);
    const QString reason = found.systemError != 0 ? qt_error_string(found.systemError) : QString();
    switch (found.status) {
    case Status::Usable:
        return {};
    case Status::NotOurs:
        return QString::fromUtf8("Папка \"%1\" принадлежит другому пользователю: %2")
            .arg(found.culprit, owner);
    case Status::NotADirectory:
        if (isLink(found.culprit))
            return QString::fromUtf8("\"%1\" — символическая ссылка, а не папка (владелец: %2)")
                .arg(found.culprit, owner);
        return QString::fromUtf8("\"%1\" — не папка (владелец: %2)").arg(found.culprit, owner);
    case Status::WrongMode:
        return QString::fromUtf8(
                   "Папка \"%1\" (владелец: %2) доступна не только владельцу: нужны права 0700")
            .arg(found.culprit, owner);
    case Status::UnsafeParent:
        return QString::fromUtf8("Папку \"%1\" могут подменить другие пользователи: папка \"%2\" "
                                 "(владелец: %3) — ссылка или открыта для записи")
            .arg(found.folder, found.culprit, owner);
    case Status::PathTooLong:
        return QString::fromUtf8("Путь к папке \"%1\" (владелец: %2) слишком длинный для сокета")
            .arg(found.culprit, owner);
    case Status::Missing:
        if (found.culprit != found.folder)
            return QString::fromUtf8("Не удалось создать папку \"%1\": нет папки \"%2\"")
                .arg(found.folder, found.culprit);
        break;
    case Status::Failed:
        break;
    }
    if (found.culprit == found.folder)
        return QString::fromUtf8("Папку \"%1\" (владелец: %2) не удалось открыть: %3")
            .arg(found.culprit, owner, reason);
    return QString::fromUtf8("Не удалось создать папку \"%1\" в \"%2\" (владелец: %3): %4")
        .arg(found.folder, found.culprit, owner, reason);
}
