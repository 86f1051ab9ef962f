#include "journal/JournalHistory.h"

#include "journal/JournalTrack.h"
#include "tests/journal/JournalFixtures.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kind = JournalStepKind;

struct HistoryCase
{
    const char* name;
    std::size_t baseRows;
    std::vector<JournalStep> steps;
    std::size_t fitting;           // how many steps fit, from the first
    std::vector<std::size_t> done; // the steps in effect after those, by position in `steps`
    std::size_t rows;
};

const StatRow row = connectionRow("07.03.2004  21:05:09");

const HistoryCase historyCases[] = {
    {"EditsAndTheirRows",
     2,
     {editStep(Kind::Insert, 2, row), editStep(Kind::Set, 0, row), editStep(Kind::Remove, 1)},
     3,
     {0, 1, 2},
     2},
    {"UndoAndRedoMoveOverTheEdits",
     2,
     {editStep(Kind::Insert, 0, row), editStep(Kind::Remove, 2), moveStep(Kind::Undo),
      moveStep(Kind::Undo), moveStep(Kind::Redo)},
     5,
     {0},
     3},
    {"AnEditAfterUndoDropsWhatWasUndone",
     1,
     {editStep(Kind::Insert, 1, row), moveStep(Kind::Undo), editStep(Kind::Set, 0, row),
      moveStep(Kind::Redo)},
     3,
     {2},
     1},
    {"UndoBackToTheBaseLeavesNothing",
     1,
     {editStep(Kind::Remove, 0), moveStep(Kind::Undo)},
     2,
     {},
     1},
    {"NothingToUndo", 1, {moveStep(Kind::Undo), editStep(Kind::Set, 0, row)}, 0, {}, 1},
    {"NothingToRedo", 1, {editStep(Kind::Set, 0, row), moveStep(Kind::Redo)}, 1, {0}, 1},
    {"InsertPastTheEnd", 1, {editStep(Kind::Insert, 2, row)}, 0, {}, 1},
    {"SetOfARowThatIsGone", 1, {editStep(Kind::Remove, 0), editStep(Kind::Set, 0, row)}, 1, {0}, 0},
    {"RemoveFromNoRows", 0, {editStep(Kind::Remove, 0)}, 0, {}, 0},
    // A redo meets the rows it was first done on.
    {"RedoOfARemoveAfterUndo",
     1,
     {editStep(Kind::Remove, 0), moveStep(Kind::Undo), moveStep(Kind::Redo),
      editStep(Kind::Insert, 0, row)},
     4,
     {0, 3},
     1},
};

class JournalHistoryCase : public testing::TestWithParam<HistoryCase>
{
};

TEST_P(JournalHistoryCase, Replays)
{
    const HistoryCase& c = GetParam();
    JournalHistory history(c.baseRows);
    std::size_t fitting = 0;
    while (fitting < c.steps.size() && history.apply(c.steps[fitting]))
        ++fitting;
    EXPECT_EQ(fitting, c.fitting);
    std::vector<JournalStep> expected;
    for (const std::size_t i : c.done)
        expected.push_back(c.steps[i]);
    EXPECT_EQ(std::vector<JournalStep>(history.done().begin(), history.done().end()), expected);
    EXPECT_EQ(history.rowCount(), c.rows);
    EXPECT_EQ(history.lastTime(), fitting ? c.steps[fitting - 1].time : 0);
}

std::string historyName(const testing::TestParamInfo<HistoryCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, JournalHistoryCase, testing::ValuesIn(historyCases), historyName);

// The editor's history moves as (command, done or undone); the journal gets edits, undos and
// redos such that replaying it lands where the editor stands.
struct TrackCase
{
    const char* name;
    std::vector<std::pair<std::uint64_t, bool>> moves;
    std::vector<JournalTrack::Move> journal;
    std::size_t done;
};

using M = JournalTrack::Move;

const TrackCase trackCases[] = {
    {"EditsUndoneAndRedone",
     {{1, true}, {2, true}, {2, false}, {1, false}, {1, true}},
     {M::Edit, M::Edit, M::Undo, M::Undo, M::Redo},
     1},
    // Saved after command 1: its undo goes past the journal's start, an edit of its own; the
    // redo of command 1 then undoes that edit.
    {"UndoPastTheStart", {{1, false}, {1, true}, {2, true}}, {M::Edit, M::Undo, M::Edit}, 1},
    {"FurtherBackAndForward",
     {{2, false}, {1, false}, {1, true}, {1, false}, {1, true}, {2, true}},
     {M::Edit, M::Edit, M::Undo, M::Redo, M::Undo, M::Undo},
     0},
    // An edit after undo drops the journal's redo: redoing command 2 later is a new edit.
    {"NewCommandAfterUndo",
     {{1, true}, {2, true}, {2, false}, {3, true}, {3, false}, {2, true}},
     {M::Edit, M::Edit, M::Undo, M::Edit, M::Undo, M::Edit},
     2},
};

class JournalTrackCase : public testing::TestWithParam<TrackCase>
{
};

TEST_P(JournalTrackCase, Journals)
{
    const TrackCase& c = GetParam();
    JournalTrack track;
    std::vector<JournalTrack::Move> journal;
    for (const auto& [command, forward] : c.moves)
        journal.push_back(track.next(command, forward));
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(track.done(), c.done);
}

std::string trackName(const testing::TestParamInfo<TrackCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Moves, JournalTrackCase, testing::ValuesIn(trackCases), trackName);

} // namespace
