#pragma once

#include "journal/JournalRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A journal's steps replayed on the number of rows alone: which edits are in effect after
// them, and whether each step fits the rows it meets. A step that does not fit (a row index
// past the end, an undo with nothing done) means the journal is damaged from there on.
class JournalHistory
{
public:
    // The list format holds no more rows.
    static constexpr std::size_t MaxRows = 0xFFFF;

    explicit JournalHistory(std::size_t baseRows);

    // False, changing nothing, when the step does not fit.
    bool apply(const JournalStep& step);

    std::size_t rowCount() const { return rows_; }
    // The edits in effect, oldest first: Insert, Set and Remove only.
    std::span<const JournalStep> done() const;
    // The time of the last step applied; 0 before any.
    std::int64_t lastTime() const { return lastTime_; }

private:
    bool fits(const JournalStep& edit) const;
    // The row count after `edit` is done (forward) or undone.
    std::size_t rowsAfter(const JournalStep& edit, bool forward) const;

    std::vector<JournalStep> edits_; // done and undone
    std::size_t done_ = 0;
    std::size_t rows_;
    std::int64_t lastTime_ = 0;
};
