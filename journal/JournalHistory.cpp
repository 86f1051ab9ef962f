#include "journal/JournalHistory.h"

JournalHistory::JournalHistory(std::size_t baseRows) : rows_(baseRows) {}

std::span<const JournalStep> JournalHistory::done() const
{
    return std::span<const JournalStep>(edits_).first(done_);
}

bool JournalHistory::fits(const JournalStep& edit) const
{
    switch (edit.kind) {
    case JournalStepKind::Insert:
        return edit.index <= rows_ && rows_ < MaxRows;
    case JournalStepKind::Set:
    case JournalStepKind::Remove:
        return edit.index < rows_;
    case JournalStepKind::Undo:
    case JournalStepKind::Redo:
        break;
    }
    return false;
}

std::size_t JournalHistory::rowsAfter(const JournalStep& edit, bool forward) const
{
    if (edit.kind == JournalStepKind::Insert)
        return forward ? rows_ + 1 : rows_ - 1;
    if (edit.kind == JournalStepKind::Remove)
        return forward ? rows_ - 1 : rows_ + 1;
    return rows_;
}

bool JournalHistory::apply(const JournalStep& step)
{
    switch (step.kind) {
    case JournalStepKind::Undo:
        if (done_ == 0)
            return false;
        --done_;
        rows_ = rowsAfter(edits_[done_], false);
        break;
    case JournalStepKind::Redo:
        // An edit undone meets the rows it was done on, so it fits again.
        if (done_ == edits_.size())
            return false;
        rows_ = rowsAfter(edits_[done_], true);
        ++done_;
        break;
    default:
        if (!fits(step))
            return false;
        edits_.resize(done_);
        edits_.push_back(step);
        rows_ = rowsAfter(step, true);
        ++done_;
        break;
    }
    lastTime_ = step.time;
    return true;
}
