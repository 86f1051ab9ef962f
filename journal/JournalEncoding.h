#pragma once

#include "journal/JournalRecords.h"

#include <optional>
#include <string>

// The bytes that start a journal: the signature and the base record. None when the base is
// larger than a record can hold.
std::optional<std::string> encodeJournalStart(const JournalBase& base);
// One step's record. None when its row is beyond what a list file holds.
std::optional<std::string> encodeJournalStep(const JournalStep& step);
