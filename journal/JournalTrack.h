#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// How each move of the editor's undo history goes into the journal. The journal starts from
// the state the history stood at when it began, which need not be the history's start (a save
// in between). A move that retraces a journal step (undoing the edit just journaled, redoing
// the one just undone) is a journal Undo or Redo; any other move is a new journal edit
// holding its change: an undo past the journal's start, for one, is an edit there.
class JournalTrack
{
public:
    enum class Move
    {
        Edit,
        Undo,
        Redo
    };

    // `command` is the history's command, by a number never used for another; `forward` says
    // whether it was done (pushed or redone) or undone.
    Move next(std::uint64_t command, bool forward);
    // The journal edits in effect: none when the history stands where the journal began.
    std::size_t done() const { return done_; }

private:
    struct Step
    {
        std::uint64_t command;
        bool forward;
    };
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};
