#pragma once

#include "platform/FileSnapshot.h"

#include <QString>

// Why a read or a write of a file did not succeed.
enum class FileFailure
{
    None,
    Missing,       // no such file, or a folder on the way is missing
    NotRegular,    // a folder, a pipe or a device where a file is wanted
    Held,          // another program holds it
    LinkSwappedIn, // a plain file when it was last known, a link now
    Link,          // a link, where nothing is written through one
    ReadOnly,      // nobody may write it, or we may not
    Exists,        // the name of a new file is taken
    CannotOpen,    // the system refused to open it
    CannotRead,    // opened, but not read whole (or not enough memory for it)
    NotStatistics, // does not begin with the signature, or its list is cut short
    BeyondFormat,  // more than a statistics file can hold: nothing written
    CannotCreate,  // the new file cannot be made
    CannotWrite    // the new file was made but not written whole
};

// What came of one read or write: the failure and what tells it, or on success what the file
// is now. The words for it are FileMessages'.
struct FileOutcome
{
    FileFailure failure = FileFailure::None;
    QString path;          // absolute: the file the call worked on
    int systemError = 0;   // errno of the failing call, 0 when none
    QString detail;        // the system's own words, when errno alone does not give them
    FileSnapshot snapshot; // of the file read or written; only on success
    bool ok() const { return failure == FileFailure::None; }
};
