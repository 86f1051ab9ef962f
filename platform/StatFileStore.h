#pragma once

#include "platform/FileOutcome.h"
#include "platform/FileSnapshot.h"
#include "platform/IndexedListFile.h"

#include <QByteArray>
#include <QString>
#include <string_view>

// Reading and saving statistics files and the files the command line reads and writes. A save
// never leaves a half-written file in the old one's place, and every call says what came of it
// in one FileOutcome.
//
// The store keeps no state. What it knew of a file when it last read or wrote it comes back
// as a FileSnapshot, which the caller keeps and hands to diskState() and write(), so that a
// file another program changed, or a link put in its place, is noticed before a write.
class StatFileStore
{
public:
    enum class ReadMode
    {
        HeldAlone, // held with no sharing for the length of the read; a plain file only
        AsStream   // not held; a pipe or a device is read too, until it ends
    };

    // The whole file, in growing pieces; a regular file as far as it reached when the read
    // began.
    static FileOutcome read(const QString& fileName, ReadMode mode, QByteArray& bytes);

    struct ListRead
    {
        FileOutcome outcome;
        // On success the list and its index; when it is not a statistics file the bytes read
        // so far, which tell why.
        IndexedListFile file;
    };
    // A statistics file, read only as far as its list goes: a file of another kind is refused
    // unread past its signature, and bytes behind the last row (a file grown huge, a device
    // without end) are never read. The list is indexed once, as it is read.
    static ListRead readList(const QString& fileName, ReadMode mode);

    // What a write may replace.
    enum class Replace
    {
        OwnFile,   // the document's own file: replaced, through a link it was known by
        PlainFile, // a plain file the user chose to replace; never a link, folder, device, pipe
        Nothing    // a new file: a file that has taken the name meanwhile is not replaced
    };
    struct WritePolicy
    {
        Replace replace = Replace::Nothing;
        // What the caller last knew of the file (OwnFile): a name that was not a link then and
        // is one now is refused.
        FileSnapshot known;
    };
    // Writes `bytes` as the file's whole content. A read-only or held target is refused before
    // anything is written, the old file stays whole until the new one is complete, and a
    // replaced file keeps its owner.
    static FileOutcome write(const QString& fileName, std::string_view bytes,
                             const WritePolicy& policy);

    enum class DiskState
    {
        Unchanged,  // as the snapshot has it, gone, or nothing is known of this name
        Changed,    // another program wrote or replaced it
        LinkSwapped // its name has become a link since: a write would be refused
    };
    // How the file named `fileName` stands against `known`.
    static DiskState diskState(const QString& fileName, const FileSnapshot& known);

    // Whether both names lead to one file: the same path, or the same device and inode.
    static bool sameFile(const QString& one, const QString& other);

    // The call that makes a written file durable; a test puts a failing one in its place.
    using SyncFunction = int (*)(int fd);
    static SyncFunction
    setSyncFunction(SyncFunction sync); // nullptr: the system's; returns the old
};
