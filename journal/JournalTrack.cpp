#include "journal/JournalTrack.h"

JournalTrack::Move JournalTrack::next(std::uint64_t command, bool forward)
{
    if (done_ > 0) {
        const Step& last = steps_[done_ - 1];
        if (last.command == command && last.forward != forward) {
            --done_;
            return Move::Undo;
        }
    }
    if (done_ < steps_.size()) {
        const Step& undone = steps_[done_];
        if (undone.command == command && undone.forward == forward) {
            ++done_;
            return Move::Redo;
        }
    }
    steps_.resize(done_);
    steps_.push_back({command, forward});
    ++done_;
    return Move::Edit;
}
