#pragma once

#include <QByteArray>
#include <QString>
#include <ctime>
#include <functional>
#include <string_view>
#include <sys/types.h>

// Reading and saving a statistics file: the file is held with no sharing for the length of
// one call, and a save never leaves a half-written file in the old one's place.
//
// The store keeps no state. What it knew of a file when it last read or wrote it comes back
// as a FileSnapshot, which the caller keeps and hands to diskState() and write(), so that a
// file another program changed, or a link put in its place, is noticed before a write.
class StatFileStore
{
public:
    enum class Failure
    {
        None,
        Missing,      // no such file, or a folder of that name
        OpenFailed,   // exists, but cannot be opened or is held by another program
        ReadFailed,   // opened, but reading failed (or not enough memory for it)
        NotSigned,    // does not begin with the expected signature
        CreateFailed, // the new file cannot be made, or the target is refused
        WriteFailed   // the new file was made but could not be written whole
    };

    // A file as it stood at one moment: what it is (device, inode), how it stood (size,
    // modification time to the nanosecond) and whether its name was a link.
    struct FileSnapshot
    {
        QString path; // absolute; empty: nothing is known
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified = {};
        bool link = false;
        bool known() const { return !path.isEmpty(); }
    };

    struct Outcome
    {
        Failure failure = Failure::None;
        QString path;          // the absolute path the call worked on
        QString reason;        // the system's text, or a clear text of ours
        FileSnapshot snapshot; // of the file read or written; only on success
        bool ok() const { return failure == Failure::None; }
    };

    enum class DiskState
    {
        Unchanged,  // as the snapshot has it, gone, or nothing is known of this name
        Changed,    // another program wrote or replaced it
        LinkSwapped // its name has become a link since: a write would be refused
    };

    // Says whether the bytes read so far hold all the caller needs of the file.
    using Complete = std::function<bool(std::string_view bytesSoFar)>;

    // A file that does not begin with `signature` is refused unread past it, so a large
    // file of another kind costs nothing. The rest is read in growing pieces; after each,
    // `complete` is asked, and reading stops once it says yes or the file ends, so that
    // whatever follows the part the caller needs is not read. `bytes` is left alone once
    // `complete` has said yes. Without `complete` the whole file is read.
    static Outcome read(const QString& fileName, std::string_view signature, QByteArray& bytes,
                        const Complete& complete = {});

    // Replaces the file's contents with `bytes`. A read-only or held target is refused
    // before anything is written, the old file stays whole until the new one is complete,
    // and the new one keeps the old one's owner. `known` is what the caller last knew of
    // the file: a name that was not a link then and is one now is refused.
    static Outcome write(const QString& fileName, std::string_view bytes,
                         const FileSnapshot& known);

    // How the file named `fileName` stands against `known`.
    static DiskState diskState(const QString& fileName, const FileSnapshot& known);

    // The call that makes a written file durable; a test puts a failing one in its place.
    using SyncFunction = int (*)(int fd);
    static SyncFunction
    setSyncFunction(SyncFunction sync); // nullptr: the system's; returns the old
};
