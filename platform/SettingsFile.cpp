#include "platform/SettingsFile.h"

#include "platform/FileDescriptor.h"
#include "platform/SettingsFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Settings are a few lines; anything far larger is not a settings file of ours.
constexpr off_t MostToTakeOver = 1 << 20;

int openNoLink(const QString& path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The content of a former settings file of ours, or nothing.
std::optional<QByteArray> formerContent(const QString& path)
{
    const FileDescriptor former(openNoLink(path, O_RDONLY | O_NONBLOCK));
    struct stat info
    {
    };
    if (former.get() < 0 || ::fstat(former.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || info.st_size > MostToTakeOver)
        return std::nullopt;
    QByteArray content(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < content.size()) {
        const ssize_t n =
            ::read(former.get(), content.data() + got, static_cast<size_t>(content.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        got += n;
    }
    return content;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype put = 0;
    while (put < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + put, static_cast<size_t>(bytes.size() - put));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        put += n;
    }
    return ::fsync(fd) == 0;
}

void takeOver(int fd, const QString& formerPath)
{
    const std::optional<QByteArray> content = formerContent(formerPath);
    if (!content)
        return;
    if (!writeAll(fd, *content)) {
        // Half a copy would be read as settings; the former file keeps them.
        (void)!::ftruncate(fd, 0);
        return;
    }
    ::unlink(QFile::encodeName(formerPath).constData());
    // Only when nothing else of the Kronlog programs is kept there.
    ::rmdir(QFile::encodeName(QFileInfo(formerPath).path()).constData());
}

} // namespace

QString SettingsFile::path(const QString& settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("Ledgerix.conf"));
}

QString SettingsFile::path()
{
    return path(SettingsFolder::path());
}

QString SettingsFile::formerPath(const QString& settingsFolder)
{
    return QDir(QFileInfo(settingsFolder).path()).filePath(QStringLiteral("Kronlog/Ledgerix.conf"));
}

void SettingsFile::prepare(const QString& settingsFolder)
{
    const QString file = path(settingsFolder);
    const FileDescriptor made(openNoLink(file, O_RDWR | O_CREAT | O_EXCL, 0600));
    if (made.get() >= 0) {
        // The umask may have taken away what we need to write it later.
        ::fchmod(made.get(), 0600);
        takeOver(made.get(), formerPath(settingsFolder));
        return;
    }
    if (errno != EEXIST)
        return;
    const FileDescriptor existing(openNoLink(file, O_RDONLY | O_NONBLOCK));
    struct stat info
    {
    };
    if (existing.get() >= 0 && ::fstat(existing.get(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0600)
        ::fchmod(existing.get(), 0600);
}
