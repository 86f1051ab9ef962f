#pragma once

#include "statfile/ListFile.h"

#include <cstdint>
#include <string>

// Where and how a statistics file stood when its rows were read.
struct JournalFileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const JournalFileIdentity&) const = default;
};

// The journal's first record: the document the steps start from. The list's bytes are the
// file's up to its last row, so that the steps can be replayed whatever became of the file.
struct JournalBase
{
    std::string path; // UTF-8, the file's canonical path
    JournalFileIdentity identity;
    std::int64_t time = 0; // milliseconds since 1970, UTC
    std::string listBytes;
};

// One step of the undo history. Insert, Set and Remove are edits (a row comes in at `index`,
// is overwritten there, or goes); Undo and Redo move back and forth over the edits before.
enum class JournalStepKind
{
    Insert,
    Set,
    Remove,
    Undo,
    Redo
};

struct JournalStep
{
    JournalStepKind kind = JournalStepKind::Insert;
    std::int64_t time = 0;   // milliseconds since 1970, UTC
    std::uint32_t index = 0; // Insert, Set, Remove
    StatRow row;             // Insert, Set
};

bool operator==(const JournalStep& a, const JournalStep& b);
