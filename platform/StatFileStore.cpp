#include "platform/StatFileStore.h"

#include "platform/HeldFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

StatFileStore::SyncFunction syncFunction = nullptr;

// A usual statistics file is read in one piece; beyond that, pieces double from here.
constexpr qsizetype FirstPiece = qsizetype{16} << 20;

int syncFile(int fd)
{
    return syncFunction ? syncFunction(fd) : ::fsync(fd);
}

using Failure = StatFileStore::Failure;

StatFileStore::Outcome failed(Failure failure, const QString& path, const QString& reason)
{
    return {failure, path, reason, {}};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

bool isLink(const QString& path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

StatFileStore::FileSnapshot snapshotFrom(const QString& path, const struct stat& info, bool link)
{
    StatFileStore::FileSnapshot snapshot;
    snapshot.path = path;
    snapshot.device = info.st_dev;
    snapshot.inode = info.st_ino;
    snapshot.size = info.st_size;
    snapshot.modified = info.st_mtim;
    snapshot.link = link;
    return snapshot;
}

// The file behind the name as it stands now; nothing when the name leads nowhere. `link`:
// whether the name is a link, already looked at by the caller.
std::optional<StatFileStore::FileSnapshot> snapshotByName(const QString& path, bool link)
{
    struct stat info = {};
    if (::stat(native(path).constData(), &info) != 0)
        return std::nullopt;
    return snapshotFrom(path, info, link);
}

bool sameState(const StatFileStore::FileSnapshot& a, const StatFileStore::FileSnapshot& b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.link == b.link;
}

// The folder of an open file, as the system knows it now; nothing when it cannot tell.
std::optional<std::string> folderOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[PATH_MAX];
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
        return std::nullopt;
    const std::string path(target, static_cast<std::size_t>(size));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    return path.substr(0, slash);
}

// Whether the new file, made by QSaveFile after it looked the name up again, is to replace
// the file we hold: the name still leads there and the new file lies in its folder.
// Nothing when the system cannot tell where the files lie.
std::optional<bool> replacesHeldFile(const QString& path, int heldFd, const struct stat& held,
                                     int newFd)
{
    struct stat now = {};
    if (::stat(native(path).constData(), &now) != 0 || now.st_dev != held.st_dev ||
        now.st_ino != held.st_ino)
        return false;
    const std::optional<std::string> heldFolder = folderOf(heldFd);
    const std::optional<std::string> newFolder = folderOf(newFd);
    if (!heldFolder || !newFolder)
        return std::nullopt;
    return *heldFolder == *newFolder;
}

// The new file belongs to whoever owned the old one, so that the logger of a user whose
// file root has saved can still write it. When we may not give it away (we are not root),
// at least its group stays, if we are in that group; otherwise it is ours, as any new file.
void keepOwner(int fd, const struct stat& old)
{
    struct stat now = {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid))
        return;
    [[maybe_unused]] const bool kept = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                                       ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A file that grants write permission to no one is read-only for everybody,
// root included, as the read-only attribute is.
bool markedReadOnly(const QString& path)
{
    struct stat info = {};
    if (::stat(native(path).constData(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A name that was a plain file when we last knew it and is a link now: someone put the link
// there, and it must not make us write wherever it points. `link`: whether the name is one now.
bool linkSwappedIn(const QString& path, const StatFileStore::FileSnapshot& known, bool link)
{
    return known.known() && known.path == path && !known.link && link;
}

void syncFolder(const QString& folder)
{
    const int directory = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}

// Reads on behind `bytes` in pieces until `complete` says yes or the file ends; the errno of
// a failed read, else 0. The file may grow meanwhile: its size only sizes the first piece.
int readUntilComplete(int fd, off_t size, const StatFileStore::Complete& complete,
                      QByteArray& bytes)
{
    qsizetype piece = size > 0 && size <= FirstPiece ? static_cast<qsizetype>(size) : FirstPiece;
    for (;;) {
        const qsizetype have = bytes.size();
        const qsizetype wanted = std::max<qsizetype>(piece - have, 1);
        bytes.resize(have + wanted);
        qsizetype got = 0;
        while (got < wanted) {
            const ssize_t n =
                ::pread(fd, bytes.data() + have + got, static_cast<std::size_t>(wanted - got),
                        static_cast<off_t>(have + got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                break;
            got += n;
        }
        bytes.resize(have + got);
        const std::string_view soFar(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (complete(soFar) || got < wanted)
            return 0;
        piece = bytes.size() * 2;
    }
}

} // namespace

StatFileStore::SyncFunction StatFileStore::setSyncFunction(SyncFunction sync)
{
    const SyncFunction old = syncFunction;
    syncFunction = sync;
    return old;
}

StatFileStore::Outcome StatFileStore::read(const QString& fileName, std::string_view signature,
                                           QByteArray& bytes, const Complete& complete)
{
    bytes.clear();
    const QFileInfo info(fileName);
    const QString path = info.absoluteFilePath();
    if (fileName.isEmpty() || !info.exists() || info.isDir())
        return failed(Failure::Missing, path, {});

    HeldFile file;
    const HeldFile::Result opened =
        file.open(path, HeldFile::Access::ReadExisting, HeldFile::Sharing::None);
    if (opened.failure == HeldFile::Failure::NotFound ||
        (opened.failure == HeldFile::Failure::NotRegular && opened.systemError == EISDIR))
        return failed(Failure::Missing, path, {}); // gone or replaced since the look
    if (!opened.ok())
        return failed(Failure::OpenFailed, path, opened.errorText);

    struct stat held = {};
    if (::fstat(file.handle(), &held) != 0)
        return failed(Failure::ReadFailed, path, qt_error_string(errno));

    // A file may be larger than the memory we can have: that is a failed read, not an end
    // of the program.
    try {
        HeldFile::Result read = file.readPrefix(bytes, static_cast<qsizetype>(signature.size()));
        if (!read.ok())
            return failed(Failure::ReadFailed, path, read.errorText);
        if (std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())) !=
            signature) {
            bytes.clear();
            return failed(Failure::NotSigned, path, {});
        }
        if (!complete) {
            read = file.readAll(bytes);
            if (!read.ok())
                return failed(Failure::ReadFailed, path, read.errorText);
        } else if (const int error =
                       readUntilComplete(file.handle(), held.st_size, complete, bytes)) {
            bytes.clear();
            return failed(Failure::ReadFailed, path, qt_error_string(error));
        }
    } catch (const std::bad_alloc&) {
        bytes = QByteArray();
        return failed(Failure::ReadFailed, path, qt_error_string(ENOMEM));
    }
    return {Failure::None, path, {}, snapshotFrom(path, held, isLink(path))};
}

StatFileStore::Outcome StatFileStore::write(const QString& fileName, std::string_view bytes,
                                            const FileSnapshot& known)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (fileName.isEmpty())
        return failed(Failure::CreateFailed, fileName, qt_error_string(ENOENT));
    const bool link = isLink(path);
    if (linkSwappedIn(path, known, link))
        return failed(Failure::CreateFailed, path, qt_error_string(ELOOP));
    // A link whose target has gone would have us create a file wherever it points now.
    if (link && !QFileInfo::exists(path))
        return failed(Failure::CreateFailed, path, qt_error_string(ENOENT));

    // Refuse a read-only or held target before anything is written, and keep
    // it held until the new file has replaced it.
    HeldFile target;
    struct stat owner = {};
    bool replacing = false;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir())
            return failed(Failure::CreateFailed, path, qt_error_string(EISDIR));
        if (markedReadOnly(path))
            return failed(Failure::CreateFailed, path, qt_error_string(EACCES));
        const HeldFile::Result held =
            target.open(path, HeldFile::Access::ReadWriteExisting, HeldFile::Sharing::None);
        if (!held.ok() && held.failure != HeldFile::Failure::NotFound)
            return failed(Failure::CreateFailed, path, held.errorText);
        replacing = held.ok() && ::fstat(target.handle(), &owner) == 0;
    }

    // The old file stays whole until the new one is complete. Unbuffered, so
    // that a short write shows in the count: a buffered flush at commit() has
    // been seen to drop the tail of the file without reporting it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(Failure::CreateFailed, path, file.errorString());
    const int made = file.handle();
    if (replacing) {
        // QSaveFile looks the name up again: had it been swapped for a link since we took
        // the file, we would replace a file we do not hold and give it our file's owner.
        const std::optional<bool> same = replacesHeldFile(path, target.handle(), owner, made);
        if (same.has_value() && !*same) {
            file.cancelWriting();
            return failed(Failure::CreateFailed, path, HeldFile::refusedText());
        }
        if (same.has_value())
            keepOwner(made, owner);
    }
    const auto size = static_cast<qint64>(bytes.size());
    errno = 0;
    if (file.write(bytes.data(), size) != size) {
        const int error = errno;
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                               : error != 0                         ? qt_error_string(error)
                                                                    : qt_error_string(EIO);
        file.cancelWriting();
        return failed(Failure::WriteFailed, path, reason);
    }
    // commit() syncs but ignores the outcome, and on a network file system or over a quota
    // the write may fail only here: the cut file would then replace the whole one.
    if (syncFile(made) != 0) {
        const int error = errno;
        // These say the file system cannot sync at all; the checked writes stand.
        if (error != EINVAL && error != ENOSYS && error != ENOTSUP) {
            file.cancelWriting();
            return failed(Failure::WriteFailed, path, qt_error_string(error));
        }
    }
    struct stat written = {};
    const bool stated = ::fstat(made, &written) == 0;
    if (!file.commit())
        return failed(Failure::WriteFailed, path, file.errorString());
    // The rename survives a power cut only once its folder is synced; the save itself has
    // succeeded either way.
    syncFolder(info.absolutePath());
    FileSnapshot snapshot;
    if (stated)
        snapshot = snapshotFrom(path, written, isLink(path));
    return {Failure::None, path, {}, snapshot};
}

StatFileStore::DiskState StatFileStore::diskState(const QString& fileName,
                                                  const FileSnapshot& known)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (!known.known() || known.path != path)
        return DiskState::Unchanged;
    // The name is looked at once, for the swap and for the snapshot alike.
    const bool link = isLink(path);
    if (linkSwappedIn(path, known, link))
        return DiskState::LinkSwapped;
    // A file that is gone holds nothing a write could lose.
    const std::optional<FileSnapshot> now = snapshotByName(path, link);
    return !now || sameState(*now, known) ? DiskState::Unchanged : DiskState::Changed;
}
