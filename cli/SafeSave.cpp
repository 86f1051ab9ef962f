#include "cli/SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

std::string Named(const QString& path, const QString& why)
{
    return u"'%1': %2"_s.arg(path, why).toStdString();
}

// The new name in the folder survives a crash only once the folder itself is synced.
void SyncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// An exclusive lock on the file to be replaced, held until it is replaced: a file that another
// program holds (the logger writing its statistics) is not pulled from under it, or its
// later writes would go to a file no longer in the folder.
class TargetLock
{
public:
    // Nothing to lock for an empty `path`.
    explicit TargetLock(const QString& path)
        : fd_(path.isEmpty() ? -1
                             : ::open(QFile::encodeName(path).constData(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        int locked = -1;
        do {
            locked = fd_ >= 0 ? ::flock(fd_, LOCK_EX | LOCK_NB) : 0;
        } while (locked != 0 && errno == EINTR);
        refused_ = locked != 0 && errno == EWOULDBLOCK;
    }
    ~TargetLock()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TargetLock(const TargetLock&) = delete;
    TargetLock& operator=(const TargetLock&) = delete;

    bool refused() const { return refused_; }

    // The new file belongs to whoever owned the old one, so that a user's file that root
    // replaced stays the user's; when we may not give it away, at least its group stays.
    void giveOwnerTo(int newFd) const
    {
        struct stat old = {};
        struct stat now = {};
        if (fd_ < 0 || ::fstat(fd_, &old) != 0 || ::fstat(newFd, &now) != 0 ||
            (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) {
            return;
        }
        [[maybe_unused]] const bool kept = ::fchown(newFd, old.st_uid, old.st_gid) == 0 ||
                                           ::fchown(newFd, static_cast<uid_t>(-1), old.st_gid) == 0;
    }

private:
    int fd_ = -1;
    bool refused_ = false;
};

} // namespace

std::string SaveWholeFile(const QString& path, std::string_view bytes, bool replace)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        if (!replace) {
            return Named(path, u"exists; --force replaces it"_s);
        }
        if (target.isSymLink()) {
            return Named(path, u"is a link; it is not replaced"_s);
        }
        if (!target.isFile()) {
            return Named(path, u"is not a file"_s);
        }
        // Root may write anything; a file nobody may write is still left alone.
        const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!target.isWritable() || !(target.permissions() & writeBits)) {
            return Named(path, u"is read-only"_s);
        }
    }

    // Unbuffered, so that a failed write shows at once and with the system's reason.
    const TargetLock lock(target.exists() ? path : QString());
    if (lock.refused()) {
        return Named(path, u"is in use by another program; it is not replaced"_s);
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Named(path, file.errorString());
    }
    lock.giveOwnerTo(static_cast<int>(file.handle()));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const qint64 count =
            file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (count <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return Named(path, why);
        }
        written += static_cast<std::size_t>(count);
    }
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Named(path, why.isEmpty() ? u"cannot be synced to disk"_s : why);
    }
    if (!file.commit()) {
        return Named(path, file.errorString());
    }
    SyncFolder(path);
    return {};
}
