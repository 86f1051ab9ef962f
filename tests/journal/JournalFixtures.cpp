#include "tests/journal/JournalFixtures.h"

#include "journal/JournalEncoding.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

std::int64_t nextTime = 1'700'000'000'000;

} // namespace

JournalStep editStep(JournalStepKind kind, std::uint32_t index, const StatRow& row)
{
    return JournalStep{kind, ++nextTime, index, row};
}

JournalStep moveStep(JournalStepKind kind)
{
    return JournalStep{kind, ++nextTime, 0, {}};
}

std::string journalBytes(const JournalBase& base, const std::vector<JournalStep>& steps)
{
    std::string bytes = encodeJournalStart(base).value();
    for (const JournalStep& step : steps)
        bytes += encodeJournalStep(step).value();
    return bytes;
}

SampleJournal makeSampleJournal()
{
    SampleJournal sample;
    sample.base.path = "/home/u/статистика/net.data";
    sample.base.identity = {2049, 1234567, 310, 1'700'000'000, 123456789};
    sample.base.time = 1'700'000'000'000;
    sample.base.listBytes = ListFileBytes::Of(connectionRows(3));
    // A row with no sub-items and an image index: an edit need not be the editor's own shape.
    const StatRow odd{"caption", {}, 7};
    sample.steps = {editStep(JournalStepKind::Insert, 3, connectionRow("05.03.2004  10:00:00")),
                    editStep(JournalStepKind::Set, 0, odd), moveStep(JournalStepKind::Undo),
                    moveStep(JournalStepKind::Redo), editStep(JournalStepKind::Remove, 1)};
    sample.bytes = encodeJournalStart(sample.base).value();
    sample.recordEnds.push_back(sample.bytes.size());
    for (const JournalStep& step : sample.steps) {
        sample.bytes += encodeJournalStep(step).value();
        sample.recordEnds.push_back(sample.bytes.size());
    }
    return sample;
}

void PrintTo(const JournalStep& step, std::ostream* out)
{
    static const char* const names[] = {"Insert", "Set", "Remove", "Undo", "Redo"};
    *out << names[static_cast<int>(step.kind)] << " at " << step.index << " (" << step.time << ") ";
    PrintTo(step.row, out);
}
