#include "platform/PrivateFolder.h"

#include "platform/FileDescriptor.h"
#include "platform/UserAccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

using Problem = PrivateFolder::Problem;
using Outcome = PrivateFolder::Outcome;

// Enough to look at a folder and to name things in it; needs no read right.
constexpr int LookFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t WritableByOthers = S_IWGRP | S_IWOTH;

Outcome failed(Problem problem, const QString& folder, const QString& culprit, int error = 0,
               const struct stat* info = nullptr)
{
    Outcome outcome;
    outcome.problem = problem;
    outcome.folder = folder;
    outcome.culprit = culprit;
    outcome.systemError = error;
    if (info) {
        outcome.owner = info->st_uid;
        outcome.mode = info->st_mode & 07777;
    }
    return outcome;
}

// Why `name` in the folder `parent` did not open as a folder.
Outcome notOpened(int parent, const QByteArray& name, int error, const QString& folder,
                  const QString& path)
{
    struct stat info
    {
    };
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        const int looked = errno;
        return failed(looked == ENOENT ? Problem::Missing : Problem::CannotOpen, folder, path,
                      looked);
    }
    if (S_ISLNK(info.st_mode))
        return failed(Problem::Link, folder, path, 0, &info);
    if (!S_ISDIR(info.st_mode))
        return failed(Problem::NotAFolder, folder, path, 0, &info);
    return failed(Problem::CannotOpen, folder, path, error, &info);
}

// A folder we have just made: the umask may have taken bits away that we need. Set through a
// descriptor, so that a link put in its place meanwhile is not followed.
void makePrivate(int parent, const QByteArray& name)
{
    const FileDescriptor made(
        ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info
    {
    };
    if (made.get() >= 0 && ::fstat(made.get(), &info) == 0 && info.st_uid == ::geteuid())
        ::fchmod(made.get(), 0700);
}

// The path with every folder above it that exists put through realpath(); the missing ones
// are kept as named.
std::optional<QString> resolved(const QString& folder, Outcome& refusal)
{
    QString above = QFileInfo(folder).path();
    QStringList missing{QFileInfo(folder).fileName()};
    struct stat info
    {
    };
    while (::lstat(QFile::encodeName(above).constData(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT || above == QStringLiteral("/")) {
            refusal = failed(Problem::CannotOpen, folder, above, error);
            return std::nullopt;
        }
        missing.prepend(QFileInfo(above).fileName());
        above = QFileInfo(above).path();
    }
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(above).constData(), real)) {
        const int error = errno;
        refusal = failed(error == ENOENT ? Problem::Missing : Problem::CannotOpen, folder, above,
                         error, &info);
        return std::nullopt;
    }
    return QDir::cleanPath(QFile::decodeName(real) + u'/' + missing.join(u'/'));
}

// Nobody else may rename or replace what is in a folder above ours. A home that its group
// may write is common where every user has a group of their own (umask 002), so above ours
// only a folder that anyone may write counts as open.
Problem judgeAbove(const struct stat& info)
{
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return Problem::NotOurs;
    if ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0)
        return Problem::OpenToOthers;
    return Problem::None;
}

Problem judgeFolder(const struct stat& info)
{
    if (info.st_uid != ::geteuid())
        return Problem::NotOurs;
    if ((info.st_mode & WritableByOthers) != 0)
        return Problem::OpenToOthers;
    return Problem::None;
}

Outcome walk(const QString& asked, bool create)
{
    const QString clean = QDir::cleanPath(asked);
    if (!QDir::isAbsolutePath(clean) || clean == QStringLiteral("/"))
        return failed(Problem::CannotOpen, clean, clean, EINVAL);
    Outcome refusal;
    const std::optional<QString> real = resolved(clean, refusal);
    if (!real)
        return refusal;
    const QString& folder = *real;

    QString path = QStringLiteral("/");
    FileDescriptor at(::open("/", LookFlags));
    const QStringList names = folder.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0;; ++i) {
        struct stat info
        {
        };
        if (at.get() < 0 || ::fstat(at.get(), &info) != 0)
            return failed(Problem::CannotOpen, folder, path, errno);
        const bool last = i == names.size();
        if (const Problem found = last ? judgeFolder(info) : judgeAbove(info);
            found != Problem::None)
            return failed(found, folder, path, 0, &info);
        if (last)
            break;

        const QByteArray name = QFile::encodeName(names[i]);
        const QString next = QDir::cleanPath(path + u'/' + names[i]);
        FileDescriptor opened(::openat(at.get(), name.constData(), LookFlags));
        if (opened.get() < 0 && errno == ENOENT && create) {
            if (::mkdirat(at.get(), name.constData(), 0700) == 0)
                makePrivate(at.get(), name);
            else if (errno != EEXIST)
                return failed(Problem::CannotMake, folder, path, errno, &info);
            opened = FileDescriptor(::openat(at.get(), name.constData(), LookFlags));
        }
        if (opened.get() < 0)
            return notOpened(at.get(), name, errno, folder, next);
        at = std::move(opened);
        path = next;
    }
    Outcome usable;
    usable.problem = Problem::None;
    usable.folder = folder;
    return usable;
}

QString ownerText(const std::optional<uid_t>& owner)
{
    return owner ? UserAccount::describe(*owner) : QString::fromUtf8("неизвестен");
}

QString modeText(mode_t mode)
{
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

// What is wrong with the folder above ours that is at fault.
QString aboveText(const Outcome& found)
{
    const QString owner = ownerText(found.owner);
    const QString swappable =
        QString::fromUtf8("Папку \"%1\" могут подменить другие пользователи: ").arg(found.folder);
    switch (found.problem) {
    case Problem::NotOurs:
        return swappable + QString::fromUtf8("папка \"%1\" над ней принадлежит пользователю %2")
                               .arg(found.culprit, owner);
    case Problem::OpenToOthers:
        return swappable + QString::fromUtf8("папка \"%1\" над ней (владелец: %2) открыта для "
                                             "записи всем (права %3)")
                               .arg(found.culprit, owner, modeText(found.mode));
    case Problem::Link:
        return swappable + QString::fromUtf8("\"%1\" над ней — символическая ссылка (владелец: %2)")
                               .arg(found.culprit, owner);
    case Problem::NotAFolder:
        return QString::fromUtf8("Не удалось создать папку \"%1\": \"%2\" — не папка "
                                 "(владелец: %3)")
            .arg(found.folder, found.culprit, owner);
    case Problem::Missing:
        return QString::fromUtf8("Нет папки \"%1\": нет папки \"%2\"")
            .arg(found.folder, found.culprit);
    case Problem::CannotMake:
        return QString::fromUtf8("Не удалось создать папку \"%1\" в \"%2\" (владелец: %3): %4")
            .arg(found.folder, found.culprit, owner, qt_error_string(found.systemError));
    case Problem::CannotOpen:
    case Problem::None:
        break;
    }
    return QString::fromUtf8("Папку \"%1\" не удалось открыть: \"%2\" (владелец: %3): %4")
        .arg(found.folder, found.culprit, owner, qt_error_string(found.systemError));
}

} // namespace

PrivateFolder::Outcome PrivateFolder::make(const QString& folder)
{
    return walk(folder, true);
}

PrivateFolder::Outcome PrivateFolder::check(const QString& folder)
{
    return walk(folder, false);
}

QString PrivateFolder::Outcome::reason() const
{
    if (ok())
        return {};
    if (culprit != folder)
        return aboveText(*this);
    const QString who = ownerText(owner);
    switch (problem) {
    case Problem::NotOurs:
        return QString::fromUtf8("Папка \"%1\" принадлежит другому пользователю: %2")
            .arg(folder, who);
    case Problem::OpenToOthers:
        return QString::fromUtf8("Папка \"%1\" (владелец: %2) открыта для записи другим "
                                 "пользователям (права %3)")
            .arg(folder, who, modeText(mode));
    case Problem::Link:
        return QString::fromUtf8("\"%1\" — символическая ссылка, а не папка (владелец: %2)")
            .arg(folder, who);
    case Problem::NotAFolder:
        return QString::fromUtf8("\"%1\" — не папка (владелец: %2)").arg(folder, who);
    case Problem::Missing:
        return QString::fromUtf8("Нет папки \"%1\"").arg(folder);
    case Problem::CannotMake:
    case Problem::CannotOpen:
    case Problem::None:
        break;
    }
    return QString::fromUtf8("Папку \"%1\" (владелец: %2) не удалось открыть: %3")
        .arg(folder, who, qt_error_string(systemError));
}
