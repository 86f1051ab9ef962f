#pragma once

#include "journal/JournalRecords.h"

#include <string>
#include <vector>

// A small journal: a base of three rows and one step of every kind.
struct SampleJournal
{
    JournalBase base;
    std::vector<JournalStep> steps;
    std::string bytes;
    // Where each record ends in `bytes`: the base's first, then each step's.
    std::vector<std::size_t> recordEnds;
};

SampleJournal makeSampleJournal();
// The base's bytes and the steps' records after it.
std::string journalBytes(const JournalBase& base, const std::vector<JournalStep>& steps);

JournalStep editStep(JournalStepKind kind, std::uint32_t index, const StatRow& row = {});
JournalStep moveStep(JournalStepKind kind);

void PrintTo(const JournalStep& step, std::ostream* out);
