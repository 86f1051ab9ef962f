#pragma once

#include "journal/JournalRecords.h"

#include <cstddef>
#include <string_view>
#include <vector>

enum class JournalReadStatus
{
    Read,        // a base and the steps after it
    Empty,       // no more than the signature's first bytes, if any
    NotJournal,  // does not begin with the signature
    DamagedBase, // the base is cut off, fails its checksum or does not hold a list file
};

struct JournalReadResult
{
    JournalReadStatus status = JournalReadStatus::Empty;
    JournalBase base;
    std::vector<JournalStep> steps;
    // The bytes of the signature and of the whole, sound records read. A record cut off or
    // damaged, and everything after it, is dropped.
    std::size_t soundSize = 0;
};

JournalReadResult readJournal(std::string_view bytes);
