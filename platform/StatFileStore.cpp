#include "platform/StatFileStore.h"

#include "platform/FileDescriptor.h"
#include "platform/HeldFile.h"
#include "platform/NoReplaceRename.h"
#include "statfile/ListFileFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

StatFileStore::SyncFunction syncFunction = nullptr;

// A usual statistics file is read in one piece; beyond that, pieces double from here.
constexpr qsizetype FirstPiece = qsizetype{16} << 20;

using Complete = std::function<bool(std::string_view bytesSoFar)>;

int syncFile(int fd)
{
    return syncFunction ? syncFunction(fd) : ::fsync(fd);
}

FileOutcome failed(FileFailure failure, const QString& path, int systemError,
                   const QString& detail = {})
{
    return {failure, path, systemError, detail, {}};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool isLink(const QString& path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

FileSnapshot snapshotFrom(const QString& path, const struct stat& info, bool link)
{
    FileSnapshot snapshot;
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
std::optional<FileSnapshot> snapshotByName(const QString& path, bool link)
{
    struct stat info = {};
    if (::stat(native(path).constData(), &info) != 0)
        return std::nullopt;
    return snapshotFrom(path, info, link);
}

bool sameState(const FileSnapshot& a, const FileSnapshot& b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.link == b.link;
}

// ---- reading ----

enum class Work
{
    Reading,
    Writing
};

// A file that could not be held, as a read or a write tells it.
FileOutcome notHeld(const QString& path, const HeldFile::Result& held, Work work)
{
    const int error = held.systemError;
    switch (held.failure) {
    case HeldFile::Failure::NotFound:
        return failed(FileFailure::Missing, path, error);
    case HeldFile::Failure::NotRegular:
        return failed(FileFailure::NotRegular, path, error);
    case HeldFile::Failure::Refused:
        return failed(FileFailure::Held, path, error);
    default:
        if (work == Work::Reading)
            return failed(FileFailure::CannotOpen, path, error, held.errorText);
        if (error == EACCES || error == EPERM || error == EROFS)
            return failed(FileFailure::ReadOnly, path, error);
        return failed(FileFailure::CannotCreate, path, error);
    }
}

// Any file the system lets us read, a pipe or a device too; a folder is refused.
FileOutcome openStream(const QString& path, int& fd)
{
    const QByteArray name = native(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return failed(FileFailure::NotRegular, path, EISDIR);
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(FileFailure::Missing, path, error);
        return failed(error == EISDIR ? FileFailure::NotRegular : FileFailure::CannotOpen, path,
                      error);
    }
    return {};
}

// Appends up to `count` bytes; fewer only at the end of the file. 0, or the errno of the read.
int readMore(int fd, qsizetype count, QByteArray& bytes, qsizetype& got)
{
    const qsizetype have = bytes.size();
    bytes.resize(have + count);
    got = 0;
    while (got < count) {
        const ssize_t n =
            ::read(fd, bytes.data() + have + got, static_cast<std::size_t>(count - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        got += n;
    }
    bytes.resize(have + got);
    return 0;
}

// Reads on behind `bytes` in growing pieces until `complete` says yes, the file ends, or it
// has reached `size`, the size it had when the read began (0: unknown, read to its end). After
// the last piece `complete` has seen the bytes as they stay. 0, or the errno of a failed read.
int readPieces(int fd, qsizetype size, const Complete& complete, QByteArray& bytes)
{
    // Without `complete` all of the file is wanted at once; with it, a huge file is not
    // allocated whole before its list says how much of it is needed.
    qsizetype piece = size > 0 && (!complete || size <= FirstPiece) ? size : FirstPiece;
    for (;;) {
        qsizetype got = 0;
        const qsizetype wanted = std::max<qsizetype>(piece - bytes.size(), 1);
        if (const int error = readMore(fd, wanted, bytes, got))
            return error;
        const bool ended = got < wanted || (size > 0 && bytes.size() >= size);
        if ((complete && complete(viewOf(bytes))) || ended)
            return 0;
        piece = bytes.size() * 2;
        if (size > 0)
            piece = std::min(piece, size);
    }
}

// Reads `fileName` into `bytes`. With a `signature`, a file that does not begin with it is
// NotStatistics, unread past it (`bytes` then holds what was read).
FileOutcome readFile(const QString& fileName, StatFileStore::ReadMode mode,
                     std::string_view signature, const Complete& complete, QByteArray& bytes)
{
    bytes.clear();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (fileName.isEmpty())
        return failed(FileFailure::Missing, path, ENOENT);

    HeldFile held;
    int streamFd = -1;
    if (mode == StatFileStore::ReadMode::HeldAlone) {
        const HeldFile::Result opened =
            held.open(path, HeldFile::Access::ReadExisting, HeldFile::Sharing::None);
        if (!opened.ok())
            return notHeld(path, opened, Work::Reading);
    } else if (FileOutcome opened = openStream(path, streamFd); !opened.ok()) {
        return opened;
    }
    const FileDescriptor stream(streamFd);
    const int fd = held.isHeld() ? held.handle() : stream.get();

    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return failed(FileFailure::CannotRead, path, errno);
    if (S_ISDIR(info.st_mode))
        return failed(FileFailure::NotRegular, path, EISDIR); // swapped in since the look
    const qsizetype size = S_ISREG(info.st_mode) ? static_cast<qsizetype>(info.st_size) : 0;

    // A file may be larger than the memory we can have: that is a failed read, not an end
    // of the program.
    try {
        qsizetype got = 0;
        if (const int error = readMore(fd, static_cast<qsizetype>(signature.size()), bytes, got)) {
            bytes.clear();
            return failed(FileFailure::CannotRead, path, error);
        }
        if (viewOf(bytes) != signature)
            return failed(FileFailure::NotStatistics, path, 0);
        if (const int error = readPieces(fd, size, complete, bytes)) {
            bytes.clear();
            return failed(FileFailure::CannotRead, path, error);
        }
    } catch (const std::bad_alloc&) {
        bytes = QByteArray();
        return failed(FileFailure::CannotRead, path, ENOMEM);
    }
    FileOutcome read;
    read.path = path;
    read.snapshot = snapshotFrom(path, info, isLink(path));
    return read;
}

// ---- writing ----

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
bool linkSwappedIn(const QString& path, const FileSnapshot& known, bool link)
{
    return known.known() && known.path == path && !known.link && link;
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

void syncFolder(const QString& folder)
{
    const int directory = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
}

// Every byte written, checked: 0, or the errno of the write that fell short.
int writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done,
                                  std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// On a network file system or over a quota a write may fail only here: a cut file would then
// take the whole one's place. 0, or the errno that counts.
int syncWritten(int fd)
{
    if (syncFile(fd) == 0)
        return 0;
    const int error = errno;
    // These say the file system cannot sync at all; the checked writes stand.
    return error == EINVAL || error == ENOSYS || error == ENOTSUP ? 0 : error;
}

FileOutcome written(const QString& path, const std::optional<struct stat>& info)
{
    FileOutcome outcome;
    outcome.path = path;
    if (info)
        outcome.snapshot = snapshotFrom(path, *info, isLink(path));
    return outcome;
}

// Replaces the file at `path`, or makes it: QSaveFile in the same folder, put in place by a
// rename over the old one, which stays whole until then.
FileOutcome replaceFile(const QString& path, std::string_view bytes)
{
    // Refuse a read-only or held target before anything is written, and keep
    // it held until the new file has replaced it.
    HeldFile target;
    struct stat owner = {};
    bool replacing = false;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir())
            return failed(FileFailure::NotRegular, path, EISDIR);
        if (markedReadOnly(path))
            return failed(FileFailure::ReadOnly, path, EACCES);
        const HeldFile::Result held =
            target.open(path, HeldFile::Access::ReadWriteExisting, HeldFile::Sharing::None);
        if (!held.ok() && held.failure != HeldFile::Failure::NotFound)
            return notHeld(path, held, Work::Writing);
        replacing = held.ok() && ::fstat(target.handle(), &owner) == 0;
    }

    // Unbuffered: the bytes go straight to the descriptor, every write checked.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(FileFailure::CannotCreate, path, 0, file.errorString());
    const int made = file.handle();
    if (replacing) {
        // QSaveFile looks the name up again: had it been swapped for a link since we took
        // the file, we would replace a file we do not hold and give it our file's owner.
        const std::optional<bool> same = replacesHeldFile(path, target.handle(), owner, made);
        if (same.has_value() && !*same) {
            file.cancelWriting();
            return failed(FileFailure::LinkSwappedIn, path, ELOOP);
        }
        if (same.has_value())
            keepOwner(made, owner);
    }
    int error = writeAll(made, bytes);
    if (error == 0)
        error = syncWritten(made);
    if (error != 0) {
        file.cancelWriting();
        return failed(FileFailure::CannotWrite, path, error);
    }
    struct stat now = {};
    const bool stated = ::fstat(made, &now) == 0;
    if (!file.commit())
        return failed(FileFailure::CannotWrite, path, 0, file.errorString());
    // The rename survives a power cut only once its folder is synced; the save itself has
    // succeeded either way.
    syncFolder(info.absolutePath());
    return written(path, stated ? std::optional<struct stat>(now) : std::nullopt);
}

// A name beside `path` that no file has yet.
QString temporaryName(const QString& path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + u'.';
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return name;
}

// Makes the new file at `path`: a temporary file beside it, written, synced and then given the
// name only if no file has taken it meanwhile.
FileOutcome makeNewFile(const QString& path, std::string_view bytes)
{
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(path);
        // 0666: the new file gets the permissions any program's new file gets (the umask).
        fd = ::open(native(temporary).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return failed(FileFailure::CannotCreate, path, errno);
    std::optional<struct stat> info;
    int error = writeAll(fd, bytes);
    if (error == 0)
        error = syncWritten(fd);
    if (error == 0) {
        struct stat now = {};
        if (::fstat(fd, &now) == 0)
            info = now;
    }
    ::close(fd);
    if (error != 0) {
        ::unlink(native(temporary).constData());
        return failed(FileFailure::CannotWrite, path, error);
    }
    if (const int renamed = NoReplaceRename::rename(temporary, path)) {
        ::unlink(native(temporary).constData());
        return failed(renamed == EEXIST ? FileFailure::Exists : FileFailure::CannotCreate, path,
                      renamed);
    }
    syncFolder(QFileInfo(path).absolutePath());
    return written(path, info);
}

} // namespace

StatFileStore::SyncFunction StatFileStore::setSyncFunction(SyncFunction sync)
{
    const SyncFunction old = syncFunction;
    syncFunction = sync;
    return old;
}

FileOutcome StatFileStore::read(const QString& fileName, ReadMode mode, QByteArray& bytes)
{
    return readFile(fileName, mode, {}, {}, bytes);
}

StatFileStore::ListRead StatFileStore::readList(const QString& fileName, ReadMode mode)
{
    QByteArray bytes;
    std::optional<ListIndexResult> indexed;
    // The list is indexed after each piece; the last index is the list's.
    const auto complete = [&indexed](std::string_view soFar) {
        indexed = ReadListIndex(soFar);
        return indexed->error != ListFileError::Truncated;
    };
    ListRead read;
    read.outcome = readFile(fileName, mode, ListFileFormat::Signature, complete, bytes);
    // A file cut short is as little a statistics file as one without the signature.
    if (read.outcome.ok() && (!indexed || indexed->error != ListFileError::None))
        read.outcome = failed(FileFailure::NotStatistics, read.outcome.path, 0);
    if (read.outcome.ok())
        read.file = IndexedListFile(std::move(bytes), std::move(indexed->index));
    else if (read.outcome.failure == FileFailure::NotStatistics)
        read.file = IndexedListFile(std::move(bytes), {});
    return read;
}

FileOutcome StatFileStore::write(const QString& fileName, std::string_view bytes,
                                 const WritePolicy& policy)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (fileName.isEmpty())
        return failed(FileFailure::CannotCreate, fileName, ENOENT);
    struct stat named = {};
    const bool taken = ::lstat(native(path).constData(), &named) == 0;
    const bool link = taken && S_ISLNK(named.st_mode);
    switch (policy.replace) {
    case Replace::Nothing:
        if (taken)
            return failed(FileFailure::Exists, path, EEXIST);
        return makeNewFile(path, bytes);
    case Replace::PlainFile:
        // A link would have us write wherever it points; a folder, device or pipe is no file.
        if (link)
            return failed(FileFailure::Link, path, 0);
        if (taken && !S_ISREG(named.st_mode))
            return failed(FileFailure::NotRegular, path, S_ISDIR(named.st_mode) ? EISDIR : 0);
        break;
    case Replace::OwnFile:
        if (linkSwappedIn(path, policy.known, link))
            return failed(FileFailure::LinkSwappedIn, path, ELOOP);
        // A link whose target has gone would have us create a file wherever it points now.
        if (link && !QFileInfo::exists(path))
            return failed(FileFailure::CannotCreate, path, ENOENT);
        break;
    }
    return replaceFile(path, bytes);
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

bool StatFileStore::sameFile(const QString& one, const QString& other)
{
    if (QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath())
        return true;
    struct stat first = {};
    struct stat second = {};
    return ::stat(native(one).constData(), &first) == 0 &&
           ::stat(native(other).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
